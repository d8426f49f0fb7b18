import QtQuick
import FiftyStates

// The result of a finished quiz: mode, percentage, time and a new-best line; try again or back,
// both through the advert hand-over.
GameScreen {
    id: root
    readonly property bool landscape: metrics.landscape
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
        if (open)
            review.focusFirst()
        else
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

        // Title, result and the two ways on, as one block in the middle of the screen; on a low
        // screen the block scrolls rather than cut anything off.
        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: Math.max(height, block.height + 2 * block.gap)
            boundsBehavior: Flickable.StopAtBounds
            clip: contentHeight > height
            interactive: contentHeight > height

            Column {
                id: block
                readonly property real gap: Math.round((root.landscape ? 12 : 28) * metrics.scale)
                x: (scroller.width - width) / 2
                y: (scroller.contentHeight - height) / 2
                width: Math.min(metrics.columnWidth, Math.round(560 * metrics.scale))
                spacing: gap

                Item {
                    // The title's light edge: a copy one pixel lower.
                    width: parent.width
                    height: title.height
                    Text {
                        x: title.x
                        y: title.y + Math.max(1, Math.round(metrics.scale))
                        width: title.width
                        height: title.height
                        text: title.text
                        horizontalAlignment: title.horizontalAlignment
                        wrapMode: title.wrapMode
                        maximumLineCount: title.maximumLineCount
                        elide: title.elide
                        font: title.font
                        color: "#c8eef6"
                    }
                    Text {
                        id: title
                        objectName: "title"
                        width: parent.width
                        text: qsTranslate("ui", result.titleKey)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: Math.round(38 * metrics.scale)
                        font.bold: true
                        // Dark on the sky: white read at 1.6:1 on its light top.
                        color: "#16384a"
                    }
                }

                Rectangle {
                    id: scorePoints
                    objectName: "scorePoints"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, Math.round(380 * metrics.scale))
                    height: panel.implicitHeight + Math.round(36 * metrics.scale)
                    radius: 24 * metrics.scale
                    color: "#fdfbf6"

                    function playScore() { scoreAnim.restart() }
                    function hideStar() { star.scale = 0; star.rotation = -90; lines.opacity = 0 }
                    Component.onCompleted: playScore()

                    SequentialAnimation {
                        id: scoreAnim
                        objectName: "score"
                        ScriptAction { script: scorePoints.hideStar() }
                        ParallelAnimation {
                            NumberAnimation { target: star; property: "scale"; to: 1; duration: 650; easing.type: Easing.OutBack; easing.overshoot: 2.2 }
                            NumberAnimation { target: star; property: "rotation"; to: 0; duration: 650; easing.type: Easing.OutCubic }
                            NumberAnimation { target: lines; property: "opacity"; to: 1; duration: 450; easing.type: Easing.OutQuad }
                        }
                    }

                    Column {
                        id: panel
                        anchors.centerIn: parent
                        width: parent.width - Math.round(32 * metrics.scale)
                        spacing: Math.round((root.landscape ? 2 : 8) * metrics.scale)

                        Text {
                            id: star
                            objectName: "star"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "\u2605"
                            font.pixelSize: Math.round((root.landscape ? 56 : 92) * metrics.scale)
                            color: "#f2b134"
                            transformOrigin: Item.Center   // the emblem turns about its centre
                            TapArea {
                                objectName: "scoreButton"
                                anchors.fill: parent
                                accessibleName: scoreLine.text
                                onTapped: scorePoints.playScore()
                            }
                        }
                        Column {
                            id: lines
                            width: parent.width
                            spacing: Math.round((root.landscape ? 0 : 6) * metrics.scale)
                            Rectangle {
                                objectName: "newBest"
                                visible: result.newBest
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(parent.width, newBestText.implicitWidth + Math.round(28 * metrics.scale))
                                height: newBestText.implicitHeight + Math.round(10 * metrics.scale)
                                radius: height / 2
                                color: "#51b579"
                                Text {
                                    id: newBestText
                                    objectName: "newBestLine"
                                    anchors.centerIn: parent
                                    width: Math.min(implicitWidth, parent.width - Math.round(16 * metrics.scale))
                                    text: qsTranslate("ui", "new best!")
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Math.round(12 * metrics.scale)
                                    font.pixelSize: Math.round(20 * metrics.scale)
                                    font.bold: true
                                    // Dark on the played green, as on the menu (white read at 2.6:1).
                                    color: "#173d2a"
                                }
                            }
                            Rectangle {
                                objectName: "practiceRound"
                                visible: result.practice
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: Math.min(parent.width, practiceText.implicitWidth + Math.round(28 * metrics.scale))
                                height: practiceText.implicitHeight + Math.round(10 * metrics.scale)
                                radius: height / 2
                                color: "#d9eef3"
                                Text {
                                    id: practiceText
                                    objectName: "practiceLine"
                                    anchors.centerIn: parent
                                    width: Math.min(implicitWidth, parent.width - Math.round(16 * metrics.scale))
                                    text: qsTranslate("ui", "practice round")
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Math.round(12 * metrics.scale)
                                    font.pixelSize: Math.round(20 * metrics.scale)
                                    font.bold: true
                                    color: "#1f4f62"
                                }
                            }
                            Text {
                                id: scoreLine
                                objectName: "scoreLine"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: result.scoreText
                                font.pixelSize: Math.round((root.landscape ? 48 : 64) * metrics.scale)
                                font.bold: true
                                color: "#2f4f5f"
                            }
                            Text {
                                id: timeLine
                                objectName: "timeLine"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTranslate("ui", "time") + "  " + result.timeText
                                font.pixelSize: Math.round(22 * metrics.scale)
                                color: "#4d6b78"
                            }
                            Text {
                                objectName: "noMistakes"
                                visible: result.review.count === 0
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                text: qsTranslate("ui", "no mistakes, well done!")
                                font.pixelSize: Math.round(20 * metrics.scale)
                                font.bold: true
                                color: "#2d7a4f"
                            }
                        }
                    }
                }

                RippleButton {
                    id: reviewButton
                    objectName: "ButtonReview"
                    visible: result.review.count > 0
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: buttons.width
                    height: Math.round(64 * metrics.scale)
                    radius: 18 * metrics.scale
                    label.font.pixelSize: Math.round(24 * metrics.scale)
                    color: "#b4553f"
                    text: qsTranslate("ui", "review")
                    enabled: !root.leaving
                    onActivated: root.openReview(true)
                }

                Flow {
                    id: buttons
                    readonly property real buttonWidth: Math.round(190 * metrics.scale)
                    // Side by side when both fit, one over the other otherwise.
                    readonly property bool stacked: 2 * Math.max(buttonWidth, tryAgain.implicitWidth, back.implicitWidth) + spacing > block.width
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: stacked ? tryAgain.width : tryAgain.width + back.width + spacing
                    spacing: Math.round(14 * metrics.scale)
                    RippleButton {
                        id: tryAgain
                        objectName: "ButtonTryAgain"
                        width: buttons.stacked ? block.width : Math.max(implicitWidth, buttons.buttonWidth, back.implicitWidth)
                        height: Math.round(64 * metrics.scale)
                        radius: 18 * metrics.scale
                        label.font.pixelSize: Math.round(24 * metrics.scale)
                        // Deep enough under white type (at least 3:1 for this large label).
                        color: "#368a6b"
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
                        radius: tryAgain.radius
                        label.font.pixelSize: tryAgain.label.font.pixelSize
                        color: "#34809a"
                        text: qsTranslate("ui", "menu")
                        enabled: !root.leaving
                        onActivated: root.pick(false)
                        Component.onCompleted: root.addTag(this, "butPickScore")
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
