#include "core/SettingsText.h"

#include <QJSValue>
#include <cmath>

namespace fs::settingstext {
namespace {

class Reader
{
public:
    explicit Reader(QByteArrayView t) : m_t(t) {}

    std::optional<QVariant> value(int depth)
    {
        skipBlanks();
        if (atEnd() || depth > kMaxDepth)
            return std::nullopt;
        const char c = m_t[m_pos];
        if (c == '"') {
            auto s = string();
            if (!s)
                return std::nullopt;
            return QVariant(*s);
        }
        if (c == '[')
            return list(depth);
        if (c == '{')
            return map(depth);
        if (c == '-' || (c >= '0' && c <= '9'))
            return number();
        if (word("true"))
            return QVariant(true);
        if (word("false"))
            return QVariant(false);
        return std::nullopt;
    }

    std::optional<QString> string()
    {
        if (!eat('"'))
            return std::nullopt;
        QByteArray out;
        while (!atEnd()) {
            const char c = m_t[m_pos++];
            if (c == '"')
                return QString::fromUtf8(out);
            if (uchar(c) < 0x20)
                return std::nullopt;
            if (c != '\\') {
                out.append(c);
                continue;
            }
            if (atEnd())
                return std::nullopt;
            switch (m_t[m_pos++]) {
            case '"': out.append('"'); break;
            case '\\': out.append('\\'); break;
            case '/': out.append('/'); break;
            case 'b': out.append('\b'); break;
            case 'f': out.append('\f'); break;
            case 'n': out.append('\n'); break;
            case 'r': out.append('\r'); break;
            case 't': out.append('\t'); break;
            case 'u': {
                auto u = hex4();
                if (!u)
                    return std::nullopt;
                char32_t cp = *u;
                if (cp >= 0xD800 && cp <= 0xDBFF && m_pos + 1 < m_t.size() && m_t[m_pos] == '\\' && m_t[m_pos + 1] == 'u') {
                    const qsizetype save = m_pos;
                    m_pos += 2;
                    auto lo = hex4();
                    if (lo && *lo >= 0xDC00 && *lo <= 0xDFFF)
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (*lo - 0xDC00);
                    else
                        m_pos = save;
                }
                if (cp >= 0xD800 && cp <= 0xDFFF)
                    cp = 0xFFFD;  // a lone surrogate
                out.append(QString::fromUcs4(&cp, 1).toUtf8());
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    void skipBlanks()
    {
        while (!atEnd() && (m_t[m_pos] == ' ' || m_t[m_pos] == '\t' || m_t[m_pos] == '\r' || m_t[m_pos] == '\n'))
            ++m_pos;
    }
    bool atEnd() const { return m_pos >= m_t.size(); }
    qsizetype pos() const { return m_pos; }
    bool eat(char c)
    {
        if (atEnd() || m_t[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

private:
    bool word(const char* w)
    {
        const QByteArrayView wv(w);
        if (m_t.sliced(m_pos).startsWith(wv)) {
            m_pos += wv.size();
            return true;
        }
        return false;
    }

    std::optional<char32_t> hex4()
    {
        if (m_pos + 4 > m_t.size())
            return std::nullopt;
        char32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_t[m_pos++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= char32_t(c - '0');
            else if (c >= 'a' && c <= 'f') v |= char32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= char32_t(c - 'A' + 10);
            else return std::nullopt;
        }
        return v;
    }

    bool digits()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && m_t[m_pos] >= '0' && m_t[m_pos] <= '9')
            ++m_pos;
        return m_pos > start;
    }

    std::optional<QVariant> number()
    {
        const qsizetype start = m_pos;
        eat('-');
        if (!digits())
            return std::nullopt;
        bool real = false;
        if (eat('.')) {
            real = true;
            if (!digits())
                return std::nullopt;
        }
        if (!atEnd() && (m_t[m_pos] == 'e' || m_t[m_pos] == 'E')) {
            real = true;
            ++m_pos;
            if (!eat('+'))
                eat('-');
            if (!digits())
                return std::nullopt;
        }
        const QByteArray text = m_t.sliced(start, m_pos - start).toByteArray();
        bool ok = false;
        if (!real) {
            const qlonglong n = text.toLongLong(&ok);
            if (!ok)
                return std::nullopt;
            if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
                return QVariant(int(n));
            return QVariant(n);
        }
        const double d = text.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            return std::nullopt;
        return QVariant(d);
    }

    std::optional<QVariant> list(int depth)
    {
        eat('[');
        QVariantList out;
        skipBlanks();
        if (eat(']'))
            return QVariant(out);
        for (;;) {
            auto v = value(depth + 1);
            if (!v)
                return std::nullopt;
            out.append(*v);
            skipBlanks();
            if (eat(']'))
                return QVariant(out);
            if (!eat(','))
                return std::nullopt;
        }
    }

    std::optional<QVariant> map(int depth)
    {
        eat('{');
        QVariantMap out;
        skipBlanks();
        if (eat('}'))
            return QVariant(out);
        for (;;) {
            skipBlanks();
            auto k = string();
            if (!k)
                return std::nullopt;
            skipBlanks();
            if (!eat(':'))
                return std::nullopt;
            auto v = value(depth + 1);
            if (!v)
                return std::nullopt;
            out.insert(*k, *v);
            skipBlanks();
            if (eat('}'))
                return QVariant(out);
            if (!eat(','))
                return std::nullopt;
        }
    }

    QByteArrayView m_t;
    qsizetype m_pos = 0;
};

void appendString(QByteArray& out, const QString& s)
{
    out.append('"');
    const QByteArray u = s.toUtf8();
    for (const char c : u) {
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default:
            if (uchar(c) < 0x20)
                out.append("\\u00").append(QByteArray::number(uchar(c), 16).rightJustified(2, '0'));
            else
                out.append(c);
        }
    }
    out.append('"');
}

bool append(QByteArray& out, const QVariant& raw, int depth)
{
    if (depth > kMaxDepth)
        return false;
    const QVariant v = raw.metaType() == QMetaType::fromType<QJSValue>() ? raw.value<QJSValue>().toVariant() : raw;
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        out.append(v.toBool() ? "true" : "false");
        return true;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
        out.append(QByteArray::number(v.toLongLong()));
        return true;
    case QMetaType::ULongLong:
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return false;
        out.append(QByteArray::number(v.toLongLong()));
        return true;
    case QMetaType::Double: case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            return false;
        if (d == std::floor(d) && std::abs(d) < 1e15)
            out.append(QByteArray::number(qint64(d))).append(".0");  // stays a real when read back
        else
            out.append(QByteArray::number(d, 'g', 17));
        return true;
    }
    case QMetaType::QString:
        appendString(out, v.toString());
        return true;
    case QMetaType::QVariantList: case QMetaType::QStringList: {
        out.append('[');
        const QVariantList l = v.toList();
        for (qsizetype i = 0; i < l.size(); ++i) {
            if (i)
                out.append(", ");
            if (!append(out, l.at(i), depth + 1))
                return false;
        }
        out.append(']');
        return true;
    }
    case QMetaType::QVariantMap: case QMetaType::QVariantHash: {
        const QVariantMap m = v.toMap();  // a hash converts too, and comes out in key order
        out.append('{');
        bool first = true;
        for (auto it = m.begin(); it != m.end(); ++it) {
            if (!first)
                out.append(", ");
            first = false;
            appendString(out, it.key());
            out.append(": ");
            if (!append(out, it.value(), depth + 1))
                return false;
        }
        out.append('}');
        return true;
    }
    default:
        return false;
    }
}

bool isPlainName(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_' && c != u'.' && c != u'-')
            return false;
    return true;
}

void appendName(QByteArray& out, const QString& name)
{
    if (isPlainName(name))
        out.append(name.toLatin1());
    else
        appendString(out, name);
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && (v[b] == ' ' || v[b] == '\t' || v[b] == '\r'))
        ++b;
    while (e > b && (v[e - 1] == ' ' || v[e - 1] == '\t' || v[e - 1] == '\r'))
        --e;
    return v.sliced(b, e - b);
}

}  // namespace

std::optional<QByteArray> encodeValue(const QVariant& v)
{
    QByteArray out;
    if (!append(out, v, 0))
        return std::nullopt;
    return out;
}

std::optional<QVariant> decodeValue(QByteArrayView text)
{
    if (text.size() > kMaxTextBytes)
        return std::nullopt;
    Reader r(text);
    auto v = r.value(0);
    r.skipBlanks();
    if (!v || !r.atEnd())
        return std::nullopt;
    return v;
}

Document Document::parse(QByteArrayView text)
{
    Document doc;
    if (text.size() > kMaxTextBytes)
        return doc;
    Section* current = nullptr;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = trimmed(text.sliced(start, end - start));
        start = end + 1;
        if (line.isEmpty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            if (line.size() < 2 || line[line.size() - 1] != ']')
                continue;
            const QByteArrayView inner = trimmed(line.sliced(1, line.size() - 2));
            QString name;
            if (!inner.isEmpty() && inner[0] == '"') {
                Reader r(inner);
                auto s = r.string();
                if (!s || !r.atEnd())
                    continue;
                name = *s;
            } else {
                name = QString::fromUtf8(inner);
            }
            current = &doc.sectionFor(name);
            continue;
        }
        if (!current)
            continue;
        QString key;
        QByteArrayView rest;
        if (line[0] == '"') {
            Reader r(line);
            auto s = r.string();
            if (!s)
                continue;
            r.skipBlanks();
            if (!r.eat('='))
                continue;
            key = *s;
            rest = line.sliced(r.pos());
        } else {
            const qsizetype eq = line.indexOf('=');
            if (eq <= 0)
                continue;
            key = QString::fromUtf8(trimmed(line.first(eq)));
            rest = line.sliced(eq + 1);
        }
        if (key.isEmpty())
            continue;
        const QByteArray raw = trimmed(rest).toByteArray();
        auto it = current->index.constFind(key);
        if (it != current->index.constEnd())
            current->entries[*it].raw = raw;
        else {
            current->index.insert(key, current->entries.size());
            current->entries.append({key, raw});
        }
    }
    return doc;
}

QByteArray Document::serialize() const
{
    QByteArray out;
    for (const Section& s : m_sections) {
        out.append('[');
        appendName(out, s.name);
        out.append("]\n");
        for (const Entry& e : s.entries) {
            appendName(out, e.key);
            out.append('=').append(e.raw).append('\n');
        }
    }
    return out;
}

const QByteArray* Document::raw(const QString& section, const QString& key) const
{
    auto s = m_index.constFind(section);
    if (s == m_index.constEnd())
        return nullptr;
    const Section& sec = m_sections.at(*s);
    auto e = sec.index.constFind(key);
    return e == sec.index.constEnd() ? nullptr : &sec.entries.at(*e).raw;
}

void Document::setRaw(const QString& section, const QString& key, const QByteArray& raw)
{
    Section& sec = sectionFor(section);
    auto e = sec.index.constFind(key);
    if (e != sec.index.constEnd()) {
        sec.entries[*e].raw = raw;
        return;
    }
    sec.index.insert(key, sec.entries.size());
    sec.entries.append({key, raw});
}

Document::Section& Document::sectionFor(const QString& name)
{
    auto it = m_index.constFind(name);
    if (it != m_index.constEnd())
        return m_sections[*it];
    m_index.insert(name, m_sections.size());
    m_sections.append({name, {}, {}});
    return m_sections.last();
}

}  // namespace fs::settingstext
