#pragma once
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace fs {

// Tells an overlay about presses outside its box, before any view element sees them. The press
// is not consumed: it goes on to whatever lies under it (a map tap that closes the drop menu
// still reaches the camera).
//
//   OutsidePress { box: panel; enabled: menu.enableClose; onPressed: menu.close() }
class OutsidePress : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* box READ box WRITE setBox NOTIFY boxChanged)
    Q_PROPERTY(bool enabled MEMBER m_enabled NOTIFY enabledChanged)
public:
    explicit OutsidePress(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* box() const { return m_box; }
    void setBox(QQuickItem* box);

    // Whether a press at a window point (scene coordinates) lies outside the box.
    bool isOutside(QPointF scenePos) const;

signals:
    void boxChanged();
    void enabledChanged();
    void pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* w);

    QPointer<QQuickItem> m_box;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConn;
    bool m_enabled = true;
};

}  // namespace fs
