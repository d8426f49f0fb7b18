#pragma once
// The main menu's mode pictures, served (MenuPictures) as "image://modes/stateName": the
// stateName card's picture. The start-up makes them ready on worker threads at the size the menu
// will ask for while it makes the fonts ready; the menu's build then takes them instead of
// decoding six pictures on the GUI thread (half of that build's time). Each is read exactly as an
// Image reads a picture file at a sourceSize, so it looks the same.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace fs::menus {

// The side a mode card's picture is decoded at: the largest side a card gives it at the layout
// scale `unit` (one decode for every step of a layout).
int modePictureSide(qreal unit);

class ModePictures
{
public:
    // The picture of a mode key at `requested` (an Image's sourceSize), read as an Image reads
    // its file; null for an unknown key. One decoded ahead for that size is handed over (and no
    // longer held here); otherwise it is decoded now. Thread-safe.
    static QImage take(const QString& key, const QSize& requested, QSize* originalSize = nullptr);
    // Starts making every mode's picture ready on the global thread pool at the size the main
    // menu asks for in a content area of this size, and returns at once: read back from the
    // picture cache (ModePictureCache), or decoded where it has none. Needs the application object.
    static void prepare(const QSizeF& area);
    // Once the menu has shown them: stores the pictures decoded for want of a cache (on the pool).
    static void storeDecoded();
};

}  // namespace fs::menus
