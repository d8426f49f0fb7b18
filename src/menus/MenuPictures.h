#pragma once
// The main menu's made pictures, served to its Images by Qt Quick image providers:
//   "image://modes/stateName"    a mode card's picture (ModePictures), reported at its file's size
//   "image://circles/2"          decorative circle 2 (MenuCircles)
//   "image://icons/star/f2c14e"  a symbol, "star" or "gear", in that colour (MenuIcons)
// each at the Image's sourceSize.

class QQmlEngine;

namespace fs::menus {

// Adds the three providers to the engine (once; again does nothing).
void installMenuPictures(QQmlEngine* engine);

}  // namespace fs::menus
