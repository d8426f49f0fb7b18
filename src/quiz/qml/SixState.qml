import QtQuick
import FiftyStates

// The six-states quiz: the camera flies to a state that pulses orange, and the player presses
// the button with its name. Right answers fly the state's flag into the side bar; wrong ones
// blink the state that was named and, with "show hint" on, pop up its flag.
SixStateScreen {
    id: root
    map: mapView
    camera: cam
    overlay: content
    sideBar: bar
    hintLayer: hints
    hintComponent: Component { HintFlagPopup {} }
    hintArea: hintArea
    answerGrid: grid
    yesSound: yesSound
    noSound: noSound
    zoomButtons: zoomBut
    handOverElement: showInterAd
    // The green of a right answer grows out of a bright flash.
    colorFill: "#fffbe6"

    readonly property bool landscape: content.width > content.height
    readonly property real margin: 10

    MapCamera {
        id: cam
        position: Qt.point(1539, 1529)
    }
    StateMapItem {
        id: mapView
        objectName: "mapView"
        anchors.fill: parent
        camera: cam
    }
    CameraInput {
        id: input
        objectName: "cameraInput"
        anchors.fill: parent
        camera: cam
    }

    GameSound { id: yesSound; source: "qrc:/assets/sounds/yes.wav" }
    GameSound { id: noSound; source: "qrc:/assets/sounds/no.wav" }
    ShowInterAd { id: showInterAd }

    SafeContent {
        id: content

        ButtonBack {
            id: back
            anchors { left: parent.left; top: parent.top; margins: root.margin }
        }

        // The time panel: percentage of right answers, and states found of the game's total.
        Rectangle {
            id: timePanel
            objectName: "timePanel"
            anchors { right: parent.right; top: parent.top; margins: root.margin }
            width: Math.max(bar.width, panelColumn.implicitWidth + 20)
            height: panelColumn.implicitHeight + 12
            radius: 14
            color: "#e6fdfbf6"
            border.color: "#26000000"
            border.width: 1

            Column {
                id: panelColumn
                anchors.centerIn: parent
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTranslate("ui", "right answers") + " " + scoreLabel.text + " %"
                    Text {
                        id: scoreLabel
                        objectName: "scoreLabel"
                        text: root.core.scoreLabel
                        font.family: GameFonts.question
                        font.bold: true
                        font.pixelSize: 26
                        color: "#2f4f5f"
                    }
                    Text {
                        text: "%"
                        anchors.baseline: scoreLabel.baseline
                        font.family: GameFonts.question
                        font.bold: true
                        font.pixelSize: 16
                        color: "#2f4f5f"
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 3
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTranslate("ui", "progress") + " " + currRound.text + " / " + allRound.text
                    Text {
                        id: currRound
                        objectName: "currRound"
                        text: root.core.currRound
                        font.family: GameFonts.text
                        font.bold: true
                        font.pixelSize: 17
                        color: "#4d6b78"
                    }
                    Text { text: "/"; font.family: GameFonts.text; font.pixelSize: 17; color: "#7d949e" }
                    Text {
                        id: allRound
                        objectName: "allRound"
                        text: root.core.allRound
                        font.family: GameFonts.text
                        font.pixelSize: 17
                        color: "#7d949e"
                    }
                }
            }
        }

        // The most the side bar may grow to: from under the time panel to the bottom.
        Item {
            id: controlBarSize
            objectName: "controlBarSize"
            anchors {
                right: parent.right; rightMargin: root.margin
                top: timePanel.bottom; topMargin: 10
                bottom: grid.top; bottomMargin: root.margin
            }
            width: bar.width
        }
        CollectedFlagsBar {
            id: bar
            objectName: "controlBar"
            overlay: content
            room: controlBarSize
            anchors { right: controlBarSize.right; top: controlBarSize.top }
            Accessible.role: Accessible.List
            Accessible.name: qsTranslate("ui", "collected flags")
        }

        ZoomButtons {
            id: zoomBut
            objectName: "zoomBut"
            input: input
            anchors { left: parent.left; bottom: grid.top; margins: root.margin + 6 }
        }

        // The six answers under the map: two rows of three on wide windows, three rows of two
        // on narrow ones, moved up on the narrowest.
        Grid {
            id: grid
            objectName: "answerGrid"
            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
            // Wide windows keep the buttons to a comfortable reading width, centred.
            width: Math.min(parent.width - 2 * root.margin, 1100)
            x: (parent.width - width) / 2
            y: parent.height - height - root.margin + root.gridYOffset
            columns: root.gridColumns
            columnSpacing: 8
            rowSpacing: 8
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTranslate("ui", "answer buttons")

            Repeater {
                model: 6
                ButtonSmall {
                    objectName: "answer" + index
                    width: grid.cellWidth
                    height: root.minButtonHeight
                }
            }
        }

        // What a screen reader says the question is: the state is only shown on the map.
        Item {
            objectName: "prompt"
            width: 1; height: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTranslate("ui", "which state flashes orange on the map?")
        }

        // The free map area below the top row, where hint pop-ups open.
        Item {
            id: hintArea
            objectName: "hintArea"
            x: 4
            y: Math.ceil(Math.max(back.y + back.height, timePanel.y + timePanel.height)) + 6
            width: parent.width - 8
            height: Math.max(0, grid.y - y - 4)
        }

        // Hint pop-ups open here, over everything else.
        Item {
            id: hints
            objectName: "hints"
            anchors.fill: parent
            z: 10
        }
    }
}
