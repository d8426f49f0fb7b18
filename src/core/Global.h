#pragma once
// Layer core: the settings store and run parameters (Global), the encrypted settings file, the
// translation switch, the game clock, screens' tags and waits (GameScreen), the navigation
// interface, the table of modes and the names every layer shares. Calls nothing of the game's
// own: every other layer may call it.

#include <QObject>
#include <QQmlEngine>
#include <QVariant>
#include <future>

#include "core/SettingsTable.h"

namespace fs {
class SettingsFile;
class SettingsWriter;
class Translation;

// The one process-wide service: the persisted settings and best results, and the run
// parameters that outlive the screens (a screen change destroys the old screen): the level the
// main menu chose stays set for every replay. A finished game's result goes to the end screen
// as a LevelResult handed with the navigation instead. Created at start-up, before the first
// screen, and kept for the whole run.
class Global : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS  // views see it as the singleton "Global", below

    // Run parameters; never persisted. C++ may write the fields directly (no change signal).
    Q_PROPERTY(QString ContinentSelect MEMBER ContinentSelect NOTIFY ContinentSelectChanged)
    Q_PROPERTY(int levelDiff MEMBER levelDiff NOTIFY levelDiffChanged)
    Q_PROPERTY(QString levelName MEMBER levelName NOTIFY levelNameChanged)
    Q_PROPERTY(QString levelNameStr MEMBER levelNameStr NOTIFY levelNameStrChanged)
    Q_PROPERTY(QString localWiki MEMBER localWiki NOTIFY localWikiChanged)

public:
    enum LoadResult { LOAD_SUCCESS = 0, LOAD_ERROR_COULDNT_OPEN = 1 };
    Q_ENUM(LoadResult)

    // The live table starts as a deep copy of the defaults. The settings file defaults to
    // config.cfg in the per-user data folder.
    explicit Global(QObject* parent = nullptr);
    ~Global() override;

    static Global* instance();  // the live Global, or null
    static Global* create(QQmlEngine*, QJSEngine*);

    // Start-up as the game does it: load the file (its result does not matter), then apply
    // the volume.
    void startUp();
    // Makes the settings file's key (most of the load's time) on a worker while the caller goes
    // on; startUp() waits for it.
    void prepareStartUp();

    // A copy of the live value (QML); invalid when the section or key is unknown.
    Q_INVOKABLE QVariant get_setting(const QString& section, const QString& key) const;
    // The live object itself, for C++ callers that change a map in place (the score merge).
    // Null when unknown. Valid until the next set_setting, load_settings or reset_settings.
    QVariant* liveSetting(const QString& section, const QString& key);
    // Replaces the live value only; callers save right after. A value of the wrong type for a
    // known key is ignored; numbers are converted where the key wants the other kind.
    Q_INVOKABLE void set_setting(const QString& section, const QString& key, const QVariant& value);
    // Puts the live values into the file object and schedules the file's write on the settings
    // writer (off this thread, changes close together written once). Returns at once.
    Q_INVOKABLE void save_settings();
    // Writes whatever save_settings scheduled and waits for it. Runs by itself on quit, when the
    // app leaves the foreground and when Global goes.
    Q_INVOKABLE void flush_settings();
    // Flushes first, so it reads what was saved.
    Q_INVOKABLE int load_settings();
    // Every section except "settings" back to its defaults, then saved.
    Q_INVOKABLE void reset_settings();
    // "sound" onto the master volume.
    Q_INVOKABLE void setAudio();

    // The display language: "lang" when it holds more than one character, else the device
    // locale as the platform reports it (for example "de_DE").
    Q_INVOKABLE QString languageCode() const;
    // Makes languageCode() the translation locale (every shown text changes) and stores it in
    // localWiki. The main menu calls this on every opening.
    Q_INVOKABLE void applyLanguage();

    const SettingsTable& live() const { return m_live; }
    SettingsFile* file() const { return m_file.get(); }
    const SettingsWriter* writer() const { return m_writer.get(); }

    QString ContinentSelect = QStringLiteral("us");
    int levelDiff = 0;
    QString levelName;
    QString levelNameStr;
    QString localWiki;
    // Not empty: the next quiz opened is a practice round of exactly these states. Set by the
    // end screen's review, cleared when the main menu starts a level.
    QStringList practiceDeck;

signals:
    // Any live value changed (set, load or reset).
    void settingsChanged();
    void ContinentSelectChanged();
    void levelDiffChanged();
    void levelNameChanged();
    void levelNameStrChanged();
    void localWikiChanged();

private:
    SettingsTable m_live;
    std::unique_ptr<SettingsFile> m_file;
    std::unique_ptr<SettingsWriter> m_writer;  // goes first: its last write needs m_file
    std::future<void> m_keyReady;  // goes before m_file, which it reads
};

// The QML singleton "Global" is the instance start-up made, not one of its own: QML prefers
// a default constructor to create(), so the registration goes through this wrapper.
struct GlobalForeign
{
    Q_GADGET
    QML_FOREIGN(fs::Global)
    QML_NAMED_ELEMENT(Global)
    QML_SINGLETON
public:
    static Global* create(QQmlEngine* e, QJSEngine* j) { return Global::create(e, j); }
};

}  // namespace fs
