pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// The result of a finished quiz: mode, percentage, time and a new-best line; try again or back,
// both through the advert hand-over. One card holds it all; on a turned screen the star and the
// score stand at its left, the rest at its right.
GameScreen {
    id: root
    readonly property bool landscape: metrics.landscape
    readonly property real unit: metrics.scale
    property bool leaving: false
    // The back key leads to the menu, as the menu button does; in the review, out of it.
    backControl: review.visible ? review.backControl : back

    function pick(again: bool) {
        // One way out only: a second button would change the hand-over's target under it.
        if (leaving)
            return
        leaving = true
        if (again)
            result.tryAgain()
        else
            result.back()
    }
    function practise() {
        if (leaving)
            return
        leaving = true
        result.practise()
    }
    function openReview(open) {
        review.visible = open
        if (!open)
            reviewButton.forceActiveFocus()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#9bd6e3" }
            GradientStop { position: 1; color: "#5fa9c1" }
        }
    }

    EndLevelController { id: result; handOver: showInterAd }
    ShowInterAd { id: showInterAd }

    SafeContent {
        id: content

        ScreenLayout { id: metrics; area: content }

        // On a low screen the card scrolls rather than cut anything off.
        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: Math.max(height, card.height + 2 * metrics.margin)
            boundsBehavior: Flickable.StopAtBounds
            // Under the review, out of a screen reader's way too.
            visible: !review.visible
            clip: contentHeight > height
            interactive: contentHeight > height

            Rectangle {
                id: card
                objectName: "resultCard"
                readonly property real pad: Math.round((root.landscape ? 18 : 22) * root.unit)
                x: (scroller.width - width) / 2
                y: (scroller.contentHeight - height) / 2
                width: Math.min(metrics.columnWidth, Math.round((root.landscape ? 720 : 480) * root.unit))
                height: layout.height + 2 * pad
                radius: 28 * root.unit
                color: "#fdfbf6"

                // Upright: the title, the score panel, the time and the buttons, one under another,
                // spread over most of a tall screen. Turned: the score panel at the left, the rest
                // at the right.
                Item {
                    id: layout
                    x: card.pad
                    y: card.pad
                    width: card.width - 2 * card.pad
                    readonly property real gap: Math.round(14 * root.unit)
                    readonly property real cellWidth: root.landscape ? (width - gap) * 0.42 : width
                    readonly property real restWidth: root.landscape ? width - gap - cellWidth : width
                    readonly property real restHeight: title.height + gap + bottom.height
                    // The free height of a tall screen goes between the blocks, up to 70 % of it.
                    readonly property real natural: title.height + scorePoints.height + bottom.height + 2 * gap
                    readonly property real spread: root.landscape ? gap
                        : Math.max(gap, Math.min(4 * gap, (0.7 * scroller.height - 2 * card.pad - natural + 2 * gap) / 2))
                    // Turned, the card takes most of a desktop's height too.
                    height: root.landscape ? Math.max(scorePoints.height, restHeight, 0.62 * scroller.height - 2 * card.pad)
                                           : title.height + scorePoints.height + bottom.height + 2 * spread

                    // The score panel: the star, the new-best line, the score.
                    Item {
                        id: scorePoints
                        objectName: "scorePoints"
                        width: layout.cellWidth
                        height: panel.height
                        // The result as one text: the screen opens with the keyboard here, so a
                        // reader says it on arrival.
                        activeFocusOnTab: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: result.spoken
                        Accessible.focusable: true
                        y: root.landscape ? (layout.height - height) / 2 : title.height + layout.spread

                        // Counts up to the result while "score" plays; the line reads the result
                        // at rest.
                        property int shownScore: result.score
                        readonly property int cheer: result.newBest ? 1 : 0
                        function playScore() { scoreAnim.restart() }
                        function rewind() {
                            star.scale = 0
                            star.rotation = -200
                            lines.opacity = 0
                            shownScore = 0
                            burst.progress = 0
                            newBest.scale = 1
                        }
                        Component.onCompleted: playScore()

                        // "score": the star pops in and turns, the lines fade in and the
                        // percentage counts up to its value; a new best then gets a short burst
                        // of stars and a bounce of its line. The buttons never wait for it.
                        SequentialAnimation {
                            id: scoreAnim
                            objectName: "score"
                            ScriptAction { script: scorePoints.rewind() }
                            ParallelAnimation {
                                NumberAnimation { target: star; property: "scale"; to: 1; duration: 650; easing.type: Easing.OutBack; easing.overshoot: 2.2 }
                                NumberAnimation { target: star; property: "rotation"; to: 0; duration: 800; easing.type: Easing.OutCubic }
                                NumberAnimation { target: lines; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutQuad }
                                SequentialAnimation {
                                    PauseAnimation { duration: 150 }
                                    NumberAnimation {
                                        target: scorePoints; property: "shownScore"; from: 0; to: result.score
                                        duration: 300 + 6 * result.score; easing.type: Easing.OutCubic
                                    }
                                }
                            }
                            // The celebration, for a new best only (else it takes no time).
                            ParallelAnimation {
                                NumberAnimation { target: burst; property: "progress"; from: 0; to: 1; duration: 700 * scorePoints.cheer; easing.type: Easing.OutQuad }
                                SequentialAnimation {
                                    NumberAnimation { target: newBest; property: "scale"; to: 1.18; duration: 140 * scorePoints.cheer; easing.type: Easing.OutQuad }
                                    NumberAnimation { target: newBest; property: "scale"; to: 1; duration: 260 * scorePoints.cheer; easing.type: Easing.OutBack; easing.overshoot: 2.5 }
                                }
                                SequentialAnimation {
                                    NumberAnimation { target: star; property: "scale"; to: 1.15; duration: 140 * scorePoints.cheer; easing.type: Easing.OutQuad }
                                    NumberAnimation { target: star; property: "scale"; to: 1; duration: 300 * scorePoints.cheer; easing.type: Easing.OutBack }
                                }
                            }
                        }

                        Column {
                            id: panel
                            width: parent.width
                            spacing: Math.round(6 * root.unit)

                            Item {
                                width: parent.width
                                height: star.height
                                // A burst of small stars from the big one, for a new best.
                                Repeater {
                                    id: sparks
                                    model: result.newBest ? 8 : 0
                                    Text {
                                        id: spark
                                        required property int index
                                        readonly property real angle: (spark.index / 8) * 2 * Math.PI - Math.PI / 2
                                        readonly property real reach: star.height * (0.35 + 0.45 * burst.progress)
                                        x: star.x + star.width / 2 + Math.cos(angle) * reach - width / 2
                                        y: star.y + star.height / 2 + Math.sin(angle) * reach - height / 2
                                        visible: burst.progress > 0 && burst.progress < 1
                                        opacity: 1 - burst.progress
                                        scale: 0.6 + 0.6 * burst.progress
                                        text: "\u2605"
                                        font.pixelSize: Math.round(22 * root.unit)
                                        color: spark.index % 2 ? "#f2b134" : "#51b579"
                                    }
                                }
                                QtObject { id: burst; property real progress: 0 }
                                Text {
                                    id: star
                                    objectName: "star"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: "\u2605"
                                    font.pixelSize: Math.round((root.landscape ? 84 : 96) * root.unit)
                                    color: "#f2b134"
                                    transformOrigin: Item.Center   // the emblem turns about its centre
                                    // A tap plays the star again: a picture for the keyboard and
                                    // a reader, not a control (the panel says the result).
                                    TapArea {
                                        objectName: "scoreButton"
                                        anchors.fill: parent
                                        activeFocusOnTab: false
                                        Accessible.ignored: true
                                        onTapped: scorePoints.playScore()
                                    }
                                }
                            }
                            Column {
                                id: lines
                                width: parent.width
                                spacing: Math.round(4 * root.unit)
                                Rectangle {
                                    id: newBest
                                    objectName: "newBest"
                                    visible: result.newBest
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: Math.min(parent.width, newBestText.implicitWidth + Math.round(28 * root.unit))
                                    height: newBestText.implicitHeight + Math.round(10 * root.unit)
                                    radius: height / 2
                                    color: "#51b579"
                                    Text {
                                        id: newBestText
                                        objectName: "newBestLine"
                                        anchors.centerIn: parent
                                        width: Math.min(implicitWidth, parent.width - Math.round(16 * root.unit))
                                        text: qsTranslate("ui", "new best!")
                                        fontSizeMode: Text.HorizontalFit
                                        minimumPixelSize: Math.round(TypeScale.small * root.unit)
                                        font.pixelSize: Math.round(TypeScale.body * root.unit)
                                        font.bold: true
                                        // Dark on the played green, as on the menu (white read at 2.6:1).
                                        color: "#173d2a"
                                    }
                                }
                                Rectangle {
                                    objectName: "practiceRound"
                                    visible: result.practice
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: Math.min(parent.width, practiceText.implicitWidth + Math.round(28 * root.unit))
                                    height: practiceText.implicitHeight + Math.round(10 * root.unit)
                                    radius: height / 2
                                    color: "#d9eef3"
                                    Text {
                                        id: practiceText
                                        objectName: "practiceLine"
                                        anchors.centerIn: parent
                                        width: Math.min(implicitWidth, parent.width - Math.round(16 * root.unit))
                                        text: qsTranslate("ui", "practice round")
                                        fontSizeMode: Text.HorizontalFit
                                        minimumPixelSize: Math.round(TypeScale.small * root.unit)
                                        font.pixelSize: Math.round(TypeScale.body * root.unit)
                                        font.bold: true
                                        color: "#1f4f62"
                                    }
                                }
                                Text {
                                    id: scoreLine
                                    objectName: "scoreLine"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: result.percentText(scorePoints.shownScore)
                                    font.pixelSize: Math.round(TypeScale.display * root.unit)
                                    font.bold: true
                                    color: "#2f4f5f"
                                }
                            }
                        }
                    }

                    // The title, the time and the two ways on.
                    Text {
                        id: title
                        objectName: "title"
                        x: root.landscape ? layout.cellWidth + layout.gap : 0
                        y: root.landscape ? (layout.height - layout.restHeight) / 2 : 0
                        width: layout.restWidth
                        text: qsTranslate("ui", result.titleKey)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: GameFonts.question
                        font.pixelSize: Math.round(TypeScale.title * root.unit)
                        font.bold: true
                        color: "#16384a"
                    }
                    Column {
                        id: bottom
                        x: title.x
                        y: root.landscape ? title.y + title.height + layout.gap : scorePoints.y + scorePoints.height + layout.spread
                        width: layout.restWidth
                        spacing: Math.round(14 * root.unit)

                        Text {
                            id: timeLine
                            objectName: "timeLine"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: qsTranslate("ui", "time") + "  " + result.timeText
                            font.pixelSize: Math.round(TypeScale.body * root.unit)
                            color: "#4d6470"
                        }
                        Text {
                            objectName: "noMistakes"
                            visible: result.review.count === 0
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: qsTranslate("ui", "no mistakes, well done!")
                            font.pixelSize: Math.round(TypeScale.body * root.unit)
                            font.bold: true
                            color: "#2d7a4f"
                        }
                        RippleButton {
                            id: reviewButton
                            objectName: "ButtonReview"
                            visible: result.review.count > 0
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: buttons.width
                            height: tryAgain.height
                            radius: tryAgain.radius
                            label.font.pixelSize: tryAgain.label.font.pixelSize
                            color: "#b4553f"
                            text: qsTranslate("ui", "review")
                            enabled: !root.leaving
                            onActivated: root.openReview(true)
                        }
                        Flow {
                            id: buttons
                            readonly property real buttonWidth: Math.round(170 * root.unit)
                            // Side by side when both fit, one over the other otherwise.
                            readonly property bool stacked: 2 * Math.max(buttonWidth, tryAgain.implicitWidth, back.implicitWidth) + spacing > bottom.width
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: stacked ? tryAgain.width : tryAgain.width + back.width + spacing
                            spacing: Math.round(12 * root.unit)
                            RippleButton {
                                id: tryAgain
                                objectName: "ButtonTryAgain"
                                width: buttons.stacked ? bottom.width : Math.max(implicitWidth, buttons.buttonWidth, back.implicitWidth)
                                height: Math.round(60 * root.unit)
                                implicitWidth: label.implicitWidth + Math.round(40 * root.unit)
                                radius: 18 * root.unit
                                label.font.pixelSize: Math.round(TypeScale.label * root.unit)
                                // Deep enough under white type (at least 4.5:1, as for any size).
                                color: "#2e7d60"
                                text: qsTranslate("ui", "try again")
                                enabled: !root.leaving
                                onActivated: root.pick(true)
                                Component.onCompleted: root.addTag(this, "butPickScore")
                            }
                            RippleButton {
                                id: back
                                objectName: "ButtonBack"
                                width: tryAgain.width
                                height: tryAgain.height
                                implicitWidth: label.implicitWidth + Math.round(40 * root.unit)
                                radius: tryAgain.radius
                                label.font.pixelSize: tryAgain.label.font.pixelSize
                                color: "#2f7590"
                                text: qsTranslate("ui", "menu")
                                enabled: !root.leaving
                                onActivated: root.pick(false)
                                Component.onCompleted: root.addTag(this, "butPickScore")
                            }
                        }
                    }
                }
            }
        }

        ReviewPanel {
            id: review
            objectName: "review"
            anchors.fill: parent
            visible: false
            review: result.review
            metrics: metrics
            onCloseRequested: root.openReview(false)
            onPractiseRequested: root.practise()
        }
    }
}
