/*
 * Hides the notification before showing it, so one already visible still goes through a visibility
 * change.
 */
#include "quiz/Announce.h"

#include <QQuickItem>

namespace fs::quiz {

void announce(QQuickItem* notification)
{
    if (!notification)
        return;
    notification->setVisible(false);
    notification->setVisible(true);
}

}  // namespace fs::quiz
