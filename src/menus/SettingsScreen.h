#pragma once
#include <QPointer>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>
#include <functional>

#include "core/GameScreen.h"
#include "core/ScreenOps.h"

namespace fs {
class GameSound;

namespace menus {
// Font fitting that steps down: applies start, then while the text does not fit lowers the
// size by step and applies it, stopping without applying once the size reaches floor or less.
// Returns the size applied last.
int fitDown(int start, int step, int floor, const std::function<bool(int size)>& fitsAt);
// The settings screen's reset label: "resizeFit" at 20, 18, 16 or 14.
inline constexpr int kResetFitStart = 20, kResetFitStep = 2, kResetFitFloor = 12;

// Orientation codes of the "orientation" setting and the only switch between them.
inline constexpr int kOrientationLandscape = 0;
inline constexpr int kOrientationPortrait = 1;
inline int toggledOrientation(int current) { return current == kOrientationPortrait ? kOrientationLandscape : kOrientationPortrait; }
}  // namespace menus

// The settings screen (menuSettings): volume, language, orientation, zoom buttons and the
// reset of the stored results. Every change is saved at once. MenuSettings.qml is the looks.
//
// A rotation asked for here ends on the main menu: the next change of the screen's size
// stores "bannerResize" (the menu reloads the banner in the new shape) and opens the menu.
class SettingsScreen : public fs::GameScreen, public SetLangFlagOp
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(fs::SetLangFlagOp)
    Q_PROPERTY(int sound READ sound NOTIFY soundChanged)
    Q_PROPERTY(int storedSound READ storedSound NOTIFY soundChanged)
    Q_PROPERTY(bool soundOff READ soundOff NOTIFY soundChanged)
    Q_PROPERTY(QUrl soundIcon READ soundIcon NOTIFY soundChanged)
    Q_PROPERTY(QString orientationKey READ orientationKey NOTIFY orientationChanged)
    Q_PROPERTY(bool rotationPending READ rotationPending NOTIFY orientationChanged)
    Q_PROPERTY(bool zoomButtons READ zoomButtons NOTIFY zoomButtonsChanged)
    Q_PROPERTY(QString langFlag READ langFlag NOTIFY languageChanged)
    Q_PROPERTY(QString langName READ langName NOTIFY languageChanged)
    Q_PROPERTY(bool chooserOpen READ chooserOpen NOTIFY chooserOpenChanged)
    // The chooser's item exists: it goes once control is back in the event loop after closing,
    // never from inside its own handlers.
    Q_PROPERTY(bool chooserLoaded READ chooserLoaded NOTIFY chooserOpenChanged)
    Q_PROPERTY(QQuickItem* resetLabel READ resetLabel WRITE setResetLabel NOTIFY resetLabelChanged)
    Q_PROPERTY(fs::GameSound* sample READ sample WRITE setSample NOTIFY sampleChanged)
    Q_MOC_INCLUDE("core/GameSound.h")
    // The press handler's timeline for the tagged buttons (butSett).
    Q_PROPERTY(int rippleGrowMs READ rippleGrowMs CONSTANT)
    Q_PROPERTY(int rippleCollapseAtMs READ rippleCollapseAtMs CONSTANT)
    Q_PROPERTY(int pressEndMs READ pressEndMs CONSTANT)
    Q_PROPERTY(int actDelayMs READ actDelayMs CONSTANT)
public:
    static constexpr int kRippleGrowMs = 250;
    static constexpr int kRippleCollapseAtMs = 300;
    static constexpr int kPressEndMs = 350;  // effect removed, button enabled again
    static constexpr int kActDelayMs = 100;

    explicit SettingsScreen(QQuickItem* parent = nullptr);

    int sound() const { return m_sound; }
    int storedSound() const;
    bool soundOff() const { return m_soundOff; }
    QUrl soundIcon() const;
    QString orientationKey() const;
    bool rotationPending() const { return m_rotationPending; }
    bool zoomButtons() const;
    QString langFlag() const { return m_langFlag; }
    QString langName() const { return m_langName; }
    bool chooserOpen() const { return m_chooserOpen; }
    bool chooserLoaded() const { return m_chooserLoaded; }
    QQuickItem* resetLabel() const { return m_resetLabel; }
    void setResetLabel(QQuickItem* label);
    GameSound* sample() const;
    void setSample(GameSound* s);
    int rippleGrowMs() const { return kRippleGrowMs; }
    int rippleCollapseAtMs() const { return kRippleCollapseAtMs; }
    int pressEndMs() const { return kPressEndMs; }
    int actDelayMs() const { return kActDelayMs; }

    // The slider while it moves: only the shown value and the icon follow.
    Q_INVOKABLE void moveSlider(double value);
    // The slider let go: the volume follows, the sample sound plays, "sound" is stored and saved.
    Q_INVOKABLE void releaseSlider(double value);
    // A tagged button, kActDelayMs after its press: ButtonOrientation, ButtonLang or ButtonReset.
    Q_INVOKABLE void act(const QString& buttonName);
    Q_INVOKABLE void setZoomButtons(bool on);
    // The language chooser, and the backdrop shown under it.
    Q_INVOKABLE void closeChooser();
    // To the main menu, without an advert.
    Q_INVOKABLE void back();
    Q_INVOKABLE void fitResetLabel();

    // SetLangFlagOp: the flag and name of the shown language.
    Q_INVOKABLE void setLangFlag() override;

signals:
    void soundChanged();
    void orientationChanged();
    void zoomButtonsChanged();
    void languageChanged();
    void chooserOpenChanged();
    void resetLabelChanged();
    void sampleChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void showSound(int value);
    void toggleOrientation();

    int m_sound = 0;
    bool m_soundOff = false;
    bool m_rotationPending = false;
    bool m_chooserOpen = false;
    bool m_chooserLoaded = false;
    QString m_langFlag;
    QString m_langName;
    QPointer<QQuickItem> m_resetLabel;
    QPointer<GameSound> m_sample;
};

}  // namespace fs
