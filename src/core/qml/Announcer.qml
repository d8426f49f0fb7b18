import QtQuick

// A hidden notification of `text`: a reader speaks it each time fs::announce() shows it anew
// (readers do not speak a changed name, whatever has the focus).
Item {
    property string text
    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.Notification
    Accessible.name: text
}
