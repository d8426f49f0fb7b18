import QtQuick
import FiftyStates

// A small pill button of the main menu: a press layer takes a light grey ripple (0.25 s), the
// button ignores presses until the effect is removed at 0.45 s, and `activated` fires
// actDelayMs after the press.
Item {
    id: simple
    property alias text: title.text
    property alias fontSize: title.font.pixelSize
    property int actDelayMs: 250
    // Drawn as on a phone, grown by `unit` (ScreenLayout.scale): the caption keeps its room from
    // the pill's round ends at every size.
    property real unit: 1
    readonly property real padding: Math.round(16 * unit)
    readonly property bool busy: lock.locked
    signal activated()

    function press(x, y) {
        if (!lock.take())
            return
        pressLayer.start(x, y, 250, -1, 450)
        act.start(actDelayMs)
    }

    implicitWidth: title.implicitWidth + 2 * padding
    implicitHeight: 44  // the smallest tap target

    Rectangle {
        id: face
        anchors.fill: parent
        radius: height / 2
        color: "#fdfbf6"
        border.color: "#d5e4e8"
    }
    RippleItem {
        id: pressLayer
        anchors.fill: parent
        cornerRadius: face.radius
        color: "#ebebeb"
        onRemoved: lock.release()
    }
    Text {
        id: title
        anchors.centerIn: parent
        width: Math.min(implicitWidth, simple.width - 2 * simple.padding)
        elide: Text.ElideRight
        font.pixelSize: TypeScale.caption
        font.bold: true
        color: "#2f4f5f"
    }
    TapArea {
        objectName: "mainButton"
        anchors.fill: parent
        enabled: !simple.busy
        focusRadius: height / 2
        accessibleName: title.text
        onTapped: function(x, y) { simple.press(x, y) }
    }
    PressLock { id: lock }
    Delay { id: act; onTriggered: simple.activated() }
}
