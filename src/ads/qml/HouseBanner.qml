import QtQuick
import FiftyStates

// House banner along the bottom of the window: promotes the publisher's other apps. Drawn as on
// a phone and grown with the window, like the screens' chrome.
Item {
    id: banner
    objectName: "houseBanner"
    ScreenLayout { id: metrics; area: banner.parent }
    readonly property real unit: metrics.scale
    width: parent ? parent.width : 0
    height: Math.round(50 * unit)
    y: parent ? parent.height - height : 0

    Accessible.role: Accessible.StaticText
    Accessible.name: caption.text

    Rectangle {
        anchors.fill: parent
        antialiasing: true  // the shader of the rounded shapes: one less to prepare
        gradient: Gradient {
            orientation: Gradient.Horizontal
            // Deep enough for the white caption (at least 4.5:1) at both ends.
            GradientStop { position: 0; color: "#2a6480" }
            GradientStop { position: 1; color: "#2f7590" }
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: Math.round(10 * banner.unit)
        Repeater {
            model: ["#f2b134", "#e0604f", "#55b37e"]
            Rectangle {
                width: Math.round(30 * banner.unit); height: width; radius: 8 * banner.unit
                anchors.verticalCenter: parent.verticalCenter
                color: modelData
                border.color: "#ffffff"; border.width: Math.round(2 * banner.unit)
            }
        }
        Text {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, banner.width - 150 * banner.unit)
            elide: Text.ElideRight
            text: qsTranslate("ui", "More geography games from us")
            color: "#ffffff"
            font.pixelSize: Math.round(16 * banner.unit)
            font.bold: true
        }
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; margins: Math.round(4 * banner.unit) }
        width: adText.implicitWidth + Math.round(8 * banner.unit); height: adText.implicitHeight + Math.round(2 * banner.unit)
        radius: 3 * banner.unit
        color: "#ffd84d"
        Text {
            id: adText
            anchors.centerIn: parent
            text: qsTranslate("ui", "Ad")
            font.pixelSize: Math.round(10 * banner.unit)
            font.bold: true
            color: "#333333"
        }
    }
}
