#include "core/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace fs {
namespace {
QPointer<Translation> g_instance;
QString g_directory;
}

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
    const QStringList files = filesFor(code, dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name));
    for (const QString& f : files) {
        auto* t = new QTranslator(this);
        if (t->load(dir.filePath(f))) {
            QCoreApplication::installTranslator(t);
            m_translators.append(t);
            m_files.append(f);
        } else {
            delete t;
        }
    }
    if (!code.isEmpty()) {
        auto* qt = new QTranslator(this);
        if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            m_translators.append(qt);
        } else {
            delete qt;
        }
    }

    m_engines.removeAll(nullptr);
    for (const auto& e : std::as_const(m_engines)) {
        e->setUiLanguage(code);
        e->retranslate();
    }
    emit localeChanged();
}

void Translation::unload()
{
    for (QTranslator* t : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    m_translators.clear();
    m_files.clear();
}

}  // namespace fs
