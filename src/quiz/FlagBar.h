#pragma once
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace fs {
class CollectedFlagItem;

// The collected-flags side bar (`controlBar`): a panel whose scrolling list gets one slot per
// won flag. It grows by one slot per flag until it fills its room (`controlBarSize`), then its
// list scrolls. Its look is CollectedFlagsBar.qml.
class FlagBarItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* overlay MEMBER m_overlay NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* room MEMBER m_room NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* list MEMBER m_list NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* flick MEMBER m_flick NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* flagComponent MEMBER m_flagComponent NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* slotComponent MEMBER m_slotComponent NOTIFY partsChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static constexpr qreal kSlotStep = 70;

    explicit FlagBarItem(QQuickItem* parent = nullptr);

    // Adds a flag for `state` that flies from `start` (overlay coordinates) into a new slot.
    CollectedFlagItem* moveFlag(const QString& state, const QString& capital, const QString& code, QPoint start);
    // Subscribes scroll_now to the list's scroll range.
    void connectScroll();
    Q_INVOKABLE void scroll_now();

    // The newest flag (`flagArr`), or null.
    CollectedFlagItem* newestFlag() const { return m_flagArr; }
    QList<CollectedFlagItem*> flags() const;
    QQuickItem* slotAt(int i) const;
    int count() const { return int(m_slots.size()); }
    qreal scrollMax() const;
    // Swollen slots and unfolded strips, which reach out of the panel, in `to`'s coordinates.
    QList<QRectF> openParts(QQuickItem* to) const;

signals:
    void partsChanged();
    void countChanged();

private:
    QObject* create(QQmlComponent* c, QQuickItem* parent, const QVariantMap& props);

    QPointer<QQuickItem> m_overlay, m_room, m_list, m_flick;
    QPointer<QQmlComponent> m_flagComponent, m_slotComponent;
    QPointer<CollectedFlagItem> m_flagArr;
    QList<QPointer<QQuickItem>> m_slots;
    QList<QPointer<CollectedFlagItem>> m_flags;
    bool m_scrollConnected = false;
};

}  // namespace fs
