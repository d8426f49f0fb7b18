import QtQuick
import FiftyStates
import FiftyStates.Quiz

// A won flag: the flag from the state-flag sheet, a press area, and the strip with the state's
// name and capital that unfolds to its left when the flag is opened.
CollectedFlagItem {
    id: flag
    infoStrip: strip
    nameLabel: nameText
    capLabel: capText

    // The strip is laid out in the same units as the hint pop-ups and shown at their scale.
    Item {
        id: strip
        property real fold: 0
        readonly property real unit: 0.6
        visible: fold > 0.001
        width: 340 * unit
        height: Math.max(flag.height, (texts.implicitHeight + 24) * unit)
        anchors.right: flagPic.left
        anchors.rightMargin: 4
        anchors.verticalCenter: flagPic.verticalCenter
        transform: Scale { origin.x: strip.width; xScale: strip.fold }

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "#f9f6ec"
            border.color: "#30000000"
            border.width: 1
        }
        Column {
            id: texts
            width: 340 - 28
            x: 14 * strip.unit
            anchors.verticalCenter: parent.verticalCenter
            scale: strip.unit
            transformOrigin: Item.Left
            spacing: 2
            Text {
                id: nameText
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 30
                font.family: GameFonts.text
                font.bold: true
                color: "#3c3c3c"
            }
            Text {
                id: capText
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignRight
                font.family: GameFonts.text
                font.pixelSize: 24
                color: "#6b6459"
            }
        }
    }

    Rectangle {
        // A thin white mount so light flags stand out from the panel.
        anchors.centerIn: flagPic
        width: flagPic.paintedWidth + 4
        height: flagPic.paintedHeight + 4
        radius: 3
        color: "#ffffff"
        border.color: "#40000000"
        border.width: 1
        visible: flagPic.status === Image.Ready
    }
    Image {
        id: flagPic
        anchors.fill: parent
        source: flag.flagSource
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        asynchronous: false
    }
    // Whether the flag's slot shows in the bar's scrolled list: one scrolled out of it takes no
    // press and leaves the keyboard's and the screen reader's way through the screen.
    readonly property Item slotList: flag.slotItem ? flag.slotItem.parent : null
    readonly property Flickable barList: slotList && slotList.parent ? slotList.parent.parent as Flickable : null
    readonly property bool inView: !barList || (flag.slotItem.y + flag.slotItem.height > barList.contentY
                                                && flag.slotItem.y < barList.contentY + barList.height)
    TapArea {
        objectName: "flagButton"
        anchors.fill: parent
        visible: flag.inView
        enabled: flag.buttonEnabled
        focusRadius: 4
        accessibleName: qsTranslate("states", flag.countryName)
        onTapped: flag.checkBut()
    }
}
