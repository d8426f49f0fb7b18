import QtQuick
import FiftyStates
import FiftyStates.Explore

// A state's flag large with its name, over a dark backdrop that takes every press so the map
// behind does not react. It grows out of the point that was pressed.
BigFlag {
    id: root
    anchors.fill: parent
    readonly property real boxWidth: Math.min(width * 0.86, (height * 0.62) * ratio, 900)
    // The name and the close button grow with a flag wider than a phone's.
    readonly property real grow: Math.max(1, boxWidth / 520)

    parts: ({ content: content, backdrop: backdrop, namePlate: namePlate, namePlateScale: plateScale, nameLabel: label })

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: "#000000"
        opacity: 0
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) { wheel.accepted = true }
    }
    Item {
        id: content
        objectName: "bigFlagContent"
        anchors.centerIn: parent
        width: root.boxWidth
        height: frame.height + namePlate.height * root.grow + 18

        Rectangle {
            id: frame
            width: parent.width
            height: width / root.ratio
            color: "#ffffff"
            border.color: "#40000000"
            border.width: 1
            Image {
                anchors.fill: parent
                anchors.margins: 1
                source: root.picture
                fillMode: Image.PreserveAspectFit
                smooth: true
                mipmap: true
            }
        }
        Rectangle {
            id: namePlate
            y: frame.height + 18
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Math.max(label.implicitWidth, 160) + 56)
            height: label.height + 22
            radius: 18
            color: "#fdfbf6"
            transform: [
                Scale { id: plateScale; origin.x: namePlate.width / 2 },
                Scale { origin.x: namePlate.width / 2; xScale: root.grow; yScale: root.grow }
            ]
            Text {
                id: label
                objectName: "bigFlagName"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, content.width - 56)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTranslate("states", root.name)
                font.family: GameFonts.question
                font.bold: true
                font.pixelSize: 25
                color: "#2f3f46"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        ExploreRoundButton {
            objectName: "bigFlagClose"
            width: 56 * root.grow; height: width
            x: parent.width - width / 2 - 8
            y: -height / 2 + 8
            glyph: "\u00d7"
            accessibleName: qsTranslate("ui", "close")
            onTapped: root.close()
        }
    }
}
