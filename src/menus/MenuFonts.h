#pragma once
// The main menu's type made ready before the menu is built: its font engines (each a
// fontconfig match and a face to open) and the shaping of its captions, done on the GUI thread
// while the QML loader thread still reads the menu's views, so building the menu only finds them.

#include <QFont>
#include <QList>
#include <QSizeF>
#include <functional>

namespace fs::menus {

// The fonts the main menu draws its first frame with in a content area of this size (the
// window, before any banner), each with the text it shows. The sizes follow the menu's views:
// a change there belongs here too (the start-up test checks every font of the first frame).
struct MenuText
{
    QFont font;
    QString text;
};
QList<MenuText> menuTexts(const QSizeF& area);

// Makes every font of menuTexts(area) ready on this thread and shapes its text; `between` runs
// after each one. Returns the fonts it made ready.
QList<QFont> warmMenuFonts(const QSizeF& area, const std::function<void()>& between = {});

}  // namespace fs::menus
