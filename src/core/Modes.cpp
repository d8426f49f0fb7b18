/*
 * Looks up rows of kQuizModes by key, screen or screen name; the returned pointers lead into that
 * static table, so nobody frees them, and no match gives null.
 */
#include "core/Modes.h"

namespace fs {

const QuizMode* modeByKey(QStringView key)
{
    for (const QuizMode& m : kQuizModes)
        if (key == QLatin1String(m.key))
            return &m;
    return nullptr;
}

const QuizMode* modeByScreen(Screen screen)
{
    for (const QuizMode& m : kQuizModes)
        if (m.screen == screen)
            return &m;
    return nullptr;
}

const QuizMode* modeByScreen(QStringView screenName)
{
    const std::optional<Screen> s = fs::screenNamed(screenName);
    return s ? modeByScreen(*s) : nullptr;
}

}  // namespace fs
