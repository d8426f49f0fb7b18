import QtQuick
import FiftyStates
import FiftyStates.Explore

// The value banner beside a focused city or state: a name and one value line (a city's state,
// a state's population, or its area with the unit). Drawn at 0.6 by the screen; its origin is
// the anchor's point, the card opens to its right.
DetailBanner {
    id: root
    property string titleContext: "states"
    property string secondContext: ""
    stateBanner: false

    parts: ({
        bodyScale: bodyScale, infoScale: infoScale, nameScale: nameScale, titleScale: titleScale,
        lineScale: lineScale, shadowScale: shadowScaleT, title: title, line: valueRow, shadow: shadow
    })
    titleLabel: title
    lineLabel: value
    announcer: announcer

    Item {
        id: card
        x: 36
        y: -height / 2
        width: 440
        height: infoPlate.y + infoPlate.height + 10

        Image {
            id: shadow
            x: 10; y: 14
            width: card.width + 30
            height: card.height + 34
            source: "qrc:/assets/markers/flagShadow.png"
            transform: Scale { id: shadowScaleT }
        }
        Rectangle {
            anchors.fill: parent
            radius: 26
            color: "#fdfbf6"
            border.color: "#26000000"
            border.width: 2
            transform: Scale { id: bodyScale }
        }
        Rectangle {
            id: namePlate
            x: 10; y: 10
            width: card.width - 20
            radius: 14
            height: Math.max(96, title.contentHeight + 24)
            color: "#2f4f5f"
            transform: Scale { id: nameScale }
            Text {
                id: title
                objectName: "titleLabel"
                x: 24
                y: (parent.height - contentHeight) / 2  // on its lines: a fit's negative bottom spacing shrinks only the box
                width: parent.width - 24 - 100  // clear of the close button
                wrapMode: Text.WordWrap
                text: Translation.unbroken(qsTranslate(root.titleContext, root.countryName))
                font.family: GameFonts.question
                font.bold: true
                font.pixelSize: 44
                color: "#ffffff"
                transform: Scale { id: titleScale }
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTranslate(root.titleContext, root.countryName)
            }
            ExploreRoundButton {
                objectName: "closeButton"
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width - width - 12
                glyph: "\u00d7"
                accessibleName: qsTranslate("ui", "close")
                onTapped: root.close()
            }
        }
        Rectangle {
            id: infoPlate
            x: 10; y: namePlate.y + namePlate.height + 6
            width: card.width - 20
            height: Math.max(70, valueRow.height + 28)
            color: "#e3eef1"
            radius: 14
            transform: Scale { id: infoScale }
            Row {
                id: valueRow
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10
                transform: Scale { id: lineScale }
                Accessible.role: Accessible.StaticText
                Accessible.name: value.text + (unit.visible ? " " + unit.text : "")
                Text {
                    id: value
                    objectName: "valueLabel"
                    width: Math.min(implicitWidth, card.width - 48 - (unit.visible ? unit.width + 10 : 0))
                    wrapMode: Text.WordWrap
                    text: root.secondContext ? qsTranslate(root.secondContext, root.secondText) : root.secondText
                    font.family: GameFonts.question
                    font.bold: true
                    font.pixelSize: 36
                    color: "#2f4f5f"
                }
                Text {
                    id: unit
                    objectName: "unitLabel"
                    visible: root.unitShown
                    anchors.baseline: value.baseline
                    text: qsTranslate("ui", "km\u00b2")
                    font.family: GameFonts.text
                    font.bold: true
                    font.pixelSize: 28
                    color: "#4d6b78"
                }
            }
        }
    }

    Announcer {
        id: announcer
        objectName: "bannerAnnouncer"
        text: title.Accessible.name + ", " + valueRow.Accessible.name
    }
}
