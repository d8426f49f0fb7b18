#include "core/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QResource>
#include <QTranslator>
#include <optional>

#include "core/QmCheck.h"

namespace fs {
namespace {
Q_LOGGING_CATEGORY(lcI18n, "fs.i18n", QtInfoMsg)
QPointer<Translation> g_instance;
QString g_directory;

// The translation file's bytes, or nothing when it is unreadable or damaged (Qt's translator
// would read past its end on the first lookup).
std::optional<QByteArray> readQm(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > (32 << 20))
        return std::nullopt;
    QByteArray bytes = f.readAll();
    if (!isSoundQm(bytes)) {
        qCWarning(lcI18n).noquote() << "translation file damaged, not used:" << path;
        return std::nullopt;
    }
    return bytes;
}

// Lists a resource folder straight from the resource tree: a directory listing makes a file
// information and a pattern match for each of its files (a millisecond of the start-up). Its
// entries are not looked up one by one either (a lookup each, another half millisecond): one
// that is no file fails to read as a translation and is skipped there.
struct ResourceFolder : QResource
{
    using QResource::QResource;
    using QResource::children;
    using QResource::isDir;
};

// The translation files of the folder, by name.
QStringList qmFiles(const QString& folder)
{
    QStringList files;
    if (folder.startsWith(QLatin1Char(':'))) {
        const ResourceFolder res(folder);
        if (res.isDir())
            for (const QString& name : res.children())
                if (name.endsWith(QLatin1String(".qm")))
                    files.append(name);
        files.sort();
        return files;
    }
    return QDir(folder).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
}
}  // namespace

QString Translation::directory()
{
    return g_directory.isEmpty() ? QStringLiteral(":/i18n") : g_directory;
}

void Translation::setDirectoryForTest(const QString& dir)
{
    g_directory = dir;
}

Translation::Translation(QObject* parent) : QObject(parent) {}

Translation* Translation::instance()
{
    if (!g_instance)
        g_instance = new Translation(QCoreApplication::instance());
    return g_instance;
}

Translation* Translation::create(QQmlEngine* engine, QJSEngine*)
{
    Translation* t = instance();
    QJSEngine::setObjectOwnership(t, QJSEngine::CppOwnership);
    t->addEngine(engine);
    return t;
}

void Translation::addEngine(QQmlEngine* engine)
{
    if (!engine)
        return;
    for (const auto& e : m_engines)
        if (e == engine)
            return;
    m_engines.removeAll(nullptr);
    m_engines.append(engine);
    if (!m_locale.isEmpty())
        engine->setUiLanguage(m_locale);
}

QStringList Translation::filesFor(const QString& code, const QStringList& available)
{
    QStringList suffixes{QLatin1Char('_') + code + QStringLiteral(".qm")};
    const qsizetype sep = code.indexOf(QRegularExpression(QStringLiteral("[_-]")));
    if (sep > 0)
        suffixes.append(QLatin1Char('_') + code.left(sep) + QStringLiteral(".qm"));
    // A language the game doesn't speak, or a set missing for one it does, reads English
    // rather than bare keys.
    suffixes.append(QStringLiteral("_en.qm"));

    QStringList picked;
    QStringList sets;  // file sets already served, best match first
    for (const QString& suffix : suffixes) {
        for (const QString& f : available) {
            if (!f.endsWith(suffix) || f.size() == suffix.size())
                continue;
            const QString set = f.left(f.size() - suffix.size());
            if (sets.contains(set))
                continue;
            sets.append(set);
            picked.append(f);
        }
    }
    return picked;
}

void Translation::setLocale(const QString& code)
{
    if (m_loaded && code == m_locale)
        return;
    unload();
    m_locale = code;
    m_loaded = true;

    const QDir dir(directory());
    const QStringList files = filesFor(code, qmFiles(dir.path()));
    for (const QString& f : files)
        if (install(dir.filePath(f)))
            m_files.append(f);
    if (!code.isEmpty()) {
        // Qt's own texts: Qt's search finds the file, which is then read like the game's.
        QTranslator probe;
        if (probe.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            install(probe.filePath());
    }

    // The process's locale follows, so a screen reader asking the game for its language (and
    // the sorting of typed names) gets the one shown.
    if (!code.isEmpty())
        QLocale::setDefault(QLocale(code));

    m_engines.removeAll(nullptr);
    for (const auto& e : std::as_const(m_engines)) {
        e->setUiLanguage(code);
        e->retranslate();
    }
    emit localeChanged();
}

bool Translation::install(const QString& path)
{
    auto bytes = readQm(path);
    if (!bytes)
        return false;
    auto* t = new QTranslator(this);
    // The translator reads the bytes in place; they live as long as it does.
    if (!t->load(reinterpret_cast<const uchar*>(bytes->constData()), int(bytes->size()))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    m_translators.append(t);
    m_data.append(*bytes);
    return true;
}

void Translation::unload()
{
    for (QTranslator* t : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_translators.clear();
    m_data.clear();
    m_files.clear();
}

QString Translation::unbroken(const QString& text)
{
    // Only these scripts break between any two letters; the others break at spaces anyway. The
    // long-vowel mark (ノースカロライナ) belongs to no one script but is part of the word.
    auto anywhere = [](QChar c) {
        if (c.unicode() == 0x30FC)
            return true;
        switch (c.script()) {
        case QChar::Script_Han:
        case QChar::Script_Hiragana:
        case QChar::Script_Katakana:
        case QChar::Script_Hangul:
            return true;
        default:
            return false;
        }
    };
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        // A word joiner (U+2060) holds two letters of a word together.
        if (i + 1 < text.size() && anywhere(text[i]) && anywhere(text[i + 1]))
            out += QChar(0x2060);
    }
    return out;
}

}  // namespace fs
