#pragma once
#include <QRect>
#include <QSize>
#include <functional>

class QWindow;

namespace fs::platform {

// Screen orientation codes as stored in the "orientation" setting.
inline constexpr int kLandscape = 0;
inline constexpr int kPortrait = 1;

// Gives the window the shape of the orientation. On a desktop the window keeps its size when it
// already has that shape and swaps width and height otherwise (450x800 <-> 800x450).
void applyOrientation(QWindow* window, int orientation);

// The window's safe area (clear of cut-outs and rounded corners) and its size, both in window
// pixels.
struct SafeAreaReport
{
    QRect safePx;
    QSize windowPx;
};

// Desktop: the whole window. Tests inject cut-outs with setSafeAreaSource.
SafeAreaReport safeArea(const QWindow* window);
// An empty function restores the desktop report.
void setSafeAreaSource(std::function<SafeAreaReport(const QWindow*)> source);

}  // namespace fs::platform
