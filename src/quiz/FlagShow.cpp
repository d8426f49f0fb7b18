#include "quiz/FlagShow.h"

#include "quiz/FlagDescription.h"

#include <QImageReader>

#include "quiz/ModeRules.h"

namespace fs {

FlagShowItem::FlagShowItem(QQuickItem* parent) : QQuickItem(parent) {}

void FlagShowItem::setFlag(const QString& state, const QString& postal)
{
    const QString path = quiz::flagmode::flagPicture(postal);
    m_state = state;
    m_source = QUrl(QStringLiteral("qrc") + path);
    // The picture's own size, read from its header: the frame takes its proportions.
    const double a = quiz::flagmode::aspect(QImageReader(path).size());
    if (a > 0)
        m_aspect = a;
    emit flagChanged();
}

QRectF FlagShowItem::pictureRect() const
{
    // The laid-out place, without the entrance's scale: walk the positions up to this item.
    QPointF at;
    QQuickItem* i = m_picture;
    for (; i && i != this; i = i->parentItem())
        at += i->position();
    return i ? QRectF(at, m_picture->size()) : QRectF();
}

void FlagShowItem::updateShadow()
{
    const QRectF r = quiz::flagmode::shadowRect(pictureRect());
    if (r == m_shadow)
        return;
    m_shadow = r;
    emit shadowChanged();
}

void FlagShowItem::placeShadow()
{
    if (!m_picture || m_placed)
        return;
    m_placed = true;
    updateShadow();
    // A new layout (a rotation, a resize) takes the shadow along.
    for (QQuickItem* i = m_picture; i && i != this; i = i->parentItem()) {
        connect(i, &QQuickItem::xChanged, this, &FlagShowItem::updateShadow);
        connect(i, &QQuickItem::yChanged, this, &FlagShowItem::updateShadow);
        connect(i, &QQuickItem::widthChanged, this, &FlagShowItem::updateShadow);
        connect(i, &QQuickItem::heightChanged, this, &FlagShowItem::updateShadow);
    }
    if (m_flagIn)
        QMetaObject::invokeMethod(m_flagIn, "restart");
}

QString FlagShowItem::description() const
{
    return quiz::flagDescription(m_state);
}

}  // namespace fs
