#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

class QTranslator;

namespace fs {

// The translation locale, switched at run time: every ":/i18n/<name>_<code>.qm" of the
// locale is installed (several files per language), plus Qt's own texts when present, and
// every registered QML engine re-evaluates its translated bindings at once.
class Translation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
public:
    static Translation* instance();  // lives until the application object goes
    static Translation* create(QQmlEngine* engine, QJSEngine*);

    QString locale() const { return m_locale; }
    // Switching to the current locale again reloads nothing.
    Q_INVOKABLE void setLocale(const QString& code);
    // The text with no line break inside its words: Japanese, Chinese and Korean text may
    // otherwise break a word between any two letters ("カリフォルニア / 州", "むずかし / い").
    // Breaks stay at the spaces; a label that must then shrink to fit does so.
    Q_INVOKABLE static QString unbroken(const QString& text);

    // Engines whose texts follow the locale; they leave the list when destroyed.
    void addEngine(QQmlEngine* engine);

    // Of the given translation file names, those for the locale code: per file set
    // ("names", "ui_menu" ...) the one for the full code ("pt_BR") if there is one, else the
    // one for its language ("pt").
    static QStringList filesFor(const QString& code, const QStringList& available);
    // Where the translation files are: the game's resources, unless a test points elsewhere
    // (an empty text restores them).
    static QString directory();
    static void setDirectoryForTest(const QString& dir);

    // The installed translators' files (for tests).
    QStringList loadedFiles() const { return m_files; }

signals:
    void localeChanged();

private:
    explicit Translation(QObject* parent);
    void unload();
    // Reads, checks and installs one translation file.
    bool install(const QString& path);

    QString m_locale;
    bool m_loaded = false;
    QList<QTranslator*> m_translators;
    QList<QByteArray> m_data;  // what each translator reads
    QStringList m_files;
    QList<QPointer<QQmlEngine>> m_engines;
};

}  // namespace fs
