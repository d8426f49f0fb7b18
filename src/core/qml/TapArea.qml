import QtQuick
import FiftyStates

// The input surface of every control. A tap or click, Enter or Space while it has keyboard
// focus, and a screen reader's press action all arrive as `tapped`, so a keyboard or screen
// reader player does exactly what a touch does. A ring shows while it has keyboard focus and
// the player is using the keyboard.
MouseArea {
    id: area

    signal tapped(real x, real y)
    property string accessibleName
    property int accessibleRole: Accessible.Button
    property real focusRadius: 12

    // Kept while it holds the focus: Qt refuses (with a warning) to drop it from the tab chain
    // then, and takes the focus away itself once the area is hidden or disabled.
    activeFocusOnTab: (enabled && visible) || activeFocus
    cursorShape: Device.controlCursor
    onClicked: function(mouse) { area.tapped(mouse.x, mouse.y) }
    Keys.onPressed: function(event) {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return
        event.accepted = true
        if (!event.isAutoRepeat)
            area.tapped(area.width / 2, area.height / 2)
    }

    Accessible.role: accessibleRole
    Accessible.name: accessibleName
    Accessible.focusable: true
    Accessible.onPressAction: if (area.enabled) area.tapped(area.width / 2, area.height / 2)

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        // Rounded only while it shows: a hidden item's rounded corners are still painted for
        // the frame, once per control on every screen.
        radius: visible ? area.focusRadius + 3 : 0
        color: "transparent"
        border.width: 3
        border.color: "#1565c0"
        visible: area.activeFocus && Device.keyboardInUse
        z: 1000
    }
}
