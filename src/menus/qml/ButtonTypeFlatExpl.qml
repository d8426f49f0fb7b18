import QtQuick
import FiftyStates

// The explore button of the main menu: a wide card with a caption, a loading label and a ripple
// layer that stays filled once pressed.
Item {
    id: expl
    property alias caption: caption.text
    property alias captionLabel: caption
    property alias loadingLabel: loadingLabel
    property int captionBaseSize: 26
    signal pressedAt(real x, real y)

    function ripple(x, y) { layer.start(x, y, 350) }
    function showLoading(text) { loadingLabel.text = text; loadingLabel.visible = true }
    function fitCaption() {
        caption.font.family = GameFonts.question
        caption.font.pixelSize = captionBaseSize
        const f = MenuRules.exploreCaptionFont(caption.lineCount)
        if (f.size > 0) {
            caption.font.family = GameFonts[f.asset]
            caption.font.pixelSize = f.size
        }
    }
    onWidthChanged: Qt.callLater(fitCaption)
    Component.onCompleted: Qt.callLater(fitCaption)

    Rectangle {
        anchors.fill: face
        anchors.topMargin: 4
        anchors.bottomMargin: -4
        radius: face.radius
        color: "#26143240"
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: 20
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#2f6f8f" }
            GradientStop { position: 1; color: "#47a3b8" }
        }
        // No clip: the lines and the star sit inside the face, and clipping would cost the
        // first frame extra shader variants.
        // a faint grid of meridians behind the caption
        Repeater {
            model: 7
            Rectangle {
                x: face.width * (index + 0.5) / 7 - 1
                width: 2; height: face.height
                antialiasing: true  // the cards' shader; no other is needed for the menu
                color: "#14ffffff"
            }
        }
        Text {
            // the star emblem
            anchors.verticalCenter: parent.verticalCenter
            x: 14
            text: "\u2605"
            font.pixelSize: Math.min(64, face.height * 0.55)
            color: "#f2c14e"
        }
    }
    Text {
        id: caption
        objectName: "exploreCaption"
        anchors { left: parent.left; leftMargin: 14 + Math.min(64, face.height * 0.55) + 10; right: parent.right; rightMargin: 16 }
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: loadingLabel.visible ? -10 : 0
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.family: GameFonts.question
        font.pixelSize: expl.captionBaseSize
        font.bold: true
        font.letterSpacing: 0.5
        color: "#ffffff"
        onTextChanged: Qt.callLater(expl.fitCaption)
    }
    Text {
        id: loadingLabel
        objectName: "exploreLoading"
        anchors { left: caption.left; top: caption.bottom; topMargin: 2 }
        visible: false
        font.pixelSize: 16
        color: "#e6f4f7"
    }
    RippleItem {
        id: layer
        anchors.fill: face
        cornerRadius: face.radius
    }
    TapArea {
        objectName: "exploreButton"
        anchors.fill: parent
        focusRadius: face.radius
        accessibleName: caption.text
        onTapped: function(x, y) { expl.pressedAt(x, y) }
    }
}
