/*
 * Composes the sentences a screen reader speaks in the quiz: verdicts, questions, score and
 * progress. Each is a translated pattern whose numbered places are filled in, so a translation may
 * reorder them. The opening and after-answer texts join such pieces with spaces.
 */
#include "quiz/QuizSpeech.h"

#include <QCoreApplication>

namespace fs::quiz {
namespace {
// Looks the text up in the "speech" context; one without a translation comes back unchanged.
QString tr(const char* text)
{
    return QCoreApplication::translate("speech", text);
}
// State names have their own context, "states", the default one for the question label too.
QString stateName(const QString& state)
{
    return QCoreApplication::translate("states", state.toUtf8().constData());
}
}  // namespace

QString spokenRight()
{
    return tr("Right.");
}

QString spokenWrongHit(const QString& state)
{
    return tr("Wrong: that is %1.").arg(stateName(state));
}

QString spokenWrongName(const QString& state)
{
    return tr("Wrong: it is not %1.").arg(stateName(state));
}

QString spokenWrongFlag(const QString& state)
{
    return tr("Wrong: that is the flag of %1.").arg(stateName(state));
}

QString askState(const QString& state)
{
    return tr("Find %1.").arg(stateName(state));
}

QString askCapital(const QString& capital)
{
    return tr("Find the state whose capital is %1.").arg(capital);
}

QString askFlag(const QString& flagDescription)
{
    return tr("Find the state with this flag: %1").arg(flagDescription);
}

QString askPulse(const QString& clue)
{
    return tr("Which state flashes orange on the map? %1").arg(clue);
}

QString askFourFlags(const QString& state)
{
    return tr("Which of the four flags on the map is the flag of %1?").arg(stateName(state));
}

QString spokenScore(int found, int total, int percent)
{
    // Each arg() fills the lowest number left, so 3, 25 and 60 give "3 of 25, 60 %".
    return tr("%1 of %2, %3 %").arg(found).arg(total).arg(percent);
}

QString spokenOpening(const QString& question, int total)
{
    return question + QLatin1Char(' ') + tr("%1 of %2.").arg(0).arg(total);
}

QString spokenAfterAnswer(const QString& verdict, int found, int total, int percent, const QString& nextQuestion)
{
    // An empty next question means the game has ended.
    const QString next = nextQuestion.isEmpty() ? tr("The game is over.") : nextQuestion;
    return verdict + QLatin1Char(' ') + spokenScore(found, total, percent) + QStringLiteral(". ") + next;
}

}  // namespace fs::quiz
