#include "core/Modes.h"

namespace fs {

const QuizMode* modeByKey(QStringView key)
{
    for (const QuizMode& m : kQuizModes)
        if (key == QLatin1String(m.key))
            return &m;
    return nullptr;
}

const QuizMode* modeByScreen(QStringView screen)
{
    for (const QuizMode& m : kQuizModes)
        if (screen == QLatin1String(m.screen))
            return &m;
    return nullptr;
}

}  // namespace fs
