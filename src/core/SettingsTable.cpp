#include "core/SettingsTable.h"

#include <QJSValue>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/MapColors.h"
#include "core/Modes.h"
#include "core/Progress.h"

namespace fs {

SettingEntry* SettingSection::find(const QString& key)
{
    for (auto& e : entries)
        if (e.key == key)
            return &e;
    return nullptr;
}

const SettingEntry* SettingSection::find(const QString& key) const
{
    return const_cast<SettingSection*>(this)->find(key);
}

SettingSection* SettingsTable::section(const QString& name)
{
    for (auto& s : sections)
        if (s.name == name)
            return &s;
    return nullptr;
}

const SettingSection* SettingsTable::section(const QString& name) const
{
    return const_cast<SettingsTable*>(this)->section(name);
}

SettingEntry* SettingsTable::entry(const QString& sec, const QString& key)
{
    auto* s = section(sec);
    return s ? s->find(key) : nullptr;
}

const SettingEntry* SettingsTable::entry(const QString& sec, const QString& key) const
{
    return const_cast<SettingsTable*>(this)->entry(sec, key);
}

const QStringList& modeKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        for (const QuizMode& m : kQuizModes)
            k << QString::fromLatin1(m.key);
        return k;
    }();
    return keys;
}

const SettingsTable& defaultSettings()
{
    static const SettingsTable table = [] {
        using K = SettingKind;
        SettingsTable t;
        t.sections.append({QStringLiteral("settings"),
                           {
                               {QStringLiteral("orientation"), 1, K::Integer},
                               {QStringLiteral("lang"), QString(), K::Text},
                               {QStringLiteral("sound"), 50, K::Number},
                               {QStringLiteral("zoomBut"), false, K::Boolean},
                               {QStringLiteral("showHint"), false, K::Boolean},
                               {QStringLiteral("showStName"), true, K::Boolean},
                               {QStringLiteral("shadow"), true, K::Boolean},
                               {QStringLiteral("color256"), false, K::Boolean},
                               {QStringLiteral("mapStyle"), QVariant(defaultMapStyle()).toList(), K::ColorList},
                               {QStringLiteral("bannerResize"), false, K::Boolean},
                           }});
        t.sections.append({QStringLiteral("player"),
                           {
                               {QStringLiteral("score"), 0, K::Integer},
                               {QStringLiteral("scoreDict"), QVariantMap(), K::ScoreDict},
                           }});
        // Per-mode counters: stored and written back, read by nobody. The file has always held
        // them in this order of the modes, not the menu's.
        for (int mode : {2, 5, 0, 1, 3, 4})
            t.sections.append({QString::fromLatin1(kQuizModes[size_t(mode)].key),
                               {{QStringLiteral("ST_open"), 0, K::Integer}, {QStringLiteral("ST_sc"), 0, K::Integer}}});
        // The player's answers per state, one key per mode; last, so the sections before keep
        // the order older files have.
        SettingSection progress{QString::fromLatin1(progress::kSection), {}};
        for (const QuizMode& m : kQuizModes)
            progress.entries.append({QString::fromLatin1(m.key), QVariantMap(), K::Progress});
        t.sections.append(progress);
        return t;
    }();
    return table;
}

namespace {

QVariant unwrap(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        return v.value<QJSValue>().toVariant();
    return v;
}

bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return std::isfinite(v.toDouble());
    default:
        return false;
    }
}

bool isList(const QVariant& v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QVariantList || id == QMetaType::QStringList;
}

bool isMap(const QVariant& v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QVariantMap || id == QMetaType::QVariantHash;
}

std::optional<QVariant> conformInteger(const QVariant& v)
{
    if (!isNumber(v))
        return std::nullopt;
    const double d = v.toDouble();
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return std::nullopt;
    return QVariant(int(std::llround(d)));
}

}  // namespace

std::optional<QVariant> conformSetting(SettingKind kind, const QString& key, const QVariant& raw)
{
    const QVariant v = unwrap(raw);
    switch (kind) {
    case SettingKind::Any:
        if (!v.isValid())
            return std::nullopt;
        return v;
    case SettingKind::Integer: {
        auto r = conformInteger(v);
        // The orientation button only ever switches between landscape (0) and portrait (1).
        if (r && key == QLatin1String("orientation") && r->toInt() != 0 && r->toInt() != 1)
            return std::nullopt;
        return r;
    }
    case SettingKind::Number: {
        if (!isNumber(v))
            return std::nullopt;
        // The volume slider's range.
        const double d = std::clamp(v.toDouble(), 0.0, 100.0);
        return d == std::floor(d) ? QVariant(int(d)) : QVariant(d);
    }
    case SettingKind::Boolean:
        if (v.metaType().id() != QMetaType::Bool)
            return std::nullopt;
        return v;
    case SettingKind::Text:
        if (v.metaType().id() != QMetaType::QString)
            return std::nullopt;
        return v;
    case SettingKind::ColorList: {
        if (!isList(v))
            return std::nullopt;
        const QVariantList in = v.toList();
        if (in.size() != 5)
            return std::nullopt;
        QVariantList out;
        for (const QVariant& c : in) {
            const QVariant cu = unwrap(c);
            if (cu.metaType().id() != QMetaType::QString || !isColorText(cu.toString()))
                return std::nullopt;
            out.append(cu.toString());
        }
        return QVariant(out);
    }
    case SettingKind::ScoreDict: {
        if (!isMap(v))
            return std::nullopt;
        // Entries that are not percentages are dropped one by one; the rest stays usable.
        QVariantMap out;
        const QVariantMap regions = v.toMap();
        for (auto r = regions.begin(); r != regions.end(); ++r) {
            const QVariant levelsV = unwrap(r.value());
            if (!isMap(levelsV))
                continue;
            QVariantMap levels;
            const QVariantMap in = levelsV.toMap();
            for (auto l = in.begin(); l != in.end(); ++l) {
                const QVariant p = unwrap(l.value());
                if (!isNumber(p) || p.toDouble() < 0.0 || p.toDouble() > 100.0)
                    continue;
                levels.insert(l.key(), QVariant(p.toDouble()));  // percentages stay reals
            }
            out.insert(r.key(), levels);
        }
        return QVariant(out);
    }
    case SettingKind::Progress: {
        if (!isMap(v))
            return std::nullopt;
        // Like the scores: an entry that is not two counts is dropped, the others stay.
        QVariantMap out;
        const QVariantMap states = v.toMap();
        for (auto s = states.begin(); s != states.end(); ++s) {
            const QVariant tallyV = unwrap(s.value());
            if (!isMap(tallyV))
                continue;
            const QVariantMap tally = tallyV.toMap();
            QVariantMap counts;
            for (const char* name : {"right", "wrong"}) {
                const QVariant c = unwrap(tally.value(QLatin1String(name), 0));
                const auto n = conformInteger(c);
                if (!n || n->toInt() < 0)
                    break;
                counts.insert(QLatin1String(name), *n);
            }
            if (counts.size() == 2)
                out.insert(s.key(), counts);
        }
        return QVariant(out);
    }
    }
    return std::nullopt;
}

}  // namespace fs
