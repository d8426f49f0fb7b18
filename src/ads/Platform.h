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
// already has that shape and swaps width and height otherwise (450x800 <-> 800x450), and stays
// on its screen. Called at a first start and when the player changes the setting, never as a
// side effect of opening a screen: a desktop window keeps the shape the player gave it.
void applyOrientation(QWindow* window, int orientation);

// A window rectangle brought inside the screen's free area: shrunk to fit with its aspect kept,
// then moved in. An empty area leaves it as it is.
QRect keptInside(const QRect& window, const QRect& area);
// Moves and shrinks the window onto the free area of its screen (the one under its centre).
void keepOnScreen(QWindow* window);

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
