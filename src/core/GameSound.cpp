/*
 * Plays one sample through a sound effect object that is created with the first non-empty source
 * and reused for later ones. Its level is the sound's own volume times the master gain, pushed
 * again whenever either changes. A count shared by all sounds follows the loads in progress, and
 * settleLoads() runs events until it reaches zero or time is up.
 */
#include "core/GameSound.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "core/AudioBus.h"

namespace fs {

namespace {
int g_loading = 0;  // effects whose sample is loading, the destroyed sounds' among them
}  // namespace

GameSound::GameSound(QObject* parent) : QObject(parent)
{
    connect(AudioBus::instance(), &AudioBus::masterChanged, this, [this] {
        applyVolume();
        emit effectiveVolumeChanged();
    });
}

GameSound::~GameSound()
{
    if (!m_effect || m_effect->status() != QSoundEffect::Loading)
        return;
    // A load cannot be called off: the effect lives on until it ends, so the count stays true.
    m_effect->setParent(nullptr);
    m_effect->stop();
    // The effect is its own context here, as this GameSound is going away.
    QObject::connect(m_effect, &QSoundEffect::statusChanged, m_effect, [e = m_effect] {
        if (e->status() != QSoundEffect::Loading)
            e->deleteLater();
    });
}

void GameSound::followLoad()
{
    // One count per effect while its status is Loading.
    auto* e = m_effect;
    // Shared by both handlers: once the effect is being destroyed its status can no longer be
    // asked, so the flag tells whether its count is still owed.
    auto loading = std::make_shared<bool>(false);
    auto update = [e, loading] {
        const bool now = e->status() == QSoundEffect::Loading;
        if (now == *loading)
            return;
        *loading = now;
        g_loading += now ? 1 : -1;
    };
    QObject::connect(e, &QSoundEffect::statusChanged, e, update);
    QObject::connect(e, &QObject::destroyed, [loading] {
        if (*loading)
            --g_loading;
    });
    // setSource() has already started the load, so a Loading status set before the connection is
    // counted here.
    update();
}

int GameSound::loadsRunning()
{
    return g_loading;
}

void GameSound::settleLoads(int ms)
{
    const QDeadlineTimer deadline(ms);
    while (g_loading > 0 && !deadline.hasExpired()) {
        QEventLoop wait;
        QTimer::singleShot(20, &wait, &QEventLoop::quit);
        wait.exec();
        // Effects released by deleteLater() are deleted here explicitly, as the nested loop may
        // leave deletions requested outside it pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void GameSound::setSource(const QUrl& url)
{
    if (url == m_source)
        return;
    m_source = url;
    if (!m_effect && !url.isEmpty()) {
        // Made on first use: screens that never set a source cost nothing.
        m_effect = new QSoundEffect(this);
        // A volume set before the effect existed has not reached it yet.
        applyVolume();
    }
    if (m_effect) {
        m_effect->setSource(url);
        if (!m_followed) {
            m_followed = true;
            followLoad();
        }
    }
    emit sourceChanged();
}

void GameSound::setVolume(double v)
{
    // Clamped before the comparison, so 1.5 on a sound already at 1.0 emits nothing.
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
    // A volume of 0.5 under a master gain of 0.5 gives 0.25.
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
