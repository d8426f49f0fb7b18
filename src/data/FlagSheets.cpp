/*
 * Turns two built-in row tables into the lookups for the flag atlases. Each constructor runs
 * fill() over its own table, giving a key list and a hash from key to frame; frame() and keys()
 * only read these afterwards. The paths are static, so they need no object.
 */
#include "data/FlagSheets.h"

namespace fs {
namespace {

struct FlagFrameRow {
    const char* key;
    int x, y, w, h;
};

#include "data/FlagSheets.inc"

template <size_t N>
void fill(const FlagFrameRow (&rows)[N], QStringList& keys, QHash<QString, AtlasFrame>& frames)
{
    keys.reserve(int(N));
    frames.reserve(int(N));
    for (const FlagFrameRow& r : rows) {
        const QString key = QString::fromLatin1(r.key);
        // The list keeps row order, so keys() is alphabetical only while the table's rows are.
        keys.append(key);
        frames.insert(key, AtlasFrame{r.x, r.y, r.w, r.h});
    }
}

} // namespace

UsFlagSheetClass::UsFlagSheetClass() { fill(kUsFlagRows, m_keys, m_frames); }
// The match is exact, so "AL" misses "al"; a miss gives a default frame, 0 by 0.
AtlasFrame UsFlagSheetClass::frame(const QString& key) const { return m_frames.value(key); }
QStringList UsFlagSheetClass::keys() const { return m_keys; }
QString UsFlagSheetClass::sheetPath() { return QStringLiteral(":/assets/flags/usFlagsSheet.png"); }
QString UsFlagSheetClass::jsonPath() { return QStringLiteral(":/assets/flags/usFlagsSheet.json"); }
QString UsFlagSheetClass::singleFlagPath(const QString& key)
{
    return QStringLiteral(":/assets/flags/usFlag/%1.png").arg(key);
}

FlagLangSheetClass::FlagLangSheetClass() { fill(kLangFlagRows, m_keys, m_frames); }
AtlasFrame FlagLangSheetClass::frame(const QString& key) const { return m_frames.value(key); }
QStringList FlagLangSheetClass::keys() const { return m_keys; }
QString FlagLangSheetClass::sheetPath() { return QStringLiteral(":/assets/flags/flagLangSheet.png"); }

} // namespace fs
