#include "quiz/CapitalQuiz.h"

namespace fs {

void CapitalQuiz::showQuestion(const QString& state)
{
    if (const StateRecord* r = record(state))
        createNameLabel(r->cap, "cities");
}

void CapitalQuiz::paintRight(const QString& state, const QColor& green)
{
    // Before the flag flies, so the icon grows in while the flag is on its way.
    capitalIcon(state);
    QuizScreen::paintRight(state, green);
}

}  // namespace fs
