import QtQuick
import FiftyStates

// The states-by-name quiz: a state is named, the player taps it on the map. Right answers fly
// the state's flag into the side bar; wrong ones flash red and, with "show hint" on, pop up the
// flag of the state that was tapped.
CapitalQuiz {
    id: root
    map: mapView
    camera: cam
    overlay: content
    sideBar: bar
    hintLayer: hints
    hintComponent: Component { HintFlagPopup {} }
    hintArea: hintArea
    questionLabel: labName
    questionAnimation: nameIn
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

        // The question: in portrait on a row of its own under the buttons, in landscape between them.
        Rectangle {
            id: question
            objectName: "question"
            readonly property real room: root.landscape
                ? content.width - 2 * (Math.max(back.width, timePanel.width) + 2 * root.margin)
                : content.width - 2 * root.margin
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.landscape ? root.margin : timePanel.y + timePanel.height + 8
            width: Math.min(room, Math.max(labName.implicitWidth, 120) + 40)
            // Whole pixels, so the side bar below it sits on the pixel grid.
            height: Math.ceil(labName.height + 14)
            radius: 18
            color: "#f2fdfbf6"
            border.color: "#26000000"
            border.width: 1
            transformOrigin: Item.Top

            Text {
                id: labName
                objectName: "labName"
                anchors.centerIn: parent
                width: question.room - 40
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: GameFonts.question
                font.bold: true
                font.pixelSize: 40
                color: "#2f3f46"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            SequentialAnimation {
                id: nameIn
                objectName: "nameIn"
                PropertyAction { target: question; property: "opacity"; value: 0 }
                PropertyAction { target: question; property: "scale"; value: 0.85 }
                ParallelAnimation {
                    NumberAnimation { target: question; property: "opacity"; to: 1; duration: 180; easing.type: Easing.OutQuad }
                    NumberAnimation { target: question; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
                }
            }
        }

        // The most the side bar may grow to: from under the time panel to the bottom.
        Item {
            id: controlBarSize
            objectName: "controlBarSize"
            anchors {
                right: parent.right; rightMargin: root.margin
                top: root.landscape ? timePanel.bottom : question.bottom; topMargin: 10
                bottom: parent.bottom; bottomMargin: root.margin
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
            anchors { left: parent.left; bottom: parent.bottom; margins: root.margin + 6 }
        }

        // The free map area below the top row, where hint pop-ups open.
        Item {
            id: hintArea
            objectName: "hintArea"
            x: 4
            y: Math.ceil(Math.max(back.y + back.height, timePanel.y + timePanel.height,
                                  question.y + question.height)) + 6
            width: parent.width - 8
            height: Math.max(0, parent.height - y - 4)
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
