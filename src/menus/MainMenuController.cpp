/*
 * Runs the main menu from start-up to the opening of a quiz, the map or the settings. Completion
 * hooks up the resize handling and starts the adverts. After that a mode button is opened first
 * and a difficulty chosen on it, which sets the level in Global and opens the quiz after a short
 * delay. The flags for choosing and exploring lock out further choices while a screen is on its
 * way. Work that belongs to a screen goes to the nearest GameScreen above the controller, else to
 * the current one.
 */
#include "menus/MainMenuController.h"

#include <QQuickWindow>

#include "ads/AdService.h"
#include "ads/SafeArea.h"
#include "core/Navigation.h"
#include "core/GameScreen.h"
#include "core/Global.h"
#include "menus/MenuRules.h"

namespace fs {
namespace {
const QString kSettings = QStringLiteral("settings");
}  // namespace

MainMenuController::MainMenuController(QObject* parent) : QObject(parent)
{
    // One null slot for each mode from the start, so buttons can register in any order and the
    // slot number is the mode's row.
    m_buttons.resize(int(menus::kModes.size()));
}

void MainMenuController::setSafeContent(SafeContent* s)
{
    if (m_safe == s)
        return;
    m_safe = s;
    emit safeContentChanged();
}

GameScreen* MainMenuController::screen() const
{
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* s = qobject_cast<GameScreen*>(o))
            return s;
    return GameScreen::current();
}

void MainMenuController::classBegin()
{
    // Before any text of the menu is bound, so the first visit already speaks the saved language.
    if (Global* g = Global::instance())
        g->applyLanguage();
}

void MainMenuController::componentComplete()
{
    // The orientation is not applied here: it is the window's shape at the first start and
    // changes only from the settings, so a desktop window keeps the shape the player gave it.
    GameScreen* s = screen();
    if (s) {
        connect(s, &QQuickItem::widthChanged, this, &MainMenuController::onScreenResized);
        connect(s, &QQuickItem::heightChanged, this, &MainMenuController::onScreenResized);
    }
    startAdverts();
    onScreenResized();  // the menu got its size at opening
}

QVariantMap MainMenuController::mode(int d) const
{
    if (d < 0 || d >= int(menus::kModes.size()))
        return {};
    const auto& row = menus::kModes[size_t(d)];
    QVariantMap dict;
    QString region = QStringLiteral("us");
    // Without Global the row is still complete, scored from an empty dictionary for region "us".
    if (Global* g = Global::instance()) {
        dict = g->get_setting(QStringLiteral("player"), QStringLiteral("scoreDict")).toMap();
        region = g->ContinentSelect;
    }
    const auto sc = menus::modeScores(dict, region, QString::fromLatin1(row.key));
    return {{"title", QString::fromLatin1(row.title)},
            {"levelName", QString::fromLatin1(row.key)},
            {"screen", screenName(row.screen)},
            {"easy", sc.easy},
            {"hard", sc.hard},
            {"percent", sc.percent},
            {"played", sc.played}};
}

void MainMenuController::registerModeButton(int d, QQuickItem* button)
{
    if (d < 0 || d >= m_buttons.size())
        return;
    m_buttons[d] = button;
    // Buttons that register as 2, 0, 1 still end up tagged 0, 1, 2; slots not yet filled are
    // skipped.
    if (GameScreen* s = screen()) {
        // Keep creation order = table order in the tag, whatever order the views complete in.
        for (const auto& b : std::as_const(m_buttons))
            if (b)
                s->removeTag(b, QStringLiteral("buttonType"));
        for (const auto& b : std::as_const(m_buttons))
            if (b)
                s->addTag(b, QStringLiteral("buttonType"));
    }
}

void MainMenuController::pressMode(int d)
{
    // A press on the button already open is ignored, not taken as a close; closeOpenMode does
    // that.
    if (d < 0 || d >= m_buttons.size() || d == m_open || m_choosing)
        return;
    GameScreen* s = screen();
    // The old button loses its tag before the new one gets it, so two are not tagged as pressed at
    // once.
    if (m_open >= 0 && s && m_buttons[m_open])
        s->removeTag(m_buttons[m_open], QStringLiteral("buttonTypePressed"));
    m_open = d;
    if (s && m_buttons[d])
        s->addTag(m_buttons[d], QStringLiteral("buttonTypePressed"));
    emit openIndexChanged();
}

void MainMenuController::closeOpenMode()
{
    if (m_open < 0 || m_choosing)
        return;
    if (GameScreen* s = screen(); s && m_buttons[m_open])
        s->removeTag(m_buttons[m_open], QStringLiteral("buttonTypePressed"));
    m_open = -1;
    emit openIndexChanged();
}

bool MainMenuController::chooseDifficulty(int d, bool hard)
{
    // With nothing open m_open is -1, so d = -1 would match it; the last test keeps that from
    // indexing the mode table.
    if (m_choosing || m_exploring || d != m_open || d < 0)
        return false;
    // Nothing in this class clears the flag again: one accepted choice is final for this
    // controller.
    m_choosing = true;
    emit choosingChanged();
    Global* g = Global::instance();
    if (g) {
        g->levelDiff = hard ? menus::kHardStates : menus::kEasyStates;
        g->practiceDeck.clear();  // a level from the menu is never a practice round
        emit g->levelDiffChanged();
    }
    const auto& row = menus::kModes[size_t(d)];
    // Runs later, so it holds its own copy of the row and asks for Global again.
    auto go = [row, hard] {
        if (Global* g = Global::instance()) {
            // The mode key plus the difficulty, the ending by which the end-of-level screen tells
            // hard from easy.
            g->levelName = QString::fromLatin1(row.key) + (hard ? QLatin1String("hard") : QLatin1String("easy"));
            g->levelNameStr = QString::fromLatin1(row.title);
            emit g->levelNameChanged();
            emit g->levelNameStrChanged();
        }
        openScreen(row.screen);
    };
    if (GameScreen* s = screen())
        s->after(kOpenQuizDelayMs, go, this);
    else
        go();
    return true;
}

bool MainMenuController::pressExplore()
{
    if (m_choosing || m_exploring)
        return false;
    // Must find m_choosing false, as checked above, or the open button would stay open.
    closeOpenMode();
    m_exploring = true;
    emit exploringChanged();
    auto go = [] {
        openScreen(Screen::Us2dMap);
    };
    if (GameScreen* s = screen())
        s->after(kOpenExploreDelayMs, go, this);
    else
        go();
    return true;
}

void MainMenuController::openSettings()
{
    if (m_choosing || m_exploring)
        return;
    openScreen(Screen::MenuSettings);
}

void MainMenuController::startAdverts()
{
    AdService* ads = AdService::instance();
    if (ads->initStatus() == AdService::InitStatus::Ready)
        loadAdverts();
    // Connected before consent is requested, so a completion that follows at once is not missed.
    connect(ads, &AdService::initializationComplete, this, [this](AdService::InitStatus status) {
        if (status == AdService::InitStatus::Ready)
            loadAdverts();
    });
    ads->requestConsent();
}

void MainMenuController::loadAdverts()
{
    AdService* ads = AdService::instance();
    // Loads just what is lacking, so it may run both at start-up and again when initialization
    // completes.
    if (!ads->isBannerLoaded())
        ads->loadBanner();
    if (!ads->isInterstitialLoaded())
        ads->loadInterstitial();
}

void MainMenuController::onScreenResized()
{
    if (m_resizeQueued)
        return;
    // A turn of the window changes width and height, two signals; the flag folds them into one run
    // after the frame.
    m_resizeQueued = true;
    auto run = [this] {
        // Cleared first, so a resize set off by the work below queues a run of its own.
        m_resizeQueued = false;
        if (m_safe)
            m_safe->recompute();
        Global* g = Global::instance();
        // A one-time request kept in the settings: both adverts are loaded again even if already
        // there, then the request is cleared and saved so the next resize does not repeat it.
        if (g && g->get_setting(kSettings, QStringLiteral("bannerResize")).toBool()) {
            AdService* ads = AdService::instance();
            ads->loadBanner();
            ads->loadInterstitial();
            g->set_setting(kSettings, QStringLiteral("bannerResize"), false);
            g->save_settings();
        }
    };
    if (GameScreen* s = screen())
        s->afterFrame(run, this);
    else
        run();
}

}  // namespace fs
