#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QQmlEngine>

class QQuickItem;
class QQuickWindow;

namespace fs {
class MapScreen;

// The keyboard's map cursor, for quizzes whose question names the state (typing the name would
// give the answer away): the arrow keys move a focus outline from state to state in their
// direction, and Enter, Space or the accessibility press answer with that state exactly as a tap
// on it would. The cursor's item (set from QML) takes the keyboard focus while the cursor moves
// and carries the state's name for a screen reader. Panning and zooming keep keys of their own.
class MapCursor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the quiz screen")
    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    // The state's outline in map units, on the copy of the map nearest the view.
    Q_PROPERTY(QList<QPointF> outline READ outline NOTIFY changed)
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    // A hidden notification named after the cursor's state, shown anew at every move: a reader
    // does not speak a new name of the element that keeps the focus, but speaks a notification.
    Q_PROPERTY(QQuickItem* announcer READ announcer WRITE setAnnouncer NOTIFY itemChanged)

public:
    explicit MapCursor(MapScreen* screen);
    ~MapCursor() override;

    QString state() const { return m_state; }
    QString name() const;
    QList<QPointF> outline() const { return m_outline; }
    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    QQuickItem* announcer() const { return m_announcer; }
    void setAnnouncer(QQuickItem* item);

    // Moves to the neighbouring state in a direction; the first move starts at the state
    // nearest the middle of the view.
    Q_INVOKABLE void step(int dx, int dy);
    // Puts the cursor on a state (none: "").
    Q_INVOKABLE void setState(const QString& state);
    // Answers with the state under the cursor, as a tap on it would.
    Q_INVOKABLE void answer();

signals:
    void changed();
    void itemChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);
    bool takesArrows() const;
    bool takesEnter() const;
    QString stateNearViewCentre() const;
    void keepInView();

    MapScreen* m_screen;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_announcer;
    QString m_state;
    QList<QPointF> m_outline;
};

}  // namespace fs
