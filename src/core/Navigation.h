#pragma once
#include <QVariant>

#include "core/Screens.h"

class QQuickItem;

namespace fs {

// Opening screens. The app's screen switcher implements it; every layer below the app opens
// the next screen through here, never through the switcher itself.
class Navigation
{
public:
    virtual ~Navigation() = default;
    // Queued: the switch happens once control is back in the event loop, so a screen may ask
    // to be replaced from inside its own handlers. `handed` reaches the new screen as its
    // handedOver() (a finished game's LevelResult for the end screen).
    virtual void open(Screen screen, const QVariant& handed = {}) = 0;
    // The item screens live in (overlays that outlive a screen go beside it); null before start.
    virtual QQuickItem* host() const = 0;

    // The one navigation of the run, or null (unit tests without a window).
    static Navigation* instance();
    static void setInstance(Navigation* n);
};

// Opens a screen through the run's navigation; does nothing without one.
void openScreen(Screen screen, const QVariant& handed = {});

}  // namespace fs
