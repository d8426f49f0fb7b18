/*
 * Keeps an item the size of its parent by rewiring two size connections at each parent change.
 */
#include "quiz/QuizChromeBase.h"

#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/QuizScreen.h"

namespace fs {

QuizChromeBase::QuizChromeBase(QQuickItem* parent) : QQuickItem(parent) {}

void QuizChromeBase::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemParentHasChanged)
        return;
    // Without this, a former parent's resizes would still reach fillParent.
    disconnect(m_widthConn);
    disconnect(m_heightConn);
    if (QQuickItem* p = data.item) {
        m_widthConn = connect(p, &QQuickItem::widthChanged, this, &QuizChromeBase::fillParent);
        m_heightConn = connect(p, &QQuickItem::heightChanged, this, &QuizChromeBase::fillParent);
        // The signals report later changes only, so the present size is taken here.
        fillParent();
    }
    emit screenChanged();
}

void QuizChromeBase::fillParent()
{
    if (QQuickItem* p = parentItem())
        setSize(p->size());
}

QuizScreen* QuizChromeBase::screen() const
{
    // Null without a parent or when it is another type.
    return qobject_cast<QuizScreen*>(parentItem());
}

}  // namespace fs
