#include "ads/Platform.h"

#include <QWindow>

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
    const bool wantPortrait = orientation != kLandscape;
    if (portrait != wantPortrait && !s.isEmpty())
        window->resize(s.transposed());
    window->reportContentOrientationChange(wantPortrait ? Qt::PortraitOrientation : Qt::LandscapeOrientation);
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
