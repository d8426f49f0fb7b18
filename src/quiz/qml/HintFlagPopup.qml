import QtQuick
import FiftyStates

// A hint pop-up: placed with its origin at the spot the player acted on, drawn above it and kept
// inside the overlay; rises in, holds, and drifts up while fading out, then removes itself.
HintFlagItem {
    id: pop
    nameLabel: nameText
    capLabel: capText
    move: moveAnim

    readonly property real boxW: 360
    readonly property real boxH: Math.max(47, labels.implicitHeight) + 20
    // Horizontally centred on the spot but inside the overlay; above the spot unless that would
    // leave the top.
    readonly property real areaW: parent ? parent.width : 1000
    readonly property real boxX: Math.max(-x / scale + 4, Math.min(-boxW / 2, (areaW - x) / scale - boxW - 4))
    readonly property real boxY: (y / scale - boxH - 40 < 0) ? 40 : -boxH - 40

    Item {
        id: group
        x: pop.boxX
        y: pop.boxY
        width: pop.boxW
        height: pop.boxH
        opacity: 0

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
            width: 50
            height: 47
            Image {
                objectName: "hintFlagPicture"
                x: 0
                y: pop.flagY
                width: pop.flagFrame.width * 0.25
                height: pop.flagFrame.height * 0.25
                source: pop.sheetSource
                sourceClipRect: pop.flagFrame
                smooth: true
                mipmap: true
            }
        }
        Column {
            id: labels
            x: 74
            width: pop.boxW - 86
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
            NumberAnimation { target: group; property: "y"; from: pop.boxY + 24; to: pop.boxY; duration: 250; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 1300 }
        ParallelAnimation {
            NumberAnimation { target: group; property: "opacity"; to: 0; duration: 400; easing.type: Easing.InQuad }
            NumberAnimation { target: group; property: "y"; to: pop.boxY - 50; duration: 400; easing.type: Easing.InQuad }
        }
    }
}
