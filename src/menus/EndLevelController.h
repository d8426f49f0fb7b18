#pragma once
#include <QObject>
#include <QPointer>
#include <optional>
#include <QQmlEngine>

#include "core/LevelResult.h"
#include "menus/ReviewList.h"

namespace fs {
class InterAdHandOver;

// What the end-of-level screen shows and where its buttons lead: the LevelResult the quiz
// handed to the screen (see GameScreen::handedOver).
//
//   EndLevelController { id: result; handOver: showInterAd }
//   Text { text: qsTranslate("ui", result.titleKey) }  ...  result.tryAgain()
class EndLevelController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(QString scoreText READ scoreText CONSTANT)
    Q_PROPERTY(int score READ score CONSTANT)
    Q_PROPERTY(QString timeText READ timeText CONSTANT)
    Q_PROPERTY(bool newBest READ newBest CONSTANT)
    // The whole result as a screen reader says it on arrival: mode, difficulty, score, time and
    // the new best when it is one.
    Q_PROPERTY(QString spoken READ spoken CONSTANT)
    // The level was a practice round (it stored no best).
    Q_PROPERTY(bool practice READ practice CONSTANT)
    // The states it asked that took wrong answers, in the order asked.
    Q_PROPERTY(fs::ReviewList* review READ review CONSTANT)
    Q_PROPERTY(fs::InterAdHandOver* handOver MEMBER m_handOver)
    Q_MOC_INCLUDE("ads/InterAdHandOver.h")
public:
    explicit EndLevelController(QObject* parent = nullptr);

    // The result shown; read from the screen on first use (the screen has it before its views
    // are bound).
    const LevelResult& result() const;
    QString titleKey() const { return result().title; }
    QString scoreText() const;  // "85 %"
    int score() const;          // 85
    // "85 %" of any whole percentage: the score line while the score counts up to its value.
    Q_INVOKABLE static QString percentText(int value);
    QString timeText() const;   // "1:01.2"
    bool newBest() const { return result().newBest; }
    QString spoken() const;
    bool practice() const { return result().practice; }
    ReviewList* review() const;

    // The two ways on, each through the hand-over: the quiz that just ended afresh (the main
    // menu's level and difficulty are still set), or the main menu.
    Q_INVOKABLE void tryAgain() const;
    Q_INVOKABLE void back() const;
    // The quiz that just ended as a practice round of the reviewed states, through the hand-over.
    Q_INVOKABLE void practise() const;

private:
    void leaveTo(Screen next) const;

    mutable std::optional<LevelResult> m_result;
    mutable QPointer<ReviewList> m_review;
    QPointer<InterAdHandOver> m_handOver;
};

}  // namespace fs
