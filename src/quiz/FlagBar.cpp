#include "quiz/FlagBar.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "core/ViewMaker.h"
#include "core/GameScreen.h"
#include "quiz/CollectedFlag.h"

namespace fs {

FlagBarItem::FlagBarItem(QQuickItem* parent) : QQuickItem(parent) {}

QObject* FlagBarItem::create(QQmlComponent* c, QQuickItem* parent, const QVariantMap& props)
{
    return makeView<QObject>(c, parent, this, props);
}

CollectedFlagItem* FlagBarItem::moveFlag(const QString& state, const QString& capital, const QString& code, QPoint start)
{
    if (!m_overlay || !m_list)
        return nullptr;
    auto* flag = qobject_cast<CollectedFlagItem*>(create(m_flagComponent, m_overlay,
        {{"countryName", state}, {"capName", capital}, {"flagCode", code}}));
    if (!flag)
        return nullptr;
    m_flagArr = nullptr;
    m_flagArr = flag;
    m_flags << flag;
    // The bar may be drawn grown (the screen's layout scale): the flag flies at the size it
    // will have in its slot.
    const qreal k = m_overlay->mapRectFromItem(this, QRectF(0, 0, 1, 1)).width();
    flag->setTransformOrigin(QQuickItem::TopLeft);
    flag->setScale(k);
    flag->setSize(CollectedFlagItem::kStartSize);
    flag->setPosition(start);
    flag->setText();
    if (auto* s = qobject_cast<GameScreen*>(GameScreen::current()))
        s->deferred([flag] { flag->updateTextSize(); }, flag);

    auto* slot = qobject_cast<QQuickItem*>(create(m_slotComponent, m_list, {{"height", 0.0}}));
    if (!slot) {
        delete flag;
        return nullptr;
    }
    m_slots << slot;
    emit countChanged();

    // Where the new slot's top will be once it has opened: below the element before it.
    m_list->ensurePolished();
    const QList<QQuickItem*> items = m_list->childItems();
    QQuickItem* before = items.size() >= 2 ? items.at(items.size() - 2) : m_list.data();
    QPointF target = m_overlay->mapFromItem(before, QPointF(0, 0));
    if (items.size() > 2)
        target.ry() += kSlotStep * k;
    // The flag rests in the slot's holder, which sits inside the slot's box.
    if (!slot->childItems().isEmpty())
        target += slot->childItems().first()->position() * k;
    flag->moveTween(slot, QRectF(slot->position(), slot->size()), target, m_overlay);

    if (m_room && height() + kSlotStep < m_room->height())
        setHeight(height() + kSlotStep);
    return flag;
}

void FlagBarItem::connectScroll()
{
    if (!m_flick || m_scrollConnected)
        return;
    m_scrollConnected = true;
    // The range changes every frame while a new slot opens.
    connect(m_flick, SIGNAL(contentHeightChanged()), this, SLOT(scroll_now()));
    connect(m_flick, &QQuickItem::heightChanged, this, &FlagBarItem::scroll_now);
}

qreal FlagBarItem::scrollMax() const
{
    if (!m_flick)
        return 0;
    const qreal content = m_flick->property("contentHeight").toReal();
    return qMax<qreal>(0, content - m_flick->height());
}

void FlagBarItem::scroll_now()
{
    if (!m_scrollConnected || !m_flagArr || !m_flagArr->flightRunning())
        return;
    m_flick->setProperty("contentY", scrollMax());
}

QList<QRectF> FlagBarItem::openParts(QQuickItem* to) const
{
    QList<QRectF> out;
    for (const auto& f : m_flags) {
        if (!f || !to)
            continue;
        QRectF r;
        if (QQuickItem* slot = f->slotItem(); slot && slot->scale() > 1.001)
            r = to->mapRectFromItem(slot, slot->boundingRect());
        if (QQuickItem* strip = f->infoStrip(); strip && strip->isVisible())
            r = r.united(to->mapRectFromItem(strip, strip->boundingRect()));
        // What the panel's clip hides (a flag scrolled out of view) is nothing to keep clear of.
        if (QQuickItem* clipper = m_flick ? m_flick->parentItem() : nullptr; clipper && clipper->clip())
            r = r.intersected(to->mapRectFromItem(clipper, clipper->boundingRect()));
        if (!r.isEmpty())
            out << r;
    }
    return out;
}

QList<CollectedFlagItem*> FlagBarItem::flags() const
{
    QList<CollectedFlagItem*> out;
    for (const auto& f : m_flags)
        if (f)
            out << f;
    return out;
}

QQuickItem* FlagBarItem::slotAt(int i) const
{
    return i >= 0 && i < m_slots.size() ? m_slots.at(i).data() : nullptr;
}

}  // namespace fs
