#pragma once
// The mode pictures as the menu last showed them, decoded, in the player's cache folder: a start
// reads them back (a fraction of a millisecond) instead of decoding six pictures again (several
// milliseconds of a core, which a two-core phone's start-up shares with the menu's build).
// A file from another Qt, for another side or other picture files, or damaged, is not used.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

namespace fs::menus {

struct CachedPicture
{
    QString key;             // the mode key
    quint64 sourceHash = 0;  // sourceHash() of the picture file it was decoded from
    QSize original;          // the file's size
    QImage image;            // as decoded at the cache's side
};

class ModePictureCache
{
public:
    // The file, in the game's cache folder.
    static QString path();
    // The fingerprint of a picture file's bytes.
    static quint64 sourceHash(const QByteArray& file);
    // The pictures stored for `side`, in the order of `wanted` (their keys and source hashes),
    // if the file holds every one of them decoded by this Qt; nothing otherwise.
    static std::optional<QList<CachedPicture>> read(int side, const QList<CachedPicture>& wanted);
    // Replaces the file with these pictures decoded at `side` (atomically); false if it could
    // not be written.
    static bool write(int side, const QList<CachedPicture>& pictures);
};

}  // namespace fs::menus
