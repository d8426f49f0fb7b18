/*
 * Holds the master volume in decibels and converts slider values to decibels and decibels to
 * linear gain.
 */
#include "core/AudioBus.h"

#include <cmath>

namespace fs {

AudioBus* AudioBus::instance()
{
    static AudioBus* bus = new AudioBus;  // lives as long as the process; holds no resources
    return bus;
}

AudioBus* AudioBus::create(QQmlEngine*, QJSEngine*)
{
    // Otherwise the QML engine could claim the shared object and delete it.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void AudioBus::setMasterVolumeDb(double db)
{
    if (!std::isfinite(db))
        return;
    if (db == m_db)
        return;
    m_db = db;
    emit masterChanged();
}

double AudioBus::gainForDb(double db)
{
    // The negated test also makes NaN silent; above the limit, -20 dB gives 0.1.
    if (!(db > kSilentDb))
        return 0.0;
    return std::pow(10.0, db / 20.0);
}

double AudioBus::soundToDb(double sound)
{
    return -40.0 + sound * (0.0 - -40.0) / 100.0;
}

double AudioBus::sliderToDb(double sound)
{
    return sound == 0.0 ? kSilentDb : soundToDb(sound);
}

}  // namespace fs
