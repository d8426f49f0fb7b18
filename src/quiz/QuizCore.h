#pragma once
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRandomGenerator>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "core/Answer.h"
#include "core/MapColors.h"
#include "quiz/MissLog.h"

namespace fs {
class CameraFlight;
class GameScreen;
class MapCamera;

// What differs between the quiz modes, and what the core asks of the map screen around it. The
// quiz screen implements these; each mode overrides only the hooks where it differs.
class QuizHooks
{
public:
    virtual ~QuizHooks() = default;

    // The mode's part of asking a question (the core has already taken `state` off the deck).
    virtual void showQuestion(const QString& state) = 0;
    // Right-answer colouring; `green` is the colour the core drew for it.
    virtual void paintRight(const QString& state, const QColor& green) = 0;
    // Wrong-answer flash that starts and ends in the state's base colour.
    virtual void paintWrong(const QString& state) = 0;
    // The colour hint's flash on the asked state.
    virtual void paintHint(const QString& state) = 0;
    // Hint flag pop-up for a wrongly picked state; shows only while "showHint" is on.
    virtual void showHintFlag(const QString& state) = 0;

    // The `correctCountry` tag on the state's base element.
    virtual void markFound(const QString& state) = 0;
    virtual bool isFound(const QString& state) const = 0;

    // Circle pointers (small states only; the screen applies that rule).
    virtual void clearCirclePointers() = 0;
    virtual void circlePointer(const QString& state, Answer kind) = 0;
    virtual void circlePointerHint(const QString& state, Answer kind) = 0;

    virtual void playYes() = 0;
    virtual void playNo() = 0;
    virtual void setZoomButtonsVisible(bool visible) = 0;
    // The advert hand-over, then the main menu.
    virtual void handOver() = 0;

    // The screen's camera, which the core's flights move; null for none.
    virtual MapCamera* quizCamera() const = 0;

    // A button or flag that carried the answer shows its own right or wrong feedback.
    virtual void answerFeedback(QObject* /*source*/, Answer /*kind*/) {}
    // Deck size for the chosen difficulty; the flag mode fixes its own.
    virtual int deckSize(int levelDiff) const { return levelDiff; }
    // The whole shuffled list, for modes that draw wrong choices from it.
    virtual void deckBuilt(const QStringList& /*shuffled*/) {}
    // The mode key under which the answers add to the player's per-state record; empty: none.
    virtual QString modeKey() const { return {}; }
};

// The machinery every quiz screen shares: deck, judging, colouring requests, wrong counter and
// colour hint, percentage, progress, clock, end of game and storing the best result.
class QuizCore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its quiz screen")
    Q_PROPERTY(QString countryMain READ getCountryMain NOTIFY changed)
    Q_PROPERTY(int scorePerc READ getScorePerc NOTIFY changed)
    Q_PROPERTY(int currentRound READ getCurrentRound NOTIFY changed)
    Q_PROPERTY(int levCountryCount READ getLevCountryCount NOTIFY changed)
    Q_PROPERTY(bool endGame READ getEndGame NOTIFY changed)
    // Texts of the time panel.
    Q_PROPERTY(QString scoreLabel READ scoreLabel NOTIFY changed)
    Q_PROPERTY(QString currRound READ currRound NOTIFY changed)
    Q_PROPERTY(QString allRound READ allRound NOTIFY changed)
public:
    static constexpr int kHintDelayMs = 500;
    static constexpr int kSaveDelayMs = 1000;
    static constexpr int kFlightMs = 1000;
    // The wrong answer to one question that starts the colour hint; the count then stays one
    // below it, so every further wrong answer starts the hint again.
    static constexpr int kHintAtWrong = 3;

    QuizCore(GameScreen* screen, QuizHooks* hooks, QObject* parent = nullptr);

    // Screen start: deck, first question, clock, time panel, zoom buttons. `base` is the state
    // list in table order as the map was built.
    void start(const QStringList& base);

    void setArrays();
    void createCard();
    void checkAnswer(const QString& state, QObject* source = nullptr);
    void colorClickedCountry(const QString& state, Answer kind);
    void showHintColor(const QString& state);
    void countAnswerPerc(Answer answer);
    void setScore(int n);
    void saveScore();
    void saveScoreDict(const QString& region, const QString& level, int percentage);
    static QVariantMap& merge_dictionary(QVariantMap& target, const QVariantMap& patch);
    void culcTime();
    void setScoreText();
    void setZoomButt();
    // The camera flight of the quiz screens: 1 s, cubic in-out, to a map point; it stops on
    // the player's first touch of the map.
    void setCamPositionMove(const QPointF& to);
    CameraFlight* flight();
    void showInterAd();

    QRandomGenerator& rng() { return m_rng; }
    void seedFromClock();
    bool flightRunning() const;
    // The colour the green animation starts from (the layout's fill colour).
    QColor colorFill = QColor(QString::fromLatin1(kDefaultMapStyle[0]));

    // The game's fields, reset when the screen opens.
    QStringList countryArrayBase;
    int levDiff = 0;
    QStringList countryArrayShuffle;
    int levCountryCount = 0;
    QString countryMain;
    int currentRound = 1;
    int wrongClickNum = 0;
    int countClickAll = 0;
    int countClickYes = 0;
    int scorePerc = 0;
    bool endGame = false;
    qint64 time_start = 0;
    qint64 elapsed_time = 0;
    // A practice round (Global's practiceDeck was set when the screen opened): stores no best.
    bool practice = false;
    quiz::MissLog misses;

    QString getCountryMain() const { return countryMain; }
    int getScorePerc() const { return scorePerc; }
    int getCurrentRound() const { return currentRound; }
    int getLevCountryCount() const { return levCountryCount; }
    bool getEndGame() const { return endGame; }
    QString scoreLabel() const { return m_scoreLabel; }
    QString currRound() const { return m_currRound; }
    QString allRound() const { return m_allRound; }

signals:
    void changed();
    // The game is over and stored; the screen switch to the end screen follows.
    void finished();
    // An answer has been judged and counted (and the next question, if any, asked); `source`
    // is the button or flag that carried it, null for a map tap.
    void answered(const QString& state, fs::Answer kind, QObject* source);

private:
    void recordProgress(bool right);

    QPointer<GameScreen> m_screen;
    QuizHooks* m_hooks;
    QRandomGenerator m_rng;
    QString m_scoreLabel = QStringLiteral("0");
    QString m_currRound = QStringLiteral("0");
    QString m_allRound = QStringLiteral("0");
    QPointer<CameraFlight> m_flight;
    bool m_leaving = false;  // the back button was pressed; an advert may still be showing
};

}  // namespace fs
