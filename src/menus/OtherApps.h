#pragma once
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace fs {

namespace menus {
// App boxes per row of the other-apps layout: its width over one box's, cut to a whole number.
int boxesPerRow(qreal layoutWidth, qreal boxWidth);
// The spacer box shows only at exactly two per row, so the third box never stands alone.
inline bool spacerShown(qreal layoutWidth, qreal boxWidth) { return boxesPerRow(layoutWidth, boxWidth) == 2; }
}  // namespace menus

// The other-apps overlay's behaviour; OtherApps.qml is the looks. The apps (name, a
// translation key about it, store address) are build settings.
class OtherAppsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList apps READ apps CONSTANT)
public:
    explicit OtherAppsController(QObject* parent = nullptr) : QObject(parent) {}

    // {name, about, url} in box order.
    static QVariantList apps();
    Q_INVOKABLE static bool spacerShown(qreal layoutWidth, qreal boxWidth) { return menus::spacerShown(layoutWidth, boxWidth); }
    // Opens box i's store page through the address gate; false when nothing was opened.
    Q_INVOKABLE static bool openApp(int index);
};

}  // namespace fs
