/*
 * Restores a desktop window's last geometry, or gives it a first one, then follows the window's
 * position, size and state signals and writes the result to QSettings on destruction. In between,
 * track() only updates m_normal and m_maximized in memory. The object has to be destroyed before
 * its window: once the QPointer is null, the destructor stores nothing. Where kDesktop is false,
 * just the orientation is applied and no signal is connected.
 */
#include "app/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include "ads/Platform.h"

namespace fs {
namespace {
const QString kGeometry = QStringLiteral("window/geometry");
const QString kMaximized = QStringLiteral("window/maximized");

constexpr bool kDesktop =
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    false;
#else
    true;
#endif
}  // namespace

WindowPlacement::WindowPlacement(QWindow* window, int orientation, QObject* parent) : QObject(parent), m_window(window)
{
    if (!window)
        return;
    const QRect saved = kDesktop ? stored() : QRect();
    if (saved.isEmpty()) {
        platform::applyOrientation(window, orientation);
        if (kDesktop && window->screen()) {
            // Centred on the screen, shrunk if the screen is lower than a phone held upright.
            const QRect area = window->screen()->availableGeometry();
            QRect r(QPoint(), window->size());
            r.moveCenter(area.center());
            window->setGeometry(platform::keptInside(r, area));
        }
    } else {
        window->setGeometry(saved);
        platform::keepOnScreen(window);  // the screen it was on may be gone or smaller
        if (QSettings().value(kMaximized).toBool())
            window->setWindowStates(Qt::WindowMaximized);
    }
    if (!kDesktop)
        return;
    // Read here because the signals are connected below, so the changes made above never reach
    // track().
    m_normal = window->geometry();
    connect(window, &QWindow::xChanged, this, &WindowPlacement::track);
    connect(window, &QWindow::yChanged, this, &WindowPlacement::track);
    connect(window, &QWindow::widthChanged, this, &WindowPlacement::track);
    connect(window, &QWindow::heightChanged, this, &WindowPlacement::track);
    connect(window, &QWindow::windowStateChanged, this, &WindowPlacement::track);
}

WindowPlacement::~WindowPlacement()
{
    if (kDesktop && m_window)
        store();
}

void WindowPlacement::track()
{
    if (!m_window)
        return;
    const Qt::WindowStates st = m_window->windowStates();
    m_maximized = st & Qt::WindowMaximized;
    // The stored rectangle stays the un-maximised one, so a game closed maximised still has a
    // normal size to return to next time.
    if (!(st & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        m_normal = m_window->geometry();
}

QRect WindowPlacement::stored()
{
    const QRect r = QSettings().value(kGeometry).toRect();
    // A missing value reads as a null rectangle and fails this test too; 99 by 600 is refused, 100
    // by 100 is kept.
    return r.width() >= 100 && r.height() >= 100 ? r : QRect();
}

void WindowPlacement::store() const
{
    if (m_normal.isEmpty())
        return;
    QSettings s;
    s.setValue(kGeometry, m_normal);
    s.setValue(kMaximized, m_maximized);
}

}  // namespace fs
