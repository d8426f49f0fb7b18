/*
 * Works out the explore map's numbers, texts and orders from plain values: positions, delays,
 * scales, list orders, search matches, font sizes and progress colours. Only PanelSwipe keeps
 * state between calls: press records the start, drag moves the panel and sets a mark, and release
 * turns that mark into a resting place and clears it.
 */
#include "explore/ExploreRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/CityTable.h"
#include "data/StateTable.h"

namespace fs::explore {

QString digitConvert(qint64 n)
{
    const QString digits = QString::number(std::max<qint64>(n, 0));
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: in 4001, i = 1 leaves 3.
        // Testing i > 0 keeps 100000 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

bool wildcardMatch(QStringView text, QStringView pattern)
{
    // Greedy match with one backtrack point (the last '*'): linear in practice, never
    // exponential whatever the player types.
    const auto same = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && (pattern[p] == u'?' || same(pattern[p], text[t]))) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            // Mismatch after a star: it takes one more character and matching resumes just behind
            // it. With "a*c" and "abc", b fails against c, the star takes b, then c matches.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up: leftover stars match the empty rest, any other leftover character means
    // no match.
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

QString titleCase(const QString& text)
{
    QString out = text.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        if (c.isSpace()) {
            wordStart = true;
        } else if (wordStart) {
            c = c.toUpper();
            wordStart = false;
        }
    }
    return out;
}

QPointF nameLabelPosition(QPointF centre, double width, double per)
{
    if (per < kNameFromCentrePer)
        return centre;
    // Labels scale about their top-left corner, so half the scaled width comes off: at per 600 the
    // scale is 3 and a label 100 wide moves 150 left.
    return {centre.x() - width * nameLabelScale(per) / 2, centre.y()};
}

double markerDelay(double x)
{
    // Map x 2042, halfway, waits 0.15 s; the clamp holds places outside the range to 0 or 0.3 s.
    return std::clamp(remap(x, 1500, 2584, 0, 0.3), 0.0, 0.3);
}

double cityScale(qint64 population)
{
    return std::clamp(remap(double(population), 100000, 1000000, 0.4, 0.8), 0.4, 0.8);
}

QPointF bannerPosition(QPointF anchorScreen, QPointF offsetSafe, double span, double unit)
{
    QPointF p = anchorScreen - QPointF(std::trunc(offsetSafe.x()), std::trunc(offsetSafe.y()));
    if (p.x() < kBannerWrapX * unit)
        p.rx() += span;
    return p;
}

QString siteKey(const QString& language)
{
    // A locale that names no language ("C", "POSIX", none) shows the game in English: the
    // article comes from the English site too, not from "Cwiki".
    auto lower = [](QChar c) { return c >= u'a' && c <= u'z'; };
    if (language.size() < 2 || !lower(language[0]) || !lower(language[1]))
        return QString::fromLatin1(kFallbackSite);
    return language.left(2) + QStringLiteral("wiki");
}

namespace {
template <class Key>
QStringList descending(const QList<StateRecord>& states, Key key)
{
    QList<const StateRecord*> rows;
    for (const StateRecord& r : states)
        rows << &r;
    // The sort moves pointers into states, not the records, so the list must stay unchanged until
    // the names are copied out.
    std::stable_sort(rows.begin(), rows.end(), [&](auto* a, auto* b) { return key(*a) > key(*b); });
    QStringList out;
    for (auto* r : rows)
        out << r->name;
    return out;
}
}  // namespace

QStringList populationOrder(const QList<StateRecord>& states)
{
    return descending(states, [](const StateRecord& r) { return r.pop; });
}

QStringList areaOrder(const QList<StateRecord>& states)
{
    return descending(states, [](const StateRecord& r) { return r.km; });
}

QStringList cityOrder(const QList<CityRecord>& cities)
{
    QStringList out;
    for (const CityRecord& c : cities)
        out << c.name;
    std::sort(out.begin(), out.end());  // UTF-16 code units: character code order
    return out;
}

QString cityRowCode(const CityRecord& city, const QList<StateRecord>& states)
{
    for (const StateRecord& s : states)
        if (s.name == city.st)
            return s.postal;
    return city.st;  // "D.C."
}

void PanelSwipe::press(QPointF p)
{
    pressed = true;
    start = p;
}

std::optional<double> PanelSwipe::drag(QPointF q)
{
    // Drift is measured from the press point on each call, not summed. A refused drag leaves the
    // last mark standing, and release still acts on it.
    if (!pressed || std::abs(start.y() - q.y()) >= kMaxDrift * unit)
        return std::nullopt;
    const double d = q.x() - start.x();
    if (d <= 0)
        return std::nullopt;
    const double x = openX + d;
    // A third of the width decides: at width 300 a drag of 99 snaps back, one of 100 throws the
    // panel out.
    mark = x < openX + width / 3 ? Mark::Back : Mark::Forward;
    return x;
}

std::optional<double> PanelSwipe::release()
{
    pressed = false;
    // Taking the mark also clears it, so a second release without a drag returns nothing.
    const Mark m = std::exchange(mark, Mark::None);
    if (m == Mark::Back)
        return openX;
    if (m == Mark::Forward)
        return openX + width;
    return std::nullopt;
}

TextFit bannerTitleFit(int lines)
{
    if (lines >= 3)
        return {30, -10, 0};
    if (lines == 2)
        return {38, -22, 0};
    return {};
}

TextFit bannerLineFit(int lines)
{
    return lines >= 2 ? TextFit{22, -14, 0} : TextFit{};
}

TextFit bigFlagNameFit(int lines)
{
    if (lines >= 3)
        return {16, -10, -6};
    if (lines == 2)
        return {20, -10, -12};
    return {25, 0, 0};
}

int rowFontFace(int lines)
{
    // Two lines give 1, three give 2, four or more give 3. ExploreScreen::fitRow indexes its four
    // sizes with this, so the cap must stay.
    return lines <= 1 ? 0 : std::min(lines - 1, 3);
}

QColor progressColor(progress::Level level)
{
    switch (level) {
    case progress::Level::NeverAsked: return QColor(0xec, 0xe7, 0xda);
    case progress::Level::OftenMissed: return QColor(0xf0, 0xa0, 0x4b);
    case progress::Level::MostlyRight: return QColor(0x9d, 0xd3, 0xc8);
    case progress::Level::Mastered: return QColor(0x4f, 0xae, 0x94);
    }
    return {};
}

const char* progressKey(progress::Level level)
{
    switch (level) {
    case progress::Level::NeverAsked: return "never asked";
    case progress::Level::OftenMissed: return "often missed";
    case progress::Level::MostlyRight: return "mostly right";
    case progress::Level::Mastered: return "mastered";
    }
    return "";
}

}  // namespace fs::explore
