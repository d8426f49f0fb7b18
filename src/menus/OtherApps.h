#pragma once
#include <QObject>
#include <QQmlEngine>
#include <QSizeF>
#include <QVariantList>
#include <QVariantMap>

namespace fs {

namespace menus {
// App boxes per row of the other-apps layout: its width over one box's, cut to a whole number.
int boxesPerRow(qreal layoutWidth, qreal boxWidth);
// The spacer box shows only at exactly two per row, so the third box never stands alone.
inline bool spacerShown(qreal layoutWidth, qreal boxWidth) { return boxesPerRow(layoutWidth, boxWidth) == 2; }

// One app box, drawn for a phone 360 x 212 and grown with the screen's scale; `unit` grows its
// insides with it.
inline constexpr qreal kAppBoxWidth = 360, kAppBoxHeight = 212;
// Narrower than this a box's texts stop reading well.
inline constexpr qreal kMinAppBoxWidth = 240;
// A box whose row holds all three and has the height stands tall, its icon over its texts,
// rather than leave the screen's lower half empty.
inline constexpr qreal kTallAppBoxRatio = 1.15;  // height over width, at most
inline constexpr qreal kMinTallAppBoxRatio = 1.2;  // a turned phone keeps its low boxes
struct AppBox
{
    qreal width = 0, height = 0, unit = 1;
    bool tall = false;
};
// The boxes for a layout of `room` (the scrolling area less its margins): a phone's box grown by
// `scale`, no wider than the room; turned, no narrower than a phone's where three would share a
// row. A turned layout whose rows would need a scroll puts all three in one row instead, as long
// as a box keeps kMinAppBoxWidth; scrolling is what is left when even that does not fit. Boxes
// in one row stand tall where the room's height allows.
AppBox appBox(QSizeF room, qreal scale);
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
    // {width, height, unit, tall} of one box.
    Q_INVOKABLE static QVariantMap appBox(qreal roomWidth, qreal roomHeight, qreal scale);
    // Opens box i's store page through the address gate; false when nothing was opened.
    Q_INVOKABLE static bool openApp(int index);
};

}  // namespace fs
