pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// Full-window house advert shown between games. Takes every press while it is up, so nothing
// underneath reacts; the close button (or Escape / Back) ends it. Drawn as on a phone and grown
// with the window.
FocusScope {
    id: ad
    objectName: "houseInterstitial"
    ScreenLayout { id: metrics; area: ad }
    readonly property real unit: metrics.scale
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
    // The keyboard stays on the advert (its close button) until it ends; Escape and Back end it.
    FocusTrap { area: ad; onEscapePressed: ad.close() }

    Rectangle { anchors.fill: parent; color: "#d9132a38" }
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: function(w) { w.accepted = true } }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 40 * ad.unit, 420 * ad.unit)
        height: Math.min(parent.height - 40 * ad.unit, column.implicitHeight + 64 * ad.unit)
        radius: 18 * ad.unit
        color: "#fbf8f1"

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Math.round(24 * ad.unit); topMargin: Math.round(36 * ad.unit) }
            spacing: Math.round(14 * ad.unit)
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTranslate("ui", "Try our other apps")
                font.pixelSize: Math.round(26 * ad.unit); font.bold: true
                color: "#2f4f5f"
            }
            Repeater {
                model: [
                    { name: "World Flags", color: "#e0604f" },
                    { name: "Capitals of Europe", color: "#f2b134" },
                    { name: "Rivers & Mountains", color: "#55b37e" }
                ]
                Rectangle {
                    id: appRow
                    required property var modelData
                    width: column.width; height: Math.round(64 * ad.unit); radius: 12 * ad.unit
                    color: "#ffffff"; border.color: "#e2ddd0"
                    Rectangle {
                        id: icon
                        x: Math.round(10 * ad.unit); anchors.verticalCenter: parent.verticalCenter
                        width: Math.round(44 * ad.unit); height: width; radius: 10 * ad.unit
                        color: appRow.modelData.color
                        Text { anchors.centerIn: parent; text: appRow.modelData.name.charAt(0); color: "white"; font.pixelSize: Math.round(24 * ad.unit); font.bold: true }
                    }
                    Text {
                        anchors { left: icon.right; leftMargin: Math.round(12 * ad.unit); right: parent.right; rightMargin: Math.round(10 * ad.unit); verticalCenter: parent.verticalCenter }
                        text: appRow.modelData.name
                        elide: Text.ElideRight
                        font.pixelSize: Math.round(18 * ad.unit)
                        color: "#333333"
                    }
                }
            }
        }
        Rectangle {
            anchors { left: parent.left; top: parent.top; margins: Math.round(12 * ad.unit) }
            width: adText.implicitWidth + Math.round(10 * ad.unit); height: adText.implicitHeight + Math.round(4 * ad.unit); radius: 4 * ad.unit
            color: "#ffd84d"
            Text { id: adText; anchors.centerIn: parent; text: qsTranslate("ui", "Ad"); font.pixelSize: Math.round(11 * ad.unit); font.bold: true; color: "#333333" }
        }
        Rectangle {
            id: closeButton
            objectName: "interstitialClose"
            anchors { right: parent.right; top: parent.top; margins: Math.round(8 * ad.unit) }
            width: Math.round(44 * ad.unit); height: width; radius: width / 2  // at least the smallest tap target
            color: closeArea.pressed ? "#d0ccc2" : "#ebe7dc"
            Text { anchors.centerIn: parent; text: "\u2715"; font.pixelSize: Math.round(20 * ad.unit); color: "#444444" }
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
