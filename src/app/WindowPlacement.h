#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>

class QWindow;

namespace fs {

// A desktop window keeps the size and position the player gave it, between runs too. They are
// kept in the platform's settings store (QSettings), apart from the game's encrypted file: they
// belong to this machine's screens, not to the player's progress. A first start (nothing
// stored) gives the window the phone shape of the orientation setting instead. Either way the
// window ends up on a screen. Phones and tablets run full screen and store nothing.
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    // Places the window; call before it is shown.
    WindowPlacement(QWindow* window, int orientation, QObject* parent = nullptr);
    // Stores the last placement.
    ~WindowPlacement() override;

    // The stored placement, empty when there is none or it is unusable.
    static QRect stored();
    void store() const;

private:
    void track();

    QPointer<QWindow> m_window;
    QRect m_normal;  // the last geometry outside maximised and full-screen states
    bool m_maximized = false;
};

}  // namespace fs
