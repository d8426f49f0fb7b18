#pragma once
// Layer quiz: QuizCore, the quiz screen base and its modes, the shared chrome, collected flags
// and hint pop-ups. Calls core, data, map and camera; opens screens through core's navigation.

#include <QPointer>
#include <QQmlComponent>

#include "core/ScreenOps.h"
#include "camera/MapScreen.h"
#include "quiz/QuizCore.h"

namespace fs {
class FlagBarItem;
class CollectedFlagItem;
class QuizChromeBase;
class TypeToPick;
class MapCursor;
struct QuizMode;

// Base of the six quiz screens: a map screen with a QuizCore, the collected-flags side bar and
// the hint pop-ups, laid out by the shared chrome (QuizChrome.qml, a child of the screen whose
// parts the screen adopts when it is complete). A mode derives from it, names its row of the
// table of modes and overrides the hooks where it differs; the defaults are the plain quiz
// whose answer is a tap on the named state:
//   showQuestion       what the question shows (pure: every mode says)
//   paintRight         what a right answer does to the map (green, tagged, flag to the side bar)
//   deckSize           questions in a game (the mode's row: 25 / 50, or fixed)
//   hasSideBar, autoScroll   whether flags are collected, and whether the bar follows them
//   actionPoint        where a right answer's flag and a wrong one's pop-up start (the tap)
//   needsColorIdImage  whether taps are picked through the colour-ID image
//   stateClicked       what a picked state does (judged as the answer)
//   hasQuestionLine, hasFlagAnchor, hasAnswerButtons, hasDropMenu   the chrome's optional parts
//   answersOnMap       whether a picked state is the answer, so the keyboard can pick it
//   questionNamesState whether the question shows the state's name: a map cursor, not typing
class QuizScreen : public fs::MapScreen, public QuizHooks, public FlagDetailOp, public ShowInterAdOp
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a quiz screen is one of the modes")
    Q_INTERFACES(fs::ClickOnMapOp fs::MapStyleOp fs::FlagDetailOp fs::ShowInterAdOp)
    Q_PROPERTY(fs::QuizCore* core READ core CONSTANT)
    Q_PROPERTY(QString prevCountry READ prevCountry NOTIFY highlightChanged)
    Q_PROPERTY(bool hasQuestionLine READ hasQuestionLine CONSTANT)
    Q_PROPERTY(bool hasFlagAnchor READ hasFlagAnchor CONSTANT)
    Q_PROPERTY(bool hasAnswerButtons READ hasAnswerButtons CONSTANT)
    Q_PROPERTY(bool hasDropMenu READ hasDropMenu CONSTANT)
    Q_PROPERTY(bool hasSideBar READ hasSideBar CONSTANT)
    Q_PROPERTY(fs::TypeToPick* typing READ typing NOTIFY typingChanged)
    // What a screen reader says now: the question, and after an answer its verdict, the score
    // and the progress. The chrome's focused status element carries it as its name.
    Q_PROPERTY(QString spoken READ spoken NOTIFY spokenChanged)
    Q_PROPERTY(fs::MapCursor* cursor READ cursor NOTIFY typingChanged)
    Q_MOC_INCLUDE("quiz/TypeToPick.h")
    Q_MOC_INCLUDE("quiz/MapCursor.h")
public:
    // `modeKey` names the mode's row of the table of modes.
    explicit QuizScreen(const char* modeKey, QQuickItem* parent = nullptr);
    ~QuizScreen() override;

    QuizCore* core() const { return m_core; }
    const QuizMode* mode() const { return m_mode; }
    FlagBarItem* sideBar() const { return m_bar; }
    QQuickItem* overlay() const { return m_overlay; }
    QQuickItem* flagAnchor() const { return m_flagAnchor; }
    QQuickItem* answerArea() const { return m_answerArea; }
    // Answers typed on the keyboard; null in a mode whose answers are not states on the map, or
    // whose question names the state (typing the name would give the answer away).
    TypeToPick* typing() const { return m_typing; }
    // The keyboard's map cursor, in a mode whose question names the state on the map; else null.
    MapCursor* cursor() const { return m_cursor; }

    // Shows a translation key in the question label, fits it at the end of the frame and plays
    // "nameIn".
    void createNameLabel(const QString& key, const char* context = "states");
    // The question at the size its line count asks for, grown by the layout scale, its letters
    // in the middle of the pill.
    void fitQuestion();
    // How much larger than on a phone the chrome is drawn.
    qreal unit() const;
    // Adds a collected flag for the state (from actionPoint) to the side bar.
    CollectedFlagItem* moveFlag(const QString& state);
    // The overlay point at which a map point is seen now, and the one where a state is seen.
    Q_INVOKABLE QPoint mapPointOnScreen(QPointF mapPoint) const;
    QPoint stateOnScreen(const QString& state) const;
    // The box of a state's outline as seen in the overlay, on the same copy of the map as
    // stateOnScreen(); empty for a non-state.
    QRectF stateBoxOnScreen(const QString& state) const;
    // Where the player acted: the pointer, in overlay coordinates cut to whole numbers.
    QPoint pointerOnOverlay() const;
    // What hint pop-ups keep clear of, in the pop-up layer's coordinates: the side bar with its
    // swollen slots and open strips, the zoom buttons and the flag to find.
    QList<QRectF> hintKeepClear() const;

    // FlagDetailOp
    Q_INVOKABLE void flagDetail(const QString& state) override;
    Q_INVOKABLE void clearFlagDetail() override;
    QString prevCountry() const { return m_prevCountry; }
    QColor prevColor() const { return m_prevColor; }
    // ShowInterAdOp
    Q_INVOKABLE void showInterAd() override { m_core->showInterAd(); }
    // MapStyleOp: the many-colour style also ends the highlight memory.
    Q_INVOKABLE void colorMap256() override;

    // QuizHooks: the plain quiz's behaviour (showQuestion is the mode's own).
    void paintRight(const QString& state, const QColor& green) override;
    void paintWrong(const QString& state) override;
    void paintHint(const QString& state) override;
    Q_INVOKABLE void showHintFlag(const QString& state) override;
    void markFound(const QString& state) override;
    bool isFound(const QString& state) const override;
    void clearCirclePointers() override;
    void circlePointer(const QString& state, Answer kind) override { MapScreen::circlePointer(state, kind); }
    void circlePointerHint(const QString& state, Answer kind) override { MapScreen::circlePointerHint(state, kind); }
    void playYes() override;
    void playNo() override;
    void setZoomButtonsVisible(bool visible) override;
    MapCamera* quizCamera() const override { return camera(); }
    void handOver() override;
    int deckSize(int levelDiff) const override;
    QString modeKey() const override;

    // Mode hooks of the screen itself.
    // Whether right answers earn a flag in the side bar.
    virtual bool hasSideBar() const { return true; }
    // Whether the side bar's list follows a flying flag.
    virtual bool autoScroll() const { return true; }
    // Where a right answer's flag and a wrong answer's pop-up start: the tap by default;
    // stateOnScreen() for a mode whose answers are not taps on the state.
    virtual QPoint actionPoint(const QString& state) const;
    virtual bool hasQuestionLine() const { return true; }
    virtual bool hasFlagAnchor() const { return false; }
    virtual bool hasAnswerButtons() const { return false; }
    virtual bool hasDropMenu() const { return true; }
    virtual bool answersOnMap() const { return true; }
    // The question as a screen reader says it, and its words for a wrong answer with `state`.
    virtual QString spokenQuestion(const QString& state) const;
    virtual QString spokenWrong(const QString& state) const;
    QString spoken() const { return m_spoken; }
    // The status element, which holds the focus while the player answers.
    QQuickItem* statusItem() const { return m_status; }
    // Whether the question shows the answer's name (the keyboard then moves a map cursor).
    virtual bool questionNamesState() const { return false; }
    // What a hint pop-up for `hinted` leaves seen, in the overlay (the states whose blink or pulse
    // the player looks at, and what the player answers on): nothing where it opens at the
    // player's tap; the mode says where it opens over the state.
    virtual QList<QRectF> hintKeepsSeen(const QString& hinted) const { Q_UNUSED(hinted); return {}; }

signals:
    void highlightChanged();
    void typingChanged();
    void spokenChanged();
    // The layout scale changed: texts fitted at the old one are fitted again.
    void unitChanged();

protected:
    void componentComplete() override;
    void onMapReady() override;
    void stateClicked(const QString& state) override;

private:
    void adoptChrome();
    void speak(const QString& text);
    void onAnswered(const QString& state, Answer kind, QObject* source);

    QuizCore* m_core;
    const QuizMode* m_mode;
    QPointer<QuizChromeBase> m_chrome;
    QPointer<QQuickItem> m_overlay, m_hintLayer, m_hintArea, m_labName, m_zoomBut, m_flagAnchor, m_answerArea, m_status, m_announcer;
    QPointer<FlagBarItem> m_bar;
    TypeToPick* m_typing = nullptr;  // a child: goes with the screen
    MapCursor* m_cursor = nullptr;   // a child too
    QPointer<QQmlComponent> m_hintComponent;
    QPointer<QObject> m_animPl, m_yes, m_no, m_handOver;
    QString m_prevCountry;
    QColor m_prevColor;
    QString m_spoken, m_spokenText;  // as spoken, and as composed
};

}  // namespace fs
