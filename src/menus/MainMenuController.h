#pragma once
// Layer menus: the main menu, settings, language chooser, end of level, drop menu, other apps
// and the button family. Calls core, data and ads; opens screens through core's navigation.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QQuickItem>

#include "ads/SafeArea.h"

namespace fs {
class GameScreen;

// The main menu's behaviour; MainMenu.qml holds the looks. Put one in the menu screen:
//
//   MainMenuController { id: menu; safeContent: content }
//   ... menu.registerModeButton(index, item); menu.pressMode(index); menu.chooseDifficulty(...)
//
// On completion it runs the start-up (language and localWiki, adverts; the orientation is
// applied at the first start and from the settings, not here). It keeps at most one mode button
// open and tags the mode buttons (buttonType, buttonTypePressed).
class MainMenuController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(fs::SafeContent* safeContent READ safeContent WRITE setSafeContent NOTIFY safeContentChanged)
    Q_PROPERTY(int openIndex READ openIndex NOTIFY openIndexChanged)
    Q_PROPERTY(bool choosing READ choosing NOTIFY choosingChanged)
    Q_PROPERTY(bool exploring READ exploring NOTIFY exploringChanged)
public:
    static constexpr int kOpenQuizDelayMs = 120;
    static constexpr int kOpenExploreDelayMs = 350;  // the explore ripple's duration

    explicit MainMenuController(QObject* parent = nullptr);

    SafeContent* safeContent() const { return m_safe; }
    void setSafeContent(SafeContent* s);
    int openIndex() const { return m_open; }
    bool choosing() const { return m_choosing; }
    bool exploring() const { return m_exploring; }

    // Row d of the mode table with the stored results: title, levelName (mode key), screen,
    // easy, hard, percent (whole numbers) and played.
    Q_INVOKABLE QVariantMap mode(int d) const;

    Q_INVOKABLE void registerModeButton(int d, QQuickItem* button);
    // A mode button's main button: closes the open one, opens this one.
    Q_INVOKABLE void pressMode(int d);
    Q_INVOKABLE void closeOpenMode();
    // Easy or hard on the open mode button. False when ignored (a second tap, or the button is
    // not open); then the view shows nothing. Opens the quiz after kOpenQuizDelayMs.
    Q_INVOKABLE bool chooseDifficulty(int d, bool hard);
    // False when ignored (already opening). Opens the explore map after kOpenExploreDelayMs.
    Q_INVOKABLE bool pressExplore();
    Q_INVOKABLE void openSettings();

    void classBegin() override;
    void componentComplete() override;

signals:
    void safeContentChanged();
    void openIndexChanged();
    void choosingChanged();
    void exploringChanged();

private:
    GameScreen* screen() const;
    void startAdverts();
    void loadAdverts();
    void onScreenResized();

    QPointer<SafeContent> m_safe;
    QList<QPointer<QQuickItem>> m_buttons;
    int m_open = -1;
    bool m_choosing = false;
    bool m_exploring = false;
    bool m_resizeQueued = false;
};

}  // namespace fs
