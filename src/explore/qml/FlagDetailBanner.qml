import QtQuick
import FiftyStates
import FiftyStates.Explore

// The state banner beside a focused state: its flag (leaning), name and capital, with buttons
// for the big flag, the encyclopedia article and closing. Drawn at 0.6 by the screen; its
// origin is the anchor's point, the card opens to its right.
DetailBanner {
    id: root
    readonly property real cardWidth: 480
    readonly property real flagWidth: 128 * flagRatio

    parts: ({
        bodyScale: bodyScale, infoScale: infoScale, nameScale: nameScale, flagScale: flagScale,
        titleScale: titleScale, lineScale: lineScale, shadowScale: shadowScaleT,
        flagPicture: flagPicture, title: title, line: capital, shadow: shadow
    })
    titleLabel: title
    lineLabel: capital
    announcer: announcer

    Item {
        id: card
        x: 36
        y: -height / 2
        width: root.cardWidth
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
            id: body
            anchors.fill: parent
            radius: 26
            color: "#fdfbf6"
            border.color: "#26000000"
            border.width: 2
            transform: Scale { id: bodyScale }
        }
        // The flag leans as it swings in (its holder sheared; the picture keeps its proportions)
        // and rests upright, with a thin edge so a white flag stands off the white card.
        Item {
            id: flagHolder
            x: 24 + 128 * -root.shear
            y: 24
            width: root.flagWidth
            height: 128
            transform: Matrix4x4 { matrix: Qt.matrix4x4(1, root.shear, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1) }
            Image {
                id: flagPicture
                objectName: "flagPicture"
                anchors.fill: parent
                source: root.flagTexture
                smooth: true
                mipmap: true
                transform: Scale { id: flagScale }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: "#59000000"
                    border.width: 2
                }
            }
            TapArea {
                objectName: "flagButton"
                anchors.fill: parent
                accessibleName: qsTranslate("ui", "big flag")
                onTapped: function(px, py) { root.showBigFlag(mapToItem(null, px, py)) }
            }
        }
        ExploreRoundButton {
            objectName: "closeButton"
            x: card.width - width - 14; y: 10
            glyph: "\u00d7"
            accessibleName: qsTranslate("ui", "close")
            onTapped: root.close()
        }
        ExploreRoundButton {
            objectName: "articleButton"
            x: card.width - width - 14; y: 98
            glyph: "W"
            opacity: root.lookupBusy ? 0.55 : 1
            accessibleName: qsTranslate("ui", "open article")
            onTapped: root.openArticle()
        }
        Rectangle {
            id: namePlate
            x: 10; y: 188
            width: card.width - 20
            radius: 14
            height: Math.max(76, title.contentHeight + 20)
            color: "#2f4f5f"
            transform: Scale { id: nameScale }
            Text {
                id: title
                objectName: "titleLabel"
                x: 24
                y: (parent.height - contentHeight) / 2  // on its lines: a fit's negative bottom spacing shrinks only the box
                width: parent.width - 48
                wrapMode: Text.WordWrap
                text: Translation.unbroken(qsTranslate("states", root.countryName))
                font.family: GameFonts.question
                font.bold: true
                font.pixelSize: 44
                color: "#ffffff"
                transform: Scale { id: titleScale }
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTranslate("states", root.countryName)
            }
        }
        Rectangle {
            id: infoPlate
            x: 10; y: namePlate.y + namePlate.height + 6
            width: card.width - 20
            height: Math.max(64, capital.contentHeight + 24)
            radius: 14
            color: "#e3eef1"
            transform: Scale { id: infoScale }
            Text {
                id: capital
                objectName: "capitalLabel"
                x: 24
                y: (parent.height - contentHeight) / 2  // on its lines: a fit's negative bottom spacing shrinks only the box
                width: parent.width - 48
                wrapMode: Text.WordWrap
                text: Translation.unbroken(qsTranslate("cities", root.secondText))
                font.family: GameFonts.text
                font.bold: true
                font.pixelSize: 32
                color: "#2f4f5f"
                transform: Scale { id: lineScale }
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTranslate("ui", "capital") + " " + qsTranslate("cities", root.secondText)
            }
        }
    }

    Announcer {
        id: announcer
        objectName: "bannerAnnouncer"
        text: title.Accessible.name + ", " + capital.Accessible.name
    }
}
