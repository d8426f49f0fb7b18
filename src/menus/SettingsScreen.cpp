/*
 * Connects the settings view to the stored "settings" values and to the sound, language and
 * rotation services. Orientation and zoom buttons are read from the store on each call, while the
 * shown sound level and the language texts are kept in members that componentComplete() fills. A
 * rotation spans two calls: toggleOrientation() marks it pending, and the geometryChange() that
 * brings a new size completes it.
 */
#include "menus/SettingsScreen.h"

#include <algorithm>
#include <cmath>
#include <QQuickWindow>

#include "ads/Platform.h"
#include "core/AudioBus.h"
#include "core/Device.h"
#include "core/GameSound.h"
#include "core/Global.h"
#include "core/Navigation.h"
#include "data/Fonts.h"
#include "menus/LanguageTable.h"

namespace fs {
namespace {
const QString kSettings = QStringLiteral("settings");

Global* global()
{
    return Global::instance();
}

QVariant setting(const QString& key)
{
    Global* g = global();
    // Without a Global the result is an invalid QVariant, which the callers' conversions turn into
    // 0, false or an empty string.
    return g ? g->get_setting(kSettings, key) : QVariant();
}

void store(const QString& key, const QVariant& value)
{
    if (Global* g = global()) {
        g->set_setting(kSettings, key, value);
        g->save_settings();
    }
}
}  // namespace

namespace menus {
int fitDown(int start, int step, int floor, const std::function<bool(int)>& fitsAt)
{
    // fitsAt must apply the size as well as test it, since the last call decides what stays. From
    // 20 by 2 with floor 12 it tries 20, 18, 16 and 14; 14 stays even if it does not fit, because
    // the next step would reach the floor.
    int size = start;
    if (fitsAt(size))
        return size;
    while (size - step > floor) {
        size -= step;
        if (fitsAt(size))
            break;
    }
    return size;
}
}  // namespace menus

SettingsScreen::SettingsScreen(QQuickItem* parent) : GameScreen(parent) {}

void SettingsScreen::componentComplete()
{
    GameScreen::componentComplete();
    deferred([this] { fitResetLabel(); }, this);
    // Sound: the slider, the icon and the volume from the stored value.
    const int stored = storedSound();
    showSound(stored);
    AudioBus::instance()->setMasterVolumeDb(AudioBus::sliderToDb(stored));
    setLangFlag();
}

int SettingsScreen::storedSound() const
{
    return qBound(0, qRound(setting(QStringLiteral("sound")).toDouble()), 100);
}

QUrl SettingsScreen::soundIcon() const
{
    return QUrl(m_soundOff ? QStringLiteral("qrc:/assets/ui/soundOff.png") : QStringLiteral("qrc:/assets/ui/soundOn.png"));
}

void SettingsScreen::showSound(int value)
{
    value = qBound(0, value, 100);
    const bool off = value == 0;
    // The off flag is compared too: at start-up m_sound is 0 but m_soundOff is false, so a stored
    // 0 must still get through to change the icon.
    if (value == m_sound && off == m_soundOff)
        return;
    m_sound = value;
    m_soundOff = off;
    emit soundChanged();
}

void SettingsScreen::moveSlider(double value)
{
    showSound(qRound(value));
}

void SettingsScreen::releaseSlider(double value)
{
    showSound(qRound(value));
    // Uses m_sound rather than the argument, as showSound() has rounded it and held it within 0 to
    // 100.
    AudioBus::instance()->setMasterVolumeDb(AudioBus::sliderToDb(m_sound));
    if (m_sample)
        m_sample->play();
    store(QStringLiteral("sound"), m_sound);
    // showSound() stays silent when the drag already showed this value, yet storedSound has
    // changed, so the signal is sent again after the store.
    emit soundChanged();  // storedSound
}

QString SettingsScreen::orientationKey() const
{
    return setting(QStringLiteral("orientation")).toInt() == menus::kOrientationLandscape ? QStringLiteral("horizontal")
                                                                                          : QStringLiteral("vertical");
}

void SettingsScreen::toggleOrientation()
{
    const int next = menus::toggledOrientation(setting(QStringLiteral("orientation")).toInt());
    store(QStringLiteral("orientation"), next);
    // Pending before the device turns: a desktop window takes its new shape at once.
    m_rotationPending = true;
    emit orientationChanged();
    platform::applyOrientation(window(), next);
}

void SettingsScreen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    GameScreen::geometryChange(newGeometry, oldGeometry);
    // A move without a change of size does not count as the rotation.
    if (!m_rotationPending || newGeometry.size() == oldGeometry.size())
        return;
    // Cleared before the menu opens, so a further resize does not run these steps again.
    m_rotationPending = false;
    emit orientationChanged();
    store(QStringLiteral("bannerResize"), true);
    openScreen(Screen::MainMenu);
}

bool SettingsScreen::zoomButtons() const
{
    return setting(QStringLiteral("zoomBut")).toBool();
}

void SettingsScreen::setZoomButtons(bool on)
{
    store(QStringLiteral("zoomBut"), on);
    emit zoomButtonsChanged();
}

void SettingsScreen::act(const QString& buttonName)
{
    if (buttonName == QLatin1String("ButtonOrientation")) {
        toggleOrientation();
    } else if (buttonName == QLatin1String("ButtonLang")) {
        if (!m_chooserOpen) {
            // Both flags change before the signal they share, so a handler finds the chooser
            // loaded and open together.
            m_chooserOpen = true;
            m_chooserLoaded = true;
            emit chooserOpenChanged();
        }
    } else if (buttonName == QLatin1String("ButtonReset")) {
        if (Global* g = global())
            g->reset_settings();
    }
}

void SettingsScreen::closeChooser()
{
    if (!m_chooserOpen)
        return;
    m_chooserOpen = false;
    emit chooserOpenChanged();
    deferred([this] {
        // Checked again because the chooser may have been reopened before this runs; its item must
        // then stay.
        if (!m_chooserOpen && m_chooserLoaded) {
            m_chooserLoaded = false;
            emit chooserOpenChanged();
        }
    }, this);
}

void SettingsScreen::back()
{
    openScreen(Screen::MainMenu);
}

void SettingsScreen::setResetLabel(QQuickItem* label)
{
    if (m_resetLabel == label)
        return;
    m_resetLabel = label;
    emit resetLabelChanged();
}

GameSound* SettingsScreen::sample() const
{
    return m_sample;
}

void SettingsScreen::setSample(GameSound* s)
{
    if (m_sample == s)
        return;
    m_sample = s;
    emit sampleChanged();
}

void SettingsScreen::fitResetLabel()
{
    QQuickItem* label = m_resetLabel;
    if (!label)
        return;
    // The sizes are a phone's, grown by the view's layout scale (its `unit`).
    const qreal unit = std::max(1.0, property("unit").toReal());
    auto grown = [unit](int size) { return int(std::lround(size * unit)); };
    menus::fitDown(grown(menus::kResetFitStart), menus::kResetFitStep, grown(menus::kResetFitFloor), [label](int size) {
        // The font has to be set first, because "truncated" is then read for that size.
        label->setProperty("font", gameFont(QStringLiteral("resizeFit"), size));
        return !label->property("truncated").toBool();
    });
}

void SettingsScreen::setLangFlag()
{
    const QString code = menus::shownLanguageCode(setting(QStringLiteral("lang")).toString(), Device::locale());
    const auto& row = menus::languageRow(code);
    m_langFlag = QString::fromLatin1(row.flag);
    m_langName = QString::fromUtf8(row.name);
    emit languageChanged();
    // The label's text may be longer or shorter in another language, so its size is worked out
    // afresh.
    fitResetLabel();
}

}  // namespace fs
