#pragma once
#include <QString>
#include <QVariantMap>

namespace fs {
class Global;

// The player's record per state: right and wrong answers, per mode key, in a settings section
// of its own ("progress": one key per mode key, each a map state -> {"right": n, "wrong": n}).
// A file without the section reads as no record; an older game keeps the section untouched.
namespace progress {

inline constexpr char kSection[] = "progress";

struct Tally
{
    int right = 0;
    int wrong = 0;
    bool operator==(const Tally&) const = default;
};

// What the explore map's progress colouring shows for a state.
enum class Level { NeverAsked, OftenMissed, MostlyRight, Mastered };

// A state becomes mastered once it has been answered right at least this often with at most one
// wrong answer per this many right ones.
inline constexpr int kMasteredRight = 3;
inline constexpr int kMasteredRightPerWrong = 5;

// never asked: no answer; often missed: at least as many wrong answers as right ones (a question
// is asked until it is answered right, so one miss per asking or more); mastered: see above;
// mostly right: the rest.
Level level(Tally t);

// One mode's record with one more answer for `state`.
void add(QVariantMap& record, const QString& state, bool right);
// A record entry as numbers; nothing for a missing entry.
Tally tallyOf(const QVariantMap& record, const QString& state);

// Adds one answer to the live record of the mode and saves.
void record(Global& g, const QString& modeKey, const QString& state, bool right);
// A state's answers summed over every mode.
Tally total(const Global& g, const QString& state);

}  // namespace progress
}  // namespace fs
