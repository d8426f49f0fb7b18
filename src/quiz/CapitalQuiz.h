#pragma once
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/QuizScreen.h"

namespace fs {

// The capital quiz: a state capital is asked, the player taps its state. A right answer marks
// the capital on the map with the capital icon, which replaces the one before it.
class CapitalQuiz : public QuizScreen
{
    Q_OBJECT
    QML_ELEMENT
public:
    using QuizScreen::QuizScreen;

    void showQuestion(const QString& state) override;
    void paintRight(const QString& state, const QColor& green) override;
};

}  // namespace fs
