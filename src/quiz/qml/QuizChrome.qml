pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates
import FiftyStates.Map
import FiftyStates.Camera
import FiftyStates.Quiz

// The look every quiz screen shares: map, camera, time panel, collected-flags side bar, zoom
// buttons, hint pop-up layer and back button, and the optional parts the mode asks for
// (question line, flag anchor, answer-button area, drop-menu button). Put it as the only child
// of a quiz mode's screen; the screen adopts the parts named below when it is complete. A mode
// puts its own elements into `flagAnchor` or `answerArea` (parent: chrome.answerArea).
QuizChromeBase {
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
    flagAnchor: flagAnchor
    answerArea: answerArea
    dropMenuArea: dropMenuArea
    statusItem: status
    announcerItem: announcer
    // The green of a right answer grows out of a bright flash.
    colorFill: "#fffbe6"

    readonly property bool hasQuestionLine: !screen || screen.hasQuestionLine
    readonly property bool hasFlagAnchor: !!screen && screen.hasFlagAnchor
    readonly property bool hasAnswerButtons: !!screen && screen.hasAnswerButtons
    readonly property bool hasDropMenu: !screen || screen.hasDropMenu
    readonly property bool hasSideBar: !screen || screen.hasSideBar

    readonly property bool landscape: content.width > content.height
    // The top row is drawn as on a phone and grows with the screen, like every other screen.
    ScreenLayout { id: metrics; area: content }
    unit: metrics.scale
    readonly property real margin: Math.round(10 * unit)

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
        frameArea: mapFrame
        frameKeepOff: [back, dropMenuArea, timePanel, questionKeepOff, barColumn, zoomBut, answerArea, flagKeepOff, typed]
        frameGap: Math.round(6 * root.unit)
        arrowsPan: !root.cursor
    }
    readonly property MapCursor cursor: root.screen ? root.screen.cursor : null

    // The map cursor's focus outline, drawn on the map round the state it is on: a dark line
    // with a light edge, as thick on the screen at every zoom.
    Item {
        id: cursorOutline
        objectName: "mapCursorOutline"
        parent: mapView.mapRoot
        visible: !!root.cursor && root.cursor.state.length > 0
        readonly property var points: root.cursor ? root.cursor.outline : []
        readonly property real px: cam.zoom
        Repeater {
            model: cursorOutline.visible ? 2 * cursorOutline.points.length : 0
            Rectangle {
                id: edge
                required property int index
                readonly property bool halo: index < cursorOutline.points.length
                readonly property int at: index % cursorOutline.points.length
                readonly property point a: cursorOutline.points[at]
                readonly property point b: cursorOutline.points[(at + 1) % cursorOutline.points.length]
                readonly property real thick: (halo ? 7 : 3) * cursorOutline.px
                x: a.x - thick / 2
                y: a.y - thick / 2
                width: Math.hypot(b.x - a.x, b.y - a.y) + thick
                height: thick
                radius: thick / 2
                transformOrigin: Item.TopLeft
                transform: Rotation {
                    origin.x: edge.thick / 2
                    origin.y: edge.thick / 2
                    angle: Math.atan2(edge.b.y - edge.a.y, edge.b.x - edge.a.x) * 180 / Math.PI
                }
                color: halo ? "#e6ffffff" : "#1d3f8f"
                antialiasing: true
            }
        }
    }

    GameSound { id: yesSound; source: "qrc:/assets/sounds/yes.wav" }
    GameSound { id: noSound; source: "qrc:/assets/sounds/no.wav" }
    ShowInterAd { id: showInterAd }

    SafeContent {
        id: content

        ButtonBack {
            id: back
            unit: root.unit
            anchors { left: parent.left; top: parent.top; margins: root.margin }
        }
        // The drop menu's button goes here, beside the back button.
        Item {
            id: dropMenuArea
            objectName: "dropMenuArea"
            visible: root.hasDropMenu
            anchors { left: back.right; leftMargin: root.margin; top: back.top }
            width: childrenRect.width
            height: back.height
            DropMenuButton { container: content; unit: root.unit }
        }
        // Everything on the left of the top row.
        readonly property real leftRowWidth: dropMenuArea.visible && dropMenuArea.width > 0
            ? dropMenuArea.x + dropMenuArea.width - back.x : back.width

        // The time panel: percentage of right answers, and states found of the game's total.
        Rectangle {
            id: timePanel
            objectName: "timePanel"
            anchors { right: parent.right; top: parent.top; margins: root.margin }
            width: Math.max(bar.width * bar.scale, panelColumn.implicitWidth + Math.round(20 * root.unit))
            height: panelColumn.implicitHeight + Math.round(12 * root.unit)
            radius: 14 * root.unit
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
                        text: root.screen.core.scoreLabel
                        font.family: GameFonts.question
                        font.bold: true
                        font.pixelSize: Math.round(26 * root.unit)
                        color: "#2f4f5f"
                    }
                    Text {
                        text: "%"
                        anchors.baseline: scoreLabel.baseline
                        font.family: GameFonts.question
                        font.bold: true
                        font.pixelSize: Math.round(16 * root.unit)
                        color: "#2f4f5f"
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Math.round(3 * root.unit)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTranslate("ui", "progress") + " " + currRound.text + " / " + allRound.text
                    Text {
                        id: currRound
                        objectName: "currRound"
                        text: root.screen.core.currRound
                        font.family: GameFonts.text
                        font.bold: true
                        font.pixelSize: Math.round(17 * root.unit)
                        color: "#4d6b78"
                    }
                    Text { text: "/"; font.family: GameFonts.text; font.pixelSize: Math.round(17 * root.unit); color: "#4d6b78" }
                    Text {
                        id: allRound
                        objectName: "allRound"
                        text: root.screen.core.allRound
                        font.family: GameFonts.text
                        font.pixelSize: Math.round(17 * root.unit)
                        color: "#4d6b78"  // 4.5:1 on the panel (a lighter grey read at 2.9:1)
                    }
                }
            }
        }

        // The question: in portrait on a row of its own under the buttons, in landscape between them.
        Rectangle {
            id: question
            objectName: "question"
            visible: root.hasQuestionLine
            readonly property real room: root.landscape
                ? content.width - 2 * (Math.max(content.leftRowWidth, timePanel.width) + 2 * root.margin)
                : content.width - 2 * root.margin
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.landscape ? root.margin : timePanel.y + timePanel.height + Math.round(8 * root.unit)
            readonly property real padX: Math.round(20 * root.unit)
            width: Math.min(room, Math.max(labName.implicitWidth, 120 * root.unit) + 2 * padX)
            // Whole pixels, so the side bar below it sits on the pixel grid.
            height: Math.ceil(labName.height + 14 * root.unit)
            radius: 18 * root.unit
            color: "#f2fdfbf6"
            border.color: "#26000000"
            border.width: 1
            transformOrigin: Item.Top

            Text {
                id: labName
                objectName: "labName"
                anchors.centerIn: parent
                width: question.room - 2 * question.padX
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: GameFonts.question
                font.bold: true
                font.pixelSize: Math.round(40 * root.unit)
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
                top: root.landscape || !question.visible ? timePanel.bottom : question.bottom; topMargin: root.margin
                bottom: answerArea.visible ? answerArea.top : parent.bottom; bottomMargin: root.margin
            }
            width: bar.width * bar.scale
        }
        // The room in the bar's own units: the bar is drawn as on a phone, grown from its corner.
        Item { id: barRoom; height: controlBarSize.height / bar.scale }
        CollectedFlagsBar {
            id: bar
            objectName: "controlBar"
            visible: root.hasSideBar
            overlay: content
            room: barRoom
            scale: root.unit
            transformOrigin: Item.TopRight
            anchors { right: controlBarSize.right; top: controlBarSize.top }
            Accessible.role: Accessible.List
            Accessible.name: qsTranslate("ui", "collected flags")
        }

        ZoomButtons {
            id: zoomBut
            objectName: "zoomBut"
            input: input
            // Grown with the top row from the corner it is anchored in.
            scale: root.unit
            transformOrigin: Item.BottomLeft
            anchors {
                left: parent.left; margins: root.margin + 6
                bottom: answerArea.visible ? answerArea.top : parent.bottom
            }
        }

        // What a screen reader says: the question, and after each answer its verdict, the score
        // and the progress. It takes the focus when the quiz opens and after an answer, lies
        // over what asks the question, and comes just before the answer buttons on Tab. Drawn
        // nothing: the question is on screen already.
        Item {
            id: status
            objectName: "quizStatus"
            readonly property Item over: question.visible ? question : flagAnchor.visible ? flagAnchor : timePanel
            x: over.x
            y: over.y
            width: over.width
            height: over.height
            activeFocusOnTab: true
            Accessible.role: Accessible.StaticText
            Accessible.name: root.screen ? root.screen.spoken : ""
            Accessible.focusable: true

            // Shown anew with every answer's words, which a reader speaks whatever has the
            // focus (it does not speak a change of a name).
            Announcer {
                id: announcer
                objectName: "quizAnnouncer"
                text: root.screen ? root.screen.spoken : ""
            }
        }

        // A mode's answer buttons, along the bottom of the map.
        Item {
            id: answerArea
            objectName: "answerArea"
            visible: root.hasAnswerButtons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.margin }
            height: childrenRect.height
        }

        // A mode's shown flag: beside the map in landscape (the left column, under the back
        // button), above it in portrait (centred under the top row), never over the states.
        Item {
            id: flagAnchor
            objectName: "flagAnchor"
            visible: root.hasFlagAnchor
            readonly property real topRow: Math.ceil(Math.max(back.y + back.height,
                root.landscape ? 0 : timePanel.y + timePanel.height,
                question.visible ? question.y + question.height : 0))
            x: root.landscape ? root.margin : Math.round((content.width - width) / 2)
            y: topRow + (root.landscape ? root.margin : 8)
            width: root.landscape ? Math.round(Math.min(220 * root.unit, content.width * 0.24))
                                  : Math.round(Math.min(260 * root.unit, content.width * 0.5))
            height: Math.round(width * (root.landscape ? 0.72 : 0.6))
        }
        // The flag with the soft shadow it casts down and to the right.
        Item {
            id: flagKeepOff
            objectName: "flagKeepOff"
            visible: flagAnchor.visible
            x: flagAnchor.x
            y: flagAnchor.y
            width: flagAnchor.width + Math.ceil(0.12 * flagAnchor.height)
            height: flagAnchor.height + Math.ceil(0.22 * flagAnchor.height)
        }
        // The question's box at rest: its pop-in scales it, and the states are framed round
        // where it settles.
        Item {
            id: questionKeepOff
            objectName: "questionKeepOff"
            visible: question.visible
            x: question.x
            y: question.y
            width: question.width
            height: question.height
        }
        // The column the side bar grows into, whatever it holds yet.
        Item {
            id: barColumn
            objectName: "barColumn"
            visible: root.hasSideBar
            x: controlBarSize.x
            y: controlBarSize.y
            width: controlBarSize.width
            height: controlBarSize.height
        }

        // What the player typed to name a state, and the state it names (Enter picks it).
        Rectangle {
            id: typed
            objectName: "typedName"
            readonly property var typing: root.screen ? root.screen.typing : null
            visible: !!typing && typing.typed.length > 0
            anchors {
                horizontalCenter: parent.horizontalCenter
                bottom: answerArea.visible ? answerArea.top : parent.bottom; bottomMargin: root.margin
            }
            width: Math.min(parent.width - 2 * root.margin, typedText.implicitWidth + 32)
            height: typedText.implicitHeight + 16
            radius: height / 2
            color: "#f21f3f4f"
            Text {
                id: typedText
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.parent.width - 2 * root.margin - 32)
                elide: Text.ElideRight
                text: !typed.typing ? "" : typed.typing.matchShown.length > 0
                    ? typed.typing.matchShown + "  \u23CE" : typed.typing.typed + " ?"
                font.family: GameFonts.question
                font.bold: true
                font.pixelSize: Math.round(24 * root.unit)
                color: "#ffffff"
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: typedText.text
        }

        // The free map area below the top row, where hint pop-ups open.
        Item {
            id: hintArea
            objectName: "hintArea"
            x: 4
            y: Math.ceil(Math.max(back.y + back.height, timePanel.y + timePanel.height,
                                  question.visible ? question.y + question.height : 0,
                                  flagAnchor.visible && !root.landscape ? flagKeepOff.y + flagKeepOff.height : 0)) + 6
            width: parent.width - 8
            height: Math.max(0, (answerArea.visible ? answerArea.y : parent.height) - y - 4)
        }

        // The room the states are framed in at the start and after every resize: the window
        // within its margins, less the controls the camera input keeps them off.
        Item {
            id: mapFrame
            objectName: "mapFrame"
            x: root.margin
            y: root.margin
            width: parent.width - 2 * root.margin
            height: parent.height - 2 * root.margin
        }

        // The map cursor's stand-in for the keyboard and a screen reader: it takes the focus while
        // the arrows move the cursor, and is named after the state the cursor is on.
        Item {
            id: cursorFocus
            objectName: "mapCursor"
            visible: !!root.cursor
            width: 1
            height: 1
            activeFocusOnTab: true
            Component.onCompleted: if (root.cursor) {
                root.cursor.item = cursorFocus
                root.cursor.announcer = cursorAnnouncer
            }
            onActiveFocusChanged: if (activeFocus && root.cursor && root.cursor.state.length === 0) root.cursor.step(0, 0)
            Accessible.role: Accessible.Button
            Accessible.focusable: true
            Accessible.name: root.cursor && root.cursor.name.length > 0 ? root.cursor.name : qsTranslate("ui", "map cursor")
            Accessible.description: qsTranslate("ui", "map cursor")
            Accessible.onPressAction: if (root.cursor) root.cursor.answer()

            Announcer {
                id: cursorAnnouncer
                objectName: "mapCursorAnnouncer"
                text: cursorFocus.Accessible.name
            }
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
