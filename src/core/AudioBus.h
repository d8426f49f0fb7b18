#pragma once
#include <QObject>
#include <QQmlEngine>

namespace fs {

// The master audio bus. Every GameSound plays at its own volume times masterGain().
class AudioBus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double masterVolumeDb READ masterVolumeDb WRITE setMasterVolumeDb NOTIFY masterChanged)
    Q_PROPERTY(double masterGain READ masterGain NOTIFY masterChanged)
public:
    static constexpr double kSilentDb = -80.0;  // and below: nothing is heard

    static AudioBus* instance();
    static AudioBus* create(QQmlEngine*, QJSEngine*);

    double masterVolumeDb() const { return m_db; }
    void setMasterVolumeDb(double db);
    double masterGain() const { return gainForDb(m_db); }

    // 10^(dB/20); 0 at kSilentDb or below.
    static double gainForDb(double db);
    // The volume setting ("sound", 0..100) onto decibels: a linear remap to [-40, 0].
    Q_INVOKABLE static double soundToDb(double sound);
    // The settings slider's rule: as soundToDb, except that 0 mutes.
    Q_INVOKABLE static double sliderToDb(double sound);

signals:
    void masterChanged();

private:
    AudioBus() = default;
    double m_db = 0.0;
};

}  // namespace fs
