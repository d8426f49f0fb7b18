/*
 * Keeps a sorted list of names with their folded forms at the same indexes, so that each change of
 * the typed text can be matched again by prefix from the start.
 */
#include "quiz/TypeAhead.h"

#include <QCollator>
#include <algorithm>

namespace fs {

QString TypeAhead::fold(const QString& s)
{
    const QString decomposed = s.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing)
            out.append(c);
    // Trailing space goes too, so "new " still matches like "new".
    return out.toCaseFolded().simplified();
}

void TypeAhead::setEntries(QVector<Entry> entries, const QLocale& locale)
{
    QCollator collator(locale);
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return collator.compare(a.shown, b.shown) < 0; });
    m_entries = std::move(entries);
    m_folded.clear();
    for (const Entry& e : m_entries)
        m_folded << fold(e.shown);
    // The old match may not fit the new list, so it is worked out again.
    setTyped(m_typed);
}

void TypeAhead::setTyped(const QString& typed)
{
    m_typed = typed;
    m_match.clear();
    const QString want = fold(typed);
    // Every name starts with an empty prefix, so a lone space would otherwise pick the first
    // entry.
    if (want.isEmpty())
        return;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_folded[i].startsWith(want)) {
            m_match = m_entries[i].key;
            return;
        }
    }
}

QString TypeAhead::matchShown() const
{
    for (const Entry& e : m_entries)
        if (e.key == m_match)
            return e.shown;
    return {};
}

}  // namespace fs
