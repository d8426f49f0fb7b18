import QtQuick

// House banner along the bottom of the window: promotes the publisher's other apps.
Item {
    id: banner
    objectName: "houseBanner"
    width: parent ? parent.width : 0
    height: 50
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
        spacing: 10
        Repeater {
            model: ["#f2b134", "#e0604f", "#55b37e"]
            Rectangle {
                width: 30; height: 30; radius: 8
                anchors.verticalCenter: parent.verticalCenter
                color: modelData
                border.color: "#ffffff"; border.width: 2
            }
        }
        Text {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, banner.width - 150)
            elide: Text.ElideRight
            text: qsTranslate("ui", "More geography games from us")
            color: "#ffffff"
            font.pixelSize: 16
            font.bold: true
        }
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; margins: 4 }
        width: adText.implicitWidth + 8; height: adText.implicitHeight + 2; radius: 3
        color: "#ffd84d"
        Text { id: adText; anchors.centerIn: parent; text: qsTranslate("ui", "Ad"); font.pixelSize: 10; font.bold: true; color: "#333333" }
    }
}
