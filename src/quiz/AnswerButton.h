#pragma once
#include <QColor>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>

namespace fs {
// An answer button of the six-states quiz (`buttonSmall`): offers one state name (`country`).
// A press, by touch, mouse, keyboard or the accessibility interface alike, goes through
// press(), which remembers where it landed and emits `pressedAt`; the judging then calls
// showResult(), which runs the ripple from that point in the answer's colour. The looks are
// ButtonSmall.qml; it sets `label` (the caption Text) and `ripple` (over its framed picture).
class AnswerButton : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY countryChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QQuickItem* label MEMBER m_label NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* ripple MEMBER m_ripple NOTIFY partsChanged)
public:
    explicit AnswerButton(QQuickItem* parent = nullptr);

    QString country() const { return m_country; }
    void setCountry(const QString& c);
    QString text() const { return m_text; }
    void setText(const QString& t);
    QQuickItem* label() const { return m_label; }
    QQuickItem* ripple() const { return m_ripple; }

    // A press at a point of the button (its own coordinates).
    Q_INVOKABLE void press(QPointF at);
    // The press ripple in the judged colour, from the last press point.
    void showResult(const QColor& fill);

signals:
    void countryChanged();
    void textChanged();
    void partsChanged();
    void pressedAt(QPointF at);

private:
    QString m_country, m_text;
    QPointer<QQuickItem> m_label;
    QPointer<QQuickItem> m_ripple;  // a RippleItem
    QPointF m_lastPress;
};

}  // namespace fs
