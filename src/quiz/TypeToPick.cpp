/*
 * Filters the key presses of the window that holds the map screen, so typing works wherever the
 * focus is on that screen. eventFilter() decides whether a key belongs to the typed word; edit()
 * is the one path that changes the word, moves the pointer on the map and signals the change. A
 * key it does not use goes on to the focused item.
 */
#include "quiz/TypeToPick.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

#include "camera/MapScreen.h"

namespace fs {

TypeToPick::TypeToPick(MapScreen* screen) : QObject(screen), m_screen(screen)
{
    connect(screen, &QQuickItem::windowChanged, this, &TypeToPick::watch);
    // The signal reports only later changes, so a window the screen already has is taken here.
    watch(screen->window());
}

TypeToPick::~TypeToPick()
{
    // A QPointer turns null when its window is destroyed, so a window that went first is skipped.
    if (m_window)
        m_window->removeEventFilter(this);
}

void TypeToPick::watch(QQuickWindow* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

// Keys are ours while the screen shows and no text field or overlay of another screen has
// the keyboard.
bool TypeToPick::takesKeys() const
{
    if (!m_screen->isVisible() || !m_window)
        return false;
    QQuickItem* focus = m_window->activeFocusItem();
    if (!focus || focus == m_window->contentItem())
        return true;
    if (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"))
        return false;
    return focus == m_screen || m_screen->isAncestorOf(focus);
}

void TypeToPick::edit(const std::function<void()>& change)
{
    if (m_ahead.typed().isEmpty()) {
        // The names as shown now: the language may have changed since the last word.
        QVector<TypeAhead::Entry> entries;
        for (const StateRecord& r : m_screen->states().txtJson())
            entries.append({r.name, QCoreApplication::translate("states", r.name.toUtf8().constData())});
        m_ahead.setEntries(std::move(entries), QLocale());
    }
    // A copy, because match() returns a reference to the text that change() rewrites.
    const QString before = m_ahead.match();
    change();
    // The map hears only of a different match, or of an empty one when the match is lost.
    if (m_ahead.match() != before)
        m_screen->namedPointer(m_ahead.match());
    emit changed();
}

bool TypeToPick::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || event->type() != QEvent::KeyPress || !takesKeys())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool typing = !m_ahead.typed().isEmpty();
    // Shift is not counted, so capitals can be typed.
    const Qt::KeyboardModifiers chords = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (key->key()) {
    case Qt::Key_Backspace:
        if (typing)
            edit([this] { m_ahead.backspace(); });
        return typing;
    case Qt::Key_Escape:
        if (typing)
            edit([this] { m_ahead.clear(); });
        return typing;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!typing)
            return false;
        // The name is copied before clear() empties the match. With no match, Enter is still
        // consumed and the typed text stays.
        if (const QString state = m_ahead.match(); !state.isEmpty()) {
            edit([this] { m_ahead.clear(); });
            m_screen->pickState(state);
        }
        return true;
    default:
        break;
    }
    const QString text = key->text();
    // A word must begin with a letter; spaces and digits count only after that, as in "new york".
    if (chords || text.isEmpty() || (!typing && !text.front().isLetter()))
        return false;
    if (!text.front().isLetterOrNumber() && !text.front().isSpace() && !text.front().isPunct())
        return false;
    edit([this, text] { m_ahead.type(text); });
    return true;
}

}  // namespace fs
