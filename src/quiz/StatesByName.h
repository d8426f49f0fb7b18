#pragma once
#include "quiz/QuizScreen.h"

namespace fs {

// States by name: the question line names a state and the player taps it on the map. Every
// other rule is the quiz screen's default.
class StatesByNameScreen : public fs::QuizScreen
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit StatesByNameScreen(QQuickItem* parent = nullptr) : QuizScreen("stateName", parent) {}

    void showQuestion(const QString& state) override { createNameLabel(state, "states"); }
    bool questionNamesState() const override { return true; }
};

}  // namespace fs
