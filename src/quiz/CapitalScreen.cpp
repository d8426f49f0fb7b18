#include "quiz/CapitalScreen.h"

#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/QuizSpeech.h"

#include <QCoreApplication>

namespace fs {

void CapitalScreen::showQuestion(const QString& state)
{
    if (const StateRecord* r = record(state))
        createNameLabel(r->cap, "cities");
}

QString CapitalScreen::spokenQuestion(const QString& state) const
{
    const StateRecord* r = record(state);
    return r ? quiz::askCapital(QCoreApplication::translate("cities", r->cap.toUtf8().constData())) : QString();
}

void CapitalScreen::paintRight(const QString& state, const QColor& green)
{
    // Before the flag flies: the icon grows in while the flag is on its way.
    capitalIcon(state);
    QuizScreen::paintRight(state, green);
}

}  // namespace fs
