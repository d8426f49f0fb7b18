/*
 * Runs callbacks after a delay, after a drawn frame or on the next event loop pass, and keeps the
 * pointer to the current screen. The script overloads wrap their callback and join the C++ ones,
 * where the context object, by default the screen, decides whether the callback may still run.
 */
#include "core/GameScreen.h"

#include "core/WaitAnimation.h"

#include <QPointer>
#include <QQuickWindow>

namespace fs {
namespace {
QPointer<GameScreen> g_current;

std::function<void()> jsCall(const QJSValue& cb)
{
    return [cb]() mutable {
        if (cb.isCallable())
            cb.call();
    };
}
}  // namespace

GameScreen::GameScreen(QQuickItem* parent) : QQuickItem(parent), m_tags(this) {}

GameScreen::~GameScreen()
{
    // Emptied here because the QPointer itself clears only in the QObject destructor, later than
    // this. A newer current screen is left alone.
    if (g_current == this)
        g_current = nullptr;
}

void GameScreen::setBackControl(QQuickItem* c)
{
    if (m_backControl == c)
        return;
    m_backControl = c;
    emit backControlChanged();
}

QObject* GameScreen::after(int ms, std::function<void()> fn, QObject* context)
{
    auto* wait = new WaitAnimation(ms, this);
    QObject* ctx = context ? context : this;
    connect(wait, &QAbstractAnimation::finished, ctx, [wait, fn = std::move(fn)] {
        // Requested before fn runs, since fn may destroy the screen and this wait with it.
        wait->deleteLater();
        fn();
    });
    wait->start();
    return wait;
}

QObject* GameScreen::after(int ms, const QJSValue& callback)
{
    return after(ms, jsCall(callback));
}

void GameScreen::afterFrame(std::function<void()> fn, QObject* context)
{
    QQuickWindow* w = window();
    if (!w) {
        deferred(std::move(fn), context);
        return;
    }
    // Shared because the lambda needs its own connection, which exists only once connect()
    // returns.
    auto conn = std::make_shared<QMetaObject::Connection>();
    *conn = connect(w, &QQuickWindow::frameSwapped, context ? context : this, [conn, fn = std::move(fn)] {
        QObject::disconnect(*conn);
        fn();
    }, Qt::QueuedConnection);  // frameSwapped may come from the render thread
    // An idle scene draws no frame by itself, so one is requested.
    w->update();
}

void GameScreen::afterFrame(const QJSValue& callback)
{
    afterFrame(jsCall(callback));
}

void GameScreen::deferred(std::function<void()> fn, QObject* context)
{
    QMetaObject::invokeMethod(context ? context : this, std::move(fn), Qt::QueuedConnection);
}

void GameScreen::deferred(const QJSValue& callback)
{
    deferred(jsCall(callback));
}

GameScreen* GameScreen::current()
{
    return g_current.data();
}

void GameScreen::setCurrent(GameScreen* s)
{
    g_current = s;
}

}  // namespace fs
