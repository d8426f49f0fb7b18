#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>

class QSoundEffect;

namespace fs {

// A short sound effect at the master volume, for example
//   GameSound { id: yes; source: "qrc:/assets/sounds/yes.wav" }  ...  yes.play()
// Without an audio device it stays silent and harmless. Its playing state is not exposed on
// purpose: without a device it may never end, so nothing may wait on it. Needs a
// QGuiApplication: under a bare QCoreApplication Qt's sample cache can block the exit.
class GameSound : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // This sound's own level, 0..1, on top of the master gain.
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    // What the output gets: volume times the master gain.
    Q_PROPERTY(double effectiveVolume READ effectiveVolume NOTIFY effectiveVolumeChanged)
public:
    explicit GameSound(QObject* parent = nullptr);
    ~GameSound() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& url);
    double volume() const { return m_volume; }
    void setVolume(double v);
    double effectiveVolume() const;

    // Starts the sound from its beginning; nothing when muted or without a source.
    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();

    // Runs events until no sound is loading, or `ms` have passed. Qt's sample cache must be idle
    // when the process ends: a load still running then deadlocks the cache's teardown or races
    // the application's (Qt 6.4). Whoever made sounds calls it once they are gone (LoadsSettled).
    static void settleLoads(int ms = 3000);
    static int loadsRunning();

signals:
    void sourceChanged();
    void volumeChanged();
    void effectiveVolumeChanged();

private:
    void applyVolume();
    void followLoad();

    QUrl m_source;
    double m_volume = 1.0;
    QSoundEffect* m_effect = nullptr;
    bool m_followed = false;
};

// Held first by an owner of sounds (a game session, a test fixture): as it goes, after the
// owner's screens and their sounds, it lets their loads finish.
struct LoadsSettled
{
    LoadsSettled() = default;
    LoadsSettled(const LoadsSettled&) = delete;
    LoadsSettled& operator=(const LoadsSettled&) = delete;
    ~LoadsSettled() { GameSound::settleLoads(); }
};

}  // namespace fs
