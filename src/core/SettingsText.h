#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace fs::settingstext {

// The plain text inside the settings file: INI-like sections of "key=value" lines, one value
// per line, values in a JSON-like syntax that keeps integers and reals apart (84.0 stays a
// real). Reading is bounded: input size, nesting depth, and linear work in the input length.
//
//   [settings]
//   sound=50
//   mapStyle=["#ebd497", "#bbcfd7", "#80c2d2", "#ffffff", "#464646"]
//   [player]
//   scoreDict={"us": {"stateNameeasy": 84.0}}

inline constexpr qsizetype kMaxTextBytes = 1024 * 1024;
inline constexpr int kMaxDepth = 16;

// One value as text, or nothing for a type the format does not hold (or a non-finite real).
std::optional<QByteArray> encodeValue(const QVariant& v);
// Parses exactly one value (surrounding blanks allowed); nothing when malformed.
std::optional<QVariant> decodeValue(QByteArrayView text);

// The file object: every section and key of the file with its value kept as written, so keys
// the game does not know go back out exactly as they came in. Order is file order; new keys
// are appended.
class Document
{
public:
    struct Entry { QString key; QByteArray raw; };
    struct Section {
        QString name;
        QList<Entry> entries;
        QHash<QString, qsizetype> index;
    };

    // Lines that are neither a section header nor "key=value" are skipped; so are keys before
    // the first section. A repeated key takes the later value; a repeated section continues.
    static Document parse(QByteArrayView text);
    QByteArray serialize() const;

    const QByteArray* raw(const QString& section, const QString& key) const;
    void setRaw(const QString& section, const QString& key, const QByteArray& raw);

    const QList<Section>& sections() const { return m_sections; }
    bool isEmpty() const { return m_sections.isEmpty(); }

private:
    Section& sectionFor(const QString& name);
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_index;
};

}  // namespace fs::settingstext
