/*
 * Keeps an answer button's texts and the point of its last press, which links press() to the later
 * showResult(). The ripple is reached only by property and method name.
 */
#include "quiz/AnswerButton.h"

#include "quiz/AnswerRules.h"

namespace fs {

AnswerButton::AnswerButton(QQuickItem* parent) : QQuickItem(parent) {}

void AnswerButton::setCountry(const QString& c)
{
    if (c == m_country)
        return;
    m_country = c;
    emit countryChanged();
}

void AnswerButton::setText(const QString& t)
{
    if (t == m_text)
        return;
    m_text = t;
    emit textChanged();
}

void AnswerButton::press(QPointF at)
{
    if (!isEnabled() || !isVisible())
        return;
    // Stored before the signal, since a handler may call showResult() at once.
    m_lastPress = at;
    emit pressedAt(at);
}

void AnswerButton::showResult(const QColor& fill)
{
    if (!m_ripple)
        return;
    // The press point is in the button's coordinates, while the ripple draws in its own.
    const QPointF at = m_ripple->mapFromItem(this, m_lastPress);
    m_ripple->setProperty("color", fill);
    // The method is looked up at run time, so these argument types must match the ripple's
    // start().
    QMetaObject::invokeMethod(m_ripple, "start", Q_ARG(qreal, at.x()), Q_ARG(qreal, at.y()), Q_ARG(int, quiz::kAnswerRippleGrowMs),
                              Q_ARG(int, quiz::kAnswerRippleCollapseAtMs), Q_ARG(int, quiz::kAnswerRippleRemoveAtMs));
}

}  // namespace fs
