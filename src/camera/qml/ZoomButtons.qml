import QtQuick
import FiftyStates
import FiftyStates.Camera

// The optional zoom-in / zoom-out pair. The screen shows it by the "zoomBut" setting and gives
// it the map's CameraInput; each press zooms about the centre of the map area for 0.3 s.
// Plain items, not Qt Quick Controls: the map screens load no controls library for two buttons.
Item {
    id: root
    property CameraInput input
    readonly property alias controller: ctl
    // false: a press only emits its signal, and the screen zooms its own way (in single steps).
    property bool series: true
    signal zoomInPressed()
    signal zoomOutPressed()
    function press(inward) {
        if (root.series)
            inward ? ctl.zoomIn() : ctl.zoomOut()
        inward ? root.zoomInPressed() : root.zoomOutPressed()
    }
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ZoomButtonsController {
        id: ctl
        input: root.input
    }

    // Acts as it is pressed, as the zoom starts under the finger; takes no keyboard focus.
    component ZoomButton: Item {
        id: zoomButton
        property alias text: label.text
        readonly property alias down: area.pressed
        signal pressed()
        width: 64
        height: 64
        Accessible.role: Accessible.Button
        Accessible.onPressAction: zoomButton.pressed()
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: zoomButton.down ? "#d8e6ea" : "#ffffff"
            opacity: 0.9
            border.color: "#5a7f8c"
            border.width: 2
        }
        Text {
            id: label
            anchors.fill: parent
            font.pixelSize: 34
            font.bold: true
            color: "#2d4a55"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onPressed: zoomButton.pressed()
        }
    }

    Column {
        id: column
        spacing: 12
        ZoomButton {
            objectName: "zoomInButton"
            text: "+"
            Accessible.name: qsTr("Zoom in")
            onPressed: root.press(true)
        }
        ZoomButton {
            objectName: "zoomOutButton"
            text: "\u2212"
            Accessible.name: qsTr("Zoom out")
            onPressed: root.press(false)
        }
    }
}
