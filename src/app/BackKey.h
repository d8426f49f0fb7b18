#pragma once
#include <QObject>

class QQuickItem;

namespace fs {
class GameScreen;

// The platform back key: Escape on a desktop, Back on Android. It does what a press on the
// current screen's back control does, through the control's accessible press action (which
// every control offers and which does exactly what a tap does). The key reaches it only when
// nothing with focus took it first (an interstitial closes itself, a text field keeps its own
// keys). It is always taken, so Android never closes the game behind the player's back.
class BackKey : public QObject
{
    Q_OBJECT
public:
    // Watches the window's root item: keys no item took rise to it.
    explicit BackKey(QQuickItem* windowRoot, QObject* parent = nullptr);

    // The control the key presses on a screen, or null.
    static QQuickItem* controlOf(GameScreen* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace fs
