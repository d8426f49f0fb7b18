#pragma once
#include <QString>

// What a screen reader says during a quiz, in the current language. The quiz keeps one focused
// status element whose name is this text; a change of that name is what a reader speaks.
namespace fs::quiz {

// The verdict on one answer: "Right." or the mode's words for the wrong state.
QString spokenRight();
// The state the player answered with, where the map was tapped or a typed name picked it.
QString spokenWrongHit(const QString& state);
// ... where a button offered the state's name.
QString spokenWrongName(const QString& state);
// ... where a flag of the state was chosen.
QString spokenWrongFlag(const QString& state);

// The question of each kind of mode (texts already translated).
QString askState(const QString& state);
QString askCapital(const QString& capital);
QString askFlag(const QString& flagDescription);
QString askPulse(const QString& clue);
QString askFourFlags(const QString& state);

// "3 of 25, 100 %": states found of the game's questions and the percentage of right answers.
QString spokenScore(int found, int total, int percent);

// The status on opening: the question, then how many questions the game has.
QString spokenOpening(const QString& question, int total);
// The status after an answer: its verdict, the score, then the next question, or the end of
// the game when there is none.
QString spokenAfterAnswer(const QString& verdict, int found, int total, int percent, const QString& nextQuestion);

}  // namespace fs::quiz
