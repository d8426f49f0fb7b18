#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

#include "quiz/TypeAhead.h"

class QQuickWindow;

namespace fs {
class MapScreen;

// Answers from the keyboard or a screen reader on a quiz map: letters typed anywhere on the
// screen spell the start of a state's name, the state they name is pointed at on the map, and
// Enter picks it exactly as a tap on it would. Backspace edits what was typed and Escape drops
// it; with nothing typed, Space, Enter and Escape keep their usual meaning (press the focused
// control, back).
class TypeToPick : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the quiz screen")
    Q_PROPERTY(QString typed READ typed NOTIFY changed)
    Q_PROPERTY(QString matchShown READ matchShown NOTIFY changed)

public:
    explicit TypeToPick(MapScreen* screen);
    ~TypeToPick() override;

    QString typed() const { return m_ahead.typed(); }
    QString matchShown() const { return m_ahead.matchShown(); }

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    bool takesKeys() const;
    void edit(const std::function<void()>& change);

    MapScreen* m_screen;
    QPointer<QQuickWindow> m_window;
    TypeAhead m_ahead;
};

}  // namespace fs
