#pragma once
// The two flag atlases: where each flag sits inside its sprite sheet. The tables are built in
// (no file access); "usFlagsSheet.json" under assets/flags holds the same state-flag table in
// the frames -> key -> frame -> x,y,w,h layout for readers that want the file.

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

namespace fs {

// A rectangle of a sheet picture in its pixels: columns x..x+w-1, rows y..y+h-1.
struct AtlasFrame {
    int x = 0, y = 0, w = 0, h = 0;
    QRect rect() const { return QRect(x, y, w, h); }
    bool operator==(const AtlasFrame&) const = default;
};

// State flags, keyed by the lower-case postal code ("al"). Every frame is 200 wide; its height
// is that flag's proportion. Cheap to build: each screen builds its own copy.
class UsFlagSheetClass {
public:
    UsFlagSheetClass();
    // A key outside the table gives an empty frame (keys come from built-in data).
    AtlasFrame frame(const QString& key) const;
    // Alphabetical by postal code ("ak", "al", "ar", ...).
    QStringList keys() const;
    static QString sheetPath();                          // ":/assets/flags/usFlagsSheet.png"
    static QString singleFlagPath(const QString& key);   // ":/assets/flags/usFlag/al.png"
    static QString jsonPath();                           // ":/assets/flags/usFlagsSheet.json"

private:
    QStringList m_keys;
    QHash<QString, AtlasFrame> m_frames;
};

// Language flags in one column, keyed "China" ... "UnitedKingdom".
class FlagLangSheetClass {
public:
    FlagLangSheetClass();
    AtlasFrame frame(const QString& key) const;
    QStringList keys() const;  // alphabetical: "China" first, "UnitedKingdom" last
    static QString sheetPath();  // ":/assets/flags/flagLangSheet.png"

private:
    QStringList m_keys;
    QHash<QString, AtlasFrame> m_frames;
};

} // namespace fs
