#pragma once
#include "core/MissedState.h"

namespace fs::quiz {

// Wrong answers per asked state over one level, in the order the states were asked.
class MissLog
{
public:
    // A new question about `state`; later wrong answers count against it.
    void asked(const QString& state) { m_asked.append({state, 0}); }
    // A wrong answer to the current question (none asked yet: nothing to count).
    void wrong()
    {
        if (!m_asked.isEmpty())
            m_asked.last().misses += 1;
    }
    // The asked states that took one wrong answer or more, in the order asked.
    MissedStates missed() const
    {
        MissedStates out;
        for (const MissedState& m : m_asked)
            if (m.misses > 0)
                out.append(m);
        return out;
    }

private:
    MissedStates m_asked;
};

}  // namespace fs::quiz
