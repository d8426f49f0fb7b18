#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
class QQuickWindow;

namespace fs {

// Keeps the keyboard inside an overlay while it is up: when active it moves the focus into
// `area` (to `initial`, or the first control there), Tab and Shift+Tab go round the controls of
// the area only, Escape asks the overlay to close (`escapePressed`), and with `arrowKeys` the
// arrows step through the controls as Tab does. When it ends (inactive or gone with its
// overlay) the focus goes back to where it was before, if that control is still shown.
//
//   FocusTrap { area: menu; onEscapePressed: menu.close() }
class FocusTrap : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea NOTIFY changed)
    Q_PROPERTY(QQuickItem* initial MEMBER m_initial NOTIFY changed)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed)
    Q_PROPERTY(bool arrowKeys MEMBER m_arrows NOTIFY changed)
public:
    explicit FocusTrap(QObject* parent = nullptr);
    ~FocusTrap() override;

    QQuickItem* area() const { return m_area; }
    void setArea(QQuickItem* a);
    bool active() const { return m_active; }
    void setActive(bool a);

    // The control after (or before) `from` in the tab order among those of `area`, wrapping
    // round; null when the area has none.
    static QQuickItem* stepWithin(QQuickItem* area, QQuickItem* from, bool forward);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();
    void escapePressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void engage();
    void release();
    void watch(QQuickWindow* w);
    bool takes(const QKeyEvent* key) const;

    QPointer<QQuickItem> m_area, m_initial, m_return;
    QPointer<QQuickWindow> m_window;
    bool m_active = true, m_arrows = false, m_complete = false, m_engaged = false;
};

}  // namespace fs
