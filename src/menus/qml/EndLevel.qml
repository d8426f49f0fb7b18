import QtQuick
import FiftyStates

// The result of a finished quiz: mode, percentage, time and a new-best line; try again or back,
// both through the advert hand-over.
GameScreen {
    id: root
    readonly property bool landscape: content.width > content.height
    property bool leaving: false

    function pick(button) {
        // One way out only: a second button would change the hand-over's target under it.
        if (leaving)
            return
        leaving = true
        result.pickTarget(button.objectName)
        showInterAd.showAd()
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#9bd6e3" }
            GradientStop { position: 1; color: "#5fa9c1" }
        }
    }

    EndLevelController { id: result }
    ShowInterAd { id: showInterAd }

    SafeContent {
        id: content

        Text {
            id: title
            objectName: "title"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16; topMargin: root.landscape ? 12 : 40 }
            text: qsTranslate("ui", result.titleKey)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            font.pixelSize: 38
            font.bold: true
            color: "#ffffff"
            style: Text.Raised
            styleColor: "#3b7f95"
        }

        Item {
            id: middle
            anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: buttons.top; margins: 16 }

            Rectangle {
                id: scorePoints
                objectName: "scorePoints"
                anchors.centerIn: parent
                width: Math.min(parent.width, 380)
                height: Math.min(parent.height, panel.implicitHeight + 36)
                radius: 24
                color: "#fdfbf6"

                function playScore() { scoreAnim.restart() }
                Component.onCompleted: playScore()

                SequentialAnimation {
                    id: scoreAnim
                    objectName: "score"
                    ScriptAction { script: { star.scale = 0; star.rotation = -90; lines.opacity = 0 } }
                    ParallelAnimation {
                        NumberAnimation { target: star; property: "scale"; to: 1; duration: 650; easing.type: Easing.OutBack; easing.overshoot: 2.2 }
                        NumberAnimation { target: star; property: "rotation"; to: 0; duration: 650; easing.type: Easing.OutCubic }
                        NumberAnimation { target: lines; property: "opacity"; to: 1; duration: 450; easing.type: Easing.OutQuad }
                    }
                }

                Column {
                    id: panel
                    anchors.centerIn: parent
                    width: parent.width - 32
                    spacing: root.landscape ? 2 : 8

                    Text {
                        id: star
                        objectName: "star"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "\u2605"
                        font.pixelSize: root.landscape ? 56 : 92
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
                        spacing: root.landscape ? 0 : 6
                        Rectangle {
                            objectName: "newBest"
                            visible: result.newBest
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: newBestText.implicitWidth + 28
                            height: newBestText.implicitHeight + 10
                            radius: height / 2
                            color: "#51b579"
                            Text {
                                id: newBestText
                                objectName: "newBestLine"
                                anchors.centerIn: parent
                                text: qsTranslate("ui", "new best!")
                                font.pixelSize: 20
                                font.bold: true
                                color: "#ffffff"
                            }
                        }
                        Text {
                            id: scoreLine
                            objectName: "scoreLine"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: result.scoreText
                            font.pixelSize: root.landscape ? 48 : 64
                            font.bold: true
                            color: "#2f4f5f"
                        }
                        Text {
                            id: timeLine
                            objectName: "timeLine"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTranslate("ui", "time") + "  " + result.timeText
                            font.pixelSize: 22
                            color: "#5d7480"
                        }
                    }
                }
            }
        }

        Flow {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.landscape ? 12 : 28 }
            width: Math.min(parent.width - 32, tryAgain.width + back.width + spacing)
            spacing: 14
            RippleButton {
                id: tryAgain
                objectName: "ButtonTryAgain"
                width: Math.min(Math.max(implicitWidth, 190), content.width - 32)
                color: "#4fae8a"
                text: qsTranslate("ui", "try again")
                enabled: !root.leaving
                onActivated: root.pick(tryAgain)
                Component.onCompleted: root.addTag(this, "butPickScore")
            }
            RippleButton {
                id: back
                objectName: "ButtonBack"
                width: Math.min(Math.max(implicitWidth, 190), content.width - 32)
                color: "#3f8fa8"
                text: qsTranslate("ui", "menu")
                enabled: !root.leaving
                onActivated: root.pick(back)
                Component.onCompleted: root.addTag(this, "butPickScore")
            }
        }
    }
}
