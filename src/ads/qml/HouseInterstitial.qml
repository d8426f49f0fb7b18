import QtQuick

// Full-window house advert shown between games. Takes every press while it is up, so nothing
// underneath reacts; the close button (or Escape / Back) ends it.
FocusScope {
    id: ad
    objectName: "houseInterstitial"
    signal closed()
    property bool ended: false
    function close() {
        if (ended)
            return
        ended = true
        closed()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: close()
    Keys.onBackPressed: close()

    Rectangle { anchors.fill: parent; color: "#d9132a38" }
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: function(w) { w.accepted = true } }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        height: Math.min(parent.height - 40, column.implicitHeight + 64)
        radius: 18
        color: "#fbf8f1"

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; topMargin: 36 }
            spacing: 14
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTranslate("ui", "Try our other apps")
                font.pixelSize: 26; font.bold: true
                color: "#2f4f5f"
            }
            Repeater {
                model: [
                    { name: "World Flags", color: "#e0604f" },
                    { name: "Capitals of Europe", color: "#f2b134" },
                    { name: "Rivers & Mountains", color: "#55b37e" }
                ]
                Rectangle {
                    width: column.width; height: 64; radius: 12
                    color: "#ffffff"; border.color: "#e2ddd0"
                    Rectangle {
                        id: icon
                        x: 10; anchors.verticalCenter: parent.verticalCenter
                        width: 44; height: 44; radius: 10
                        color: modelData.color
                        Text { anchors.centerIn: parent; text: modelData.name.charAt(0); color: "white"; font.pixelSize: 24; font.bold: true }
                    }
                    Text {
                        anchors { left: icon.right; leftMargin: 12; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        text: modelData.name
                        elide: Text.ElideRight
                        font.pixelSize: 18
                        color: "#333333"
                    }
                }
            }
        }
        Rectangle {
            anchors { left: parent.left; top: parent.top; margins: 12 }
            width: adText.implicitWidth + 10; height: adText.implicitHeight + 4; radius: 4
            color: "#ffd84d"
            Text { id: adText; anchors.centerIn: parent; text: qsTranslate("ui", "Ad"); font.pixelSize: 11; font.bold: true; color: "#333333" }
        }
        Rectangle {
            id: closeButton
            objectName: "interstitialClose"
            anchors { right: parent.right; top: parent.top; margins: 8 }
            width: 44; height: 44; radius: 22  // the smallest tap target
            color: closeArea.pressed ? "#d0ccc2" : "#ebe7dc"
            Text { anchors.centerIn: parent; text: "\u2715"; font.pixelSize: 20; color: "#444444" }
            TapArea {
                id: closeArea
                anchors.fill: parent
                anchors.margins: -8
                focusRadius: width / 2
                accessibleName: qsTranslate("ui", "close")
                onTapped: ad.close()
            }
        }
    }
}
