/*
 * Watches the application's events to tell whether a key or a pointer was pressed last, and
 * reports a locale name that tests can replace.
 */
#include "core/Device.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace fs {
namespace {
QString g_localeOverride;
}

Device::Device(QObject* parent) : QObject(parent)
{
    // A filter on the application object sees events before their receivers do, whichever item has
    // the focus.
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool Device::eventFilter(QObject* watched, QEvent* event)
{
    bool keyboard = m_keyboardInUse;
    switch (event->type()) {
    case QEvent::KeyPress:
        keyboard = true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        keyboard = false;
        break;
    default:
        break;
    }
    // One press can pass here more than once on its way to an item, so only a real change is
    // signalled.
    if (keyboard != m_keyboardInUse) {
        m_keyboardInUse = keyboard;
        emit keyboardInUseChanged();
    }
    return QObject::eventFilter(watched, event);
}

QString Device::locale()
{
    return g_localeOverride.isEmpty() ? QLocale::system().name() : g_localeOverride;
}

void Device::setLocaleForTest(const QString& name)
{
    g_localeOverride = name;
}

}  // namespace fs
