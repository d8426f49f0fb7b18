#pragma once

class QQuickItem;

namespace fs {

// Makes a reader speak a notification element's name now. Readers ignore a changed name (and
// Qt's name-change event crashes some), but speak a notification each time it is shown.
void announce(QQuickItem* notification);

}  // namespace fs
