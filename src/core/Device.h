#pragma once
#include <QObject>
#include <QQmlEngine>

namespace fs {

// Small platform services.
class Device : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The pointer's shape over a control, for MouseArea.cursorShape. A number from here because
    // this Qt's QML compiler cannot type that property: the name Qt.PointingHandCursor would be
    // looked up as the screen is built, in a table of every Qt enumeration that the first lookup
    // builds (a millisecond of the first screen).
    Q_PROPERTY(int controlCursor READ controlCursor CONSTANT)
    // True from a key press until the next touch or click: focus rings show only to a player
    // who moves by keyboard, not on the control a screen opens with under a finger.
    Q_PROPERTY(bool keyboardInUse READ keyboardInUse NOTIFY keyboardInUseChanged)
public:
    explicit Device(QObject* parent = nullptr);

    int controlCursor() const { return Qt::PointingHandCursor; }
    bool keyboardInUse() const { return m_keyboardInUse; }

    // The device locale as the platform reports it, language and region ("de_DE").
    Q_INVOKABLE static QString locale();
    // Tests pretend to be a device elsewhere; an empty text restores the platform's answer.
    static void setLocaleForTest(const QString& name);

signals:
    void keyboardInUseChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_keyboardInUse = false;
};

}  // namespace fs
