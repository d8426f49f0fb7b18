import QtQuick
import FiftyStates
import FiftyStates.Quiz

// A hint pop-up: its origin is the spot the player acted on; the box opens near it, in the free
// map area and clear of the bars (placed by HintFlagItem). It swells in, holds, and fades out
// shrinking a little, never leaving its place, then removes itself.
HintFlagItem {
    id: pop
    nameLabel: nameText
    capLabel: capText
    move: moveAnim

    // The box fits its texts, up to 360 wide; longer texts wrap.
    readonly property real flagW: Math.max(50, flagFrame.width * 0.25)
    readonly property real textX: 12 + flagW + 12
    readonly property real textW: Math.min(360 - textX - 16,
                                           Math.ceil(Math.max(nameText.implicitWidth, capText.implicitWidth, 60)))
    readonly property real boxW: textX + textW + 16
    readonly property real boxH: Math.max(47, labels.implicitHeight) + 20
    boxSize: Qt.size(boxW, boxH)

    // A pointer from the box to the spot it is about: a short leader line and a dot on the spot.
    Item {
        id: tail
        objectName: "hintTail"
        opacity: group.opacity
        readonly property real dx: -pop.tailStart.x
        readonly property real dy: -pop.tailStart.y
        readonly property real length: Math.hypot(dx, dy)
        visible: length > 6
        Rectangle {
            x: pop.tailStart.x
            y: pop.tailStart.y - height / 2
            width: tail.length
            height: 5
            radius: 2.5
            color: "#4a463f"
            antialiasing: true
            transformOrigin: Item.Left
            rotation: Math.atan2(tail.dy, tail.dx) * 180 / Math.PI
        }
        Rectangle {
            x: -8; y: -8
            width: 16; height: 16
            radius: 8
            color: "#4a463f"
            border.color: "#f9f6ec"
            border.width: 3
            antialiasing: true
        }
    }

    Item {
        id: group
        objectName: "hintBox"
        x: pop.boxOffset.x
        y: pop.boxOffset.y
        width: pop.boxW
        height: pop.boxH
        opacity: 0
        scale: 0.85
        // A reader hears the hint as a sighted player reads it.
        Accessible.role: Accessible.StaticText
        Accessible.name: nameText.text + ", " + capText.text

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: "#f9f6ec"
            border.color: "#40000000"
            border.width: 2
        }
        Item {
            id: band
            x: 12
            y: (pop.boxH - 47) / 2
            width: pop.flagW
            height: 47
            Image {
                objectName: "hintFlagPicture"
                x: 0
                y: pop.flagY
                width: pop.flagFrame.width * 0.25
                height: pop.flagFrame.height * 0.25
                source: pop.flagSource
                smooth: true
                mipmap: true
            }
        }
        Column {
            id: labels
            x: pop.textX
            width: pop.textW
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: nameText
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: 32
                font.family: GameFonts.text
                font.bold: true
                color: "#3c3c3c"
            }
            Text {
                id: capText
                width: parent.width
                wrapMode: Text.WordWrap
                font.family: GameFonts.text
                font.pixelSize: 28
                color: "#6b6459"
            }
        }
    }

    SequentialAnimation {
        id: moveAnim
        ParallelAnimation {
            NumberAnimation { target: group; property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.OutQuad }
            NumberAnimation { target: group; property: "scale"; from: 0.85; to: 1; duration: 250; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 1300 }
        ParallelAnimation {
            NumberAnimation { target: group; property: "opacity"; to: 0; duration: 400; easing.type: Easing.InQuad }
            NumberAnimation { target: group; property: "scale"; to: 0.92; duration: 400; easing.type: Easing.InQuad }
        }
    }
}
