import QtQuick
import QtQuick.Controls
import FiftyStates

// The optional zoom-in / zoom-out pair. The screen shows it by the "zoomBut" setting and gives
// it the map's CameraInput; each press zooms about the centre of the map area for 0.3 s.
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

    component ZoomButton: RoundButton {
        id: zoomButton
        width: 64
        height: 64
        font.pixelSize: 34
        font.bold: true
        focusPolicy: Qt.NoFocus
        background: Rectangle {
            radius: width / 2
            color: zoomButton.down ? "#d8e6ea" : "#ffffff"
            opacity: 0.9
            border.color: "#5a7f8c"
            border.width: 2
        }
        contentItem: Text {
            text: zoomButton.text
            font: zoomButton.font
            color: "#2d4a55"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Column {
        id: column
        spacing: 12
        ZoomButton {
            objectName: "zoomInButton"
            text: "+"
            Accessible.name: qsTr("Zoom in")
            Accessible.onPressAction: root.press(true)
            onPressed: root.press(true)
        }
        ZoomButton {
            objectName: "zoomOutButton"
            text: "\u2212"
            Accessible.name: qsTr("Zoom out")
            Accessible.onPressAction: root.press(false)
            onPressed: root.press(false)
        }
    }
}
