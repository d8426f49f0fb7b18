/*
 * Fits desktop windows to an orientation and to their screen, and reports their safe area. A
 * window whose shape must change is transposed, then passed through the same fitting as a direct
 * call to keepOnScreen(). The safe-area report comes from one replaceable function shared by the
 * whole process; while none is set, the whole window counts as safe.
 */
#include "ads/Platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace fs::platform {
namespace {
std::function<SafeAreaReport(const QWindow*)>& source()
{
    static std::function<SafeAreaReport(const QWindow*)> s;
    return s;
}
}  // namespace

void applyOrientation(QWindow* window, int orientation)
{
    if (!window)
        return;
    const QSize s = window->size();
    const bool portrait = s.height() >= s.width();
    // Any code other than kLandscape asks for portrait, and a square window already counts as
    // portrait.
    const bool wantPortrait = orientation != kLandscape;
    if (portrait != wantPortrait && !s.isEmpty()) {
        window->resize(s.transposed());
        keepOnScreen(window);
    }
    window->reportContentOrientationChange(wantPortrait ? Qt::PortraitOrientation : Qt::LandscapeOrientation);
}

QRect keptInside(const QRect& window, const QRect& area)
{
    if (area.isEmpty() || window.isEmpty())
        return window;
    QSize size = window.size();
    if (size.width() > area.width() || size.height() > area.height()) {
        // The smaller ratio fits both sides: 450x800 in a 1000x600 area gives 0.75, so 337x600.
        // Rounding down keeps the result within the area.
        const double f = std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
        size = QSize(std::max(1, int(std::floor(size.width() * f))), std::max(1, int(std::floor(size.height() * f))));
    }
    QRect r(window.topLeft(), size);
    // QRect::right() is left + width - 1, hence the + 1. Shrinking first keeps the clamp's upper
    // bound from falling below its lower one.
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
    return r;
}

void keepOnScreen(QWindow* window)
{
    if (!window)
        return;
    QScreen* screen = QGuiApplication::screenAt(window->geometry().center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    // The frame is known once the window is shown; before that the window manager adds it.
    const QMargins frame = window->frameMargins();
    // The window's geometry excludes its frame, so the frame's margins come off the area first.
    const QRect area = screen->availableGeometry() - frame;
    const QRect fitted = keptInside(window->geometry(), area);
    if (fitted != window->geometry())
        window->setGeometry(fitted);
}

SafeAreaReport safeArea(const QWindow* window)
{
    if (source())
        return source()(window);
    if (!window)
        return {};
    const qreal dpr = window->devicePixelRatio();
    const QSize px(qRound(window->width() * dpr), qRound(window->height() * dpr));
    return {QRect(QPoint(0, 0), px), px};
}

void setSafeAreaSource(std::function<SafeAreaReport(const QWindow*)> s)
{
    source() = std::move(s);
}

}  // namespace fs::platform
