#pragma once
// The main menu's decorative circles, served (MenuPictures) as "image://circles/2": circle
// 2 at the Image's sourceSize. A rounded Rectangle paints the picture of its corners on the GUI
// thread as the first frame is made ready (at 1920x1080 the seven circles took about 3 ms of it);
// these are painted the same way, on workers while the menu is built.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QSizeF>

namespace fs::menus {

// Where a circle sits: its centre as fractions of the screen's width and height, its diameter as
// a fraction of the screen's shorter side.
struct DecorCircle
{
    double x, y, diameter;
};
inline constexpr DecorCircle kDecorCircles[] = {{0.08, 0.05, 0.34}, {0.92, 0.16, 0.26}, {0.78, 0.52, 0.18},
                                                {0.05, 0.62, 0.22}, {0.55, 0.93, 0.36}, {0.30, 0.36, 0.10},
                                                {0.96, 0.86, 0.14}};
inline constexpr int kDecorCircleCount = int(std::size(kDecorCircles));

// Colour of circle i of n: along the circles' gradient, a pale sun yellow to a warm coral.
QColor decorCircleColor(int i, int n);
// The side of circle i's picture in a screen of this size, as a Rectangle of its diameter makes
// it: twice its whole radius.
int decorCircleSide(int i, const QSizeF& screen);

class MenuCircles
{
public:
    // Circle i's picture `side` pixels wide: one painted ahead for that side is handed over (and
    // no longer held here); otherwise it is painted now. Null for an unknown circle. Thread-safe.
    static QImage take(int i, int side);
    // Starts painting every circle for a screen of this size on the global thread pool.
    static void prepare(const QSizeF& screen);
};

}  // namespace fs::menus
