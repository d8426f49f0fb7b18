#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

namespace fs {

// Picking a state by typing the start of its name, for keyboard and screen-reader players.
// Names are matched as shown in the current language, ignoring case and accents, and the
// candidates are tried in the order that language sorts them, so "new" names New Hampshire
// before New York.
class TypeAhead
{
public:
    struct Entry
    {
        QString key;    // the state's English name, its identity
        QString shown;  // the name in the current language
    };

    // The shown names sort by the rules of the locale they are written in.
    void setEntries(QVector<Entry> entries, const QLocale& locale = QLocale());
    // Typed text so far; changing it recomputes the match.
    void setTyped(const QString& typed);
    void type(const QString& text) { setTyped(m_typed + text); }
    void backspace() { setTyped(m_typed.chopped(m_typed.isEmpty() ? 0 : 1)); }
    void clear() { setTyped({}); }

    const QString& typed() const { return m_typed; }
    // The key of the first state whose shown name starts with the typed text; empty when
    // nothing was typed or nothing matches.
    const QString& match() const { return m_match; }
    // The shown name of the match, or empty.
    QString matchShown() const;

    // Case- and accent-free form used for matching ("Géorgie" -> "georgie").
    static QString fold(const QString& s);

private:
    QVector<Entry> m_entries;  // in the language's sort order
    QStringList m_folded;      // fold(shown), same order
    QString m_typed;
    QString m_match;
};

}  // namespace fs
