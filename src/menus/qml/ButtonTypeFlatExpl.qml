pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// The explore button of the main menu: a wide card with a caption, a loading label and a ripple
// layer that stays filled once pressed.
Item {
    id: expl
    property alias caption: caption.text
    // The caption's two lines where it takes two (the place, with its separator, and the action).
    property var captionLines: []
    property alias captionLabel: caption
    property alias loadingLabel: loadingLabel
    // Drawn as on a phone, grown by `unit` (ScreenLayout.scale) on larger screens.
    property real unit: 1
    readonly property int captionBaseSize: Math.round(TypeScale.label * unit)
    signal pressedAt(real x, real y)
    // From the card's own height, which the face fills: the face has it only once it is complete,
    // after the star was laid out (at the default size, then again).
    readonly property real starSize: Math.min(64 * unit, height * 0.55)

    function ripple(x, y) { layer.start(x, y, 350) }
    function showLoading(text) { loadingLabel.text = text; loadingLabel.visible = true }
    // The caption's font follows the lines it takes at the base size, counted on a probe that
    // never takes the fitted font: fitting the caption from its own metrics refitted it in
    // every frame, for ever.
    readonly property var captionFit: MenuRules.exploreCaptionFont(captionProbe.lineCount)

    Rectangle {
        anchors.fill: face
        anchors.topMargin: 4 * expl.unit
        anchors.bottomMargin: -4 * expl.unit
        radius: face.radius
        color: "#26143240"
    }
    Rectangle {
        id: face
        anchors.fill: parent
        radius: 20 * expl.unit
        // Deep enough at both ends for the white caption (at least 4.5:1).
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#2a6480" }
            GradientStop { position: 1; color: "#34809a" }
        }
        // No clip: the lines and the star sit inside the face, and clipping would cost the
        // first frame extra shader variants.
        // a faint grid of meridians behind the caption
        Repeater {
            model: 7
            Rectangle {
                required property int index
                x: face.width * (index + 0.5) / 7 - 1
                width: 2; height: face.height
                antialiasing: true  // the cards' shader; no other is needed for the menu
                color: "#14ffffff"
            }
        }
        Image {
            // the star emblem, on whole pixels
            objectName: "exploreStar"
            readonly property int side: Math.floor(expl.starSize)
            x: Math.round(14 * expl.unit)
            y: Math.round((parent.height - side) / 2)
            width: side; height: side
            sourceSize.width: side
            sourceSize.height: side
            source: side > 0 ? "image://icons/star/f2c14e" : ""
        }
    }
    Text {
        id: caption
        objectName: "exploreCaption"
        x: (24 * expl.unit) + expl.starSize
        // When the caption needs two lines it breaks after the place ("UNITED STATES." over
        // "EXPLORE MAP"), not before a last lone word: the line is as wide as its longer part.
        readonly property real room: parent.width - x - 16 * expl.unit
        readonly property var parts: expl.captionLines
        width: captionProbe.lineCount < 2 || parts.length !== 2 ? room
             : Math.min(room, Math.max(firstPart.advanceWidth, secondPart.advanceWidth) + 2)
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: loadingLabel.visible ? -10 * expl.unit : 0
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font.family: expl.captionFit.size > 0 ? GameFonts.font(expl.captionFit.asset, 1).family : GameFonts.question
        font.pixelSize: expl.captionFit.size > 0 ? Math.round(expl.captionFit.size * expl.unit) : expl.captionBaseSize
        font.bold: true
        font.letterSpacing: 0.5
        color: "#ffffff"
        // Measured apart from the item: a wrapped text's own implicit width follows its width.
        TextMetrics { id: firstPart; font: caption.font; text: caption.parts.length > 0 ? caption.parts[0] : "" }
        TextMetrics { id: secondPart; font: caption.font; text: caption.parts.length > 1 ? caption.parts[1] : "" }
    }
    Text {
        // The caption at the base size, laid out as it would be there; only its lines are read.
        id: captionProbe
        visible: false
        x: caption.x
        width: whole.advanceWidth <= caption.room || caption.parts.length !== 2 ? caption.room
             : Math.min(caption.room, Math.max(firstBase.advanceWidth, secondBase.advanceWidth) + 2)
        text: caption.text
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        font.family: GameFonts.question
        font.pixelSize: expl.captionBaseSize
        font.bold: true
        font.letterSpacing: 0.5
        TextMetrics { id: whole; font: captionProbe.font; text: captionProbe.text }
        TextMetrics { id: firstBase; font: captionProbe.font; text: caption.parts.length > 0 ? caption.parts[0] : "" }
        TextMetrics { id: secondBase; font: captionProbe.font; text: caption.parts.length > 1 ? caption.parts[1] : "" }
    }
    Text {
        id: loadingLabel
        objectName: "exploreLoading"
        anchors { left: caption.left; top: caption.bottom; topMargin: 2 * expl.unit }
        visible: false
        font.pixelSize: Math.round(TypeScale.caption * expl.unit)
        color: "#ffffff"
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
