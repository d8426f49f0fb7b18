#pragma once
// The main menu's two symbols, the explore card's star and the settings gear, served (MenuPictures) as
// "image://icons/star/f2c14e": the star in that colour at the Image's sourceSize.
// Drawn as text they took a symbol font (the game's typeface has neither), found by a fallback
// search, and two font engines more for the menu's first frame; as outlines they are filled at
// the size shown, crisp at any pixel ratio.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <QString>

namespace fs::menus {

// The outline of a symbol ("star", "gear") in a square of side 1 that stands for the font size it
// was drawn at as text; empty for an unknown name.
QPainterPath menuIconPath(const QString& name);
// The symbol filled in `color` into a picture of `size` (its square scaled to the picture); null
// for an unknown name or an empty size.
QImage paintMenuIcon(const QString& name, const QColor& color, const QSize& size);

}  // namespace fs::menus
