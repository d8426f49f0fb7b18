#pragma once
#include <QList>
#include <QPointer>

#include "quiz/AnswerRules.h"
#include "quiz/QuizScreen.h"

namespace fs {
class AnswerButton;

// The six-states quiz (`sixState`): the camera flies to the asked state, which pulses orange,
// and six answer buttons offer its name among five others. Map taps pick but answer nothing.
//
// SixState.qml puts the six AnswerButtons into the chrome's answer area; in their order they
// are the buttons, tagged `buttonList`. It lays them out by `gridColumns`, `gridYOffset` and
// `minButtonHeight`, which follow the window's shape.
class SixStateScreen : public fs::QuizScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int gridColumns READ gridColumns NOTIFY gridChanged)
    Q_PROPERTY(int gridYOffset READ gridYOffset NOTIFY gridChanged)
    Q_PROPERTY(int minButtonHeight READ minButtonHeight NOTIFY gridChanged)
public:
    static constexpr int kChoices = 6;

    explicit SixStateScreen(QQuickItem* parent = nullptr);

    bool hasQuestionLine() const override { return false; }
    bool hasAnswerButtons() const override { return true; }

    int gridColumns() const { return m_layout.columns; }
    int gridYOffset() const { return m_layout.yOffset; }
    int minButtonHeight() const { return m_layout.minButtonHeight; }
    QList<AnswerButton*> buttons() const;

    // Labels and wires the buttons for this question's names, fitting their captions at the
    // end of the frame.
    void createGuessTable(const QStringList& names);
    // Each caption at the size its line count asks for (at the end of a frame, once laid out).
    void fitCaptions();
    // The asked state's looping orange pulse.
    void colorCurrentCountry();
    // The camera flight that shows the state above the middle of the screen, above the buttons.
    void flyToState(const QString& state);
    // Regroups the buttons for the window's shape.
    void layoutAnswerGrid();

    // QuizHooks
    void showQuestion(const QString& state) override;
    void answerFeedback(QObject* source, Answer kind) override;
    void deckBuilt(const QStringList& shuffled) override { m_allNames = shuffled; }

    // The answer was given on a button: flags and pop-ups start where the state is seen.
    QPoint actionPoint(const QString& state) const override { return stateOnScreen(state); }
    bool answersOnMap() const override { return false; }
    // The reader hears where the pulsing state lies; a wrong button says its verdict itself.
    QString spokenQuestion(const QString& state) const override;
    QString spokenWrong(const QString& state) const override;
    // A pop-up leaves both the state it names and the asked state's pulse seen.
    QList<QRectF> hintKeepsSeen(const QString& hinted) const override;

signals:
    void gridChanged();

protected:
    void onMapReady() override;
    void stateClicked(const QString&) override {}
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QStringList m_allNames;
    QList<QMetaObject::Connection> m_wires;
    quiz::AnswerGrid m_layout;
    bool m_layoutQueued = false;
};

}  // namespace fs
