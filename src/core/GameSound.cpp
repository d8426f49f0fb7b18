#include "core/GameSound.h"

#include <QSoundEffect>
#include <algorithm>

#include "core/AudioBus.h"

namespace fs {

GameSound::GameSound(QObject* parent) : QObject(parent)
{
    connect(AudioBus::instance(), &AudioBus::masterChanged, this, [this] {
        applyVolume();
        emit effectiveVolumeChanged();
    });
}

GameSound::~GameSound() = default;

void GameSound::setSource(const QUrl& url)
{
    if (url == m_source)
        return;
    m_source = url;
    if (!m_effect && !url.isEmpty()) {
        // Made on first use: screens that never set a source cost nothing.
        m_effect = new QSoundEffect(this);
        applyVolume();
    }
    if (m_effect)
        m_effect->setSource(url);
    emit sourceChanged();
}

void GameSound::setVolume(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    if (v == m_volume)
        return;
    m_volume = v;
    applyVolume();
    emit volumeChanged();
    emit effectiveVolumeChanged();
}

double GameSound::effectiveVolume() const
{
    return m_volume * AudioBus::instance()->masterGain();
}

void GameSound::play()
{
    if (!m_effect || effectiveVolume() <= 0.0)
        return;
    m_effect->play();
}

void GameSound::stop()
{
    if (m_effect)
        m_effect->stop();
}

void GameSound::applyVolume()
{
    if (m_effect)
        m_effect->setVolume(float(effectiveVolume()));
}

}  // namespace fs
