/*
 * Hides the item, then shows it, so a visible one is shown anew.
 */
#include "core/Announce.h"

#include <QQuickItem>

namespace fs {

void announce(QQuickItem* notification)
{
    if (!notification)
        return;
    notification->setVisible(false);
    notification->setVisible(true);
}

}  // namespace fs
