#pragma once
#include <QList>
#include <QPointer>

#include "quiz/GuessFlag.h"
#include "quiz/GuessItems.h"
#include "quiz/QuizScreen.h"

namespace fs {

// The four-flags quiz (`fourGuessState`): a state is named, and four candidate states on the
// map lead out by lines to their flags; the player taps the named state's flag. Taps reach the
// camera like any map tap and are answered by the flag hit test (ray2Dpoint); no state is ever
// picked. No flags are collected.
//
// FourGuessState.qml draws `lineModel` and `flagModel` in layers on the chrome's map
// (GuessLayer.qml): on the map's first repeat, where the hit test looks for them, and once more
// on the repeat to the right.
class FourGuessScreen : public fs::QuizScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* lineModel READ lineModel CONSTANT)
    Q_PROPERTY(QAbstractItemModel* flagModel READ flagModel CONSTANT)
    // Where the repeat to the right is drawn.
    Q_PROPERTY(qreal mapPeriod READ mapPeriod CONSTANT)
public:
    static constexpr qreal kMinTapSide = 44;  // screen units: small flags stay easy to hit
    static constexpr qreal kMinTapOpacity = 0.5;  // a flag takes taps from half its fade-in

    explicit FourGuessScreen(QQuickItem* parent = nullptr);

    qreal mapPeriod() const { return StateMapItem::kPeriod; }
    QAbstractItemModel* lineModel() const { return m_lines; }
    QAbstractItemModel* flagModel() const { return m_flags; }
    QList<QObject*> guessLines() const { return m_lines->items(); }
    QList<GuessFlag*> flags() const;

    // Places the candidates' lines and flags, by their slots, their flags grown where the map
    // is seen too small for them (guessBoxScale at the current zoom, unless given).
    void drawLinesToFlag(const QStringList& names, double boxScale = 0);
    // The map box the candidates' flags take once out in their slots, for a box scale.
    QRectF candidatesBox(const QStringList& names, double boxScale) const;
    // The flag hit test at the pointer; answers the first flag found.
    Q_INVOKABLE void ray2Dpoint();
    // The flag whose tap area lies under a point of the map view (screen units), or null.
    GuessFlag* flagAt(QPointF screenPoint) const;
    // Judges a tapped flag: it bounces, and the quiz judges its state.
    Q_INVOKABLE void checkFlag(fs::GuessFlag* flag);

    // ClickOnMapOp: flags only, no picking.
    void clickOnMap() override { ray2Dpoint(); }

    // QuizHooks
    void showQuestion(const QString& state) override;
    void paintRight(const QString& state, const QColor& green) override;
    void answerFeedback(QObject* source, Answer kind) override;
    void deckBuilt(const QStringList& shuffled) override { m_allNames = shuffled; }

    bool hasSideBar() const override { return false; }
    // States are never picked: the flags answer.
    bool needsColorIdImage() const override { return false; }
    // Answers are given on flags: pop-ups open over the state.
    QPoint actionPoint(const QString& state) const override { return stateOnScreen(state); }
    bool answersOnMap() const override { return false; }
    QString spokenQuestion(const QString& state) const override;
    QString spokenWrong(const QString& state) const override;
    // A pop-up leaves the state it names and the candidates' flags seen.
    QList<QRectF> hintKeepsSeen(const QString& hinted) const override;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void onMapReady() override;

private:
    // The opening question is framed with the states: its flags seen a finger wide and whole.
    void frameOpeningQuestion();
    double boxScaleAt(const QStringList& names, double zoom) const;

    QStringList m_allNames;
    QStringList m_candidates;  // the current question's
    GuessItems* m_lines;
    GuessItems* m_flags;
    bool m_resizeQueued = false;
};

}  // namespace fs
