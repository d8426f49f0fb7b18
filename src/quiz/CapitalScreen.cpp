#include "quiz/CapitalScreen.h"

#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"

namespace fs {

void CapitalScreen::showQuestion(const QString& state)
{
    if (const StateRecord* r = record(state))
        createNameLabel(r->cap, "cities");
}

void CapitalScreen::paintRight(const QString& state, const QColor& green)
{
    // Before the flag flies: the icon grows in while the flag is on its way.
    capitalIcon(state);
    QuizScreen::paintRight(state, green);
}

}  // namespace fs
