/*
 * Counts right and wrong answers per state in nested variant maps and grades the counts. record()
 * reads one mode's map from Global, raises one entry through add(), writes the map back and saves,
 * while total() sums a state over the modes.
 */
#include "core/Progress.h"

#include "core/Global.h"
#include "core/SettingsTable.h"

namespace fs::progress {
namespace {
const QString kRight = QStringLiteral("right");
const QString kWrong = QStringLiteral("wrong");
}

Level level(Tally t)
{
    if (t.right + t.wrong <= 0)
        return Level::NeverAsked;
    if (t.wrong >= t.right)
        return Level::OftenMissed;
    // 3 right and 0 wrong pass; 3 right and 1 wrong do not, as 1 * 5 > 3; 5 right and 1 wrong pass
    // again.
    if (t.right >= kMasteredRight && t.wrong * kMasteredRightPerWrong <= t.right)
        return Level::Mastered;
    return Level::MostlyRight;
}

Tally tallyOf(const QVariantMap& record, const QString& state)
{
    const QVariantMap e = record.value(state).toMap();
    return {e.value(kRight).toInt(), e.value(kWrong).toInt()};
}

void add(QVariantMap& record, const QString& state, bool right)
{
    Tally t = tallyOf(record, state);
    (right ? t.right : t.wrong) += 1;
    record.insert(state, QVariantMap{{kRight, t.right}, {kWrong, t.wrong}});
}

void record(Global& g, const QString& modeKey, const QString& state, bool right)
{
    const QString section = QString::fromLatin1(kSection);
    // A mode key without an entry in the default settings is dropped here, before anything is
    // written.
    if (modeKey.isEmpty() || state.isEmpty() || !defaultSettings().entry(section, modeKey))
        return;
    QVariantMap r = g.get_setting(section, modeKey).toMap();
    add(r, state, right);
    g.set_setting(section, modeKey, r);
    g.save_settings();
}

Tally total(const Global& g, const QString& state)
{
    Tally sum;
    const QString section = QString::fromLatin1(kSection);
    for (const QString& mode : modeKeys()) {
        const Tally t = tallyOf(g.get_setting(section, mode).toMap(), state);
        sum.right += t.right;
        sum.wrong += t.wrong;
    }
    return sum;
}

}  // namespace fs::progress
