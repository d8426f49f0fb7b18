pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// A quiz mode button of the main menu. Closed it shows the title and the average best; "press"
// opens it to show the easy and hard choices with their best results, "unpress" closes it.
// The menu decides which one is open (`open`) and whether the choices take presses.
Item {
    id: mode

    property string levelName       // mode key
    property string levelNameStr    // translation key of the title
    property int easyScore: 0
    property int hardScore: 0
    property int percent: 0
    property bool played: false
    property bool open: false
    property bool choicesEnabled: open
    property real openness: 0       // 0 closed, 1 open; driven by "press" and "unpress"
    property bool choicesMade: false
    // Drawn as on a phone, grown by `unit` (ScreenLayout.scale) on larger screens.
    property real unit: 1
    readonly property int titleBaseSize: Math.round(TypeScale.body * unit)
    readonly property int choiceBaseSize: Math.round(TypeScale.label * unit)
    // The title is fitted by its own line count at the base size, counted on a probe that never
    // takes the fitted font: titles of one line count share a size, and one long translation
    // leaves the other titles as they are.
    readonly property var titleFit: MenuRules.modeTitleFont(titleProbe.lineCount)
    // One size and one shape for both choices, from the box they are drawn in.
    readonly property var choiceFit: !choicesMade ? ({size: choiceBaseSize, twoLines: false, lineWidth: 0})
        : MenuRules.choiceFit(choiceName(false), choiceName(true), easyScore + "%", hardScore + "%",
                              Math.max(0, (width - 20 * unit - 8 * unit) / 2 - 8),
                              Math.max(0, height - 64 * unit - 8), choiceBaseSize, unit)
    // A wide, low card (a turned phone's) has its picture at the left, the title and percentage
    // beside it; a taller one has it between them.
    readonly property bool pictureBeside: width > 1.7 * height
    readonly property real besideSide: Math.floor(Math.min(height - 24 * unit, width * 0.25, 120 * unit))
    readonly property real pictureRoom: pictureBeside ? besideSide + 8 * unit : 0
    // Beside the picture the title and the percentage stand together in the middle.
    readonly property real closedTitleY: pictureBeside ? Math.max(8 * unit, (height - title.implicitHeight - 44 * unit) / 2) : 12 * unit
    readonly property real closedBoxY: pictureBeside ? closedTitleY + title.implicitHeight + 8 * unit : height - 46 * unit
    function choiceName(hard: bool): string { return Translation.unbroken(qsTranslate("ui", hard ? "hard" : "easy")) }

    readonly property alias titleLabel: title
    readonly property alias percentLabel: percentLabel
    readonly property alias box: box
    readonly property alias mainButton: mainArea
    signal mainPressed()
    signal choicePressed(bool hard, real x, real y)
    // Played by the choices: the ripple from the touch point, the loading spinner.
    signal rippleAsked(bool hard, real x, real y)
    signal loadingAsked(bool hard)

    function ripple(hard: bool, x: real, y: real) { rippleAsked(hard, x, y) }
    function loading(hard: bool) { loadingAsked(hard) }
    function play(name) {
        if (name === "press") { unpress.stop(); press.start() }
        else if (name === "unpress") { press.stop(); unpress.start() }
    }
    onOpenChanged: {
        if (open)
            choicesMade = true  // and kept: a card opened once keeps its choices
        play(open ? "press" : "unpress")
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: title.text

    NumberAnimation { id: press; target: mode; property: "openness"; to: 1; duration: 260; easing.type: Easing.OutBack; easing.overshoot: 1.2 }
    NumberAnimation { id: unpress; target: mode; property: "openness"; to: 0; duration: 180; easing.type: Easing.OutCubic }

    Rectangle {
        // soft drop shadow
        anchors.fill: card
        anchors.topMargin: 4 * mode.unit
        anchors.bottomMargin: -4 * mode.unit
        radius: card.radius
        color: "#26143240"
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 18 * mode.unit
        color: "#fdfbf6"
        border.color: mode.open ? "#f2b134" : "transparent"
        border.width: 3 * mode.unit

        TapArea {
            id: mainArea
            objectName: "mainButton"
            anchors.fill: parent
            enabled: !mode.open
            focusRadius: card.radius
            accessibleName: title.text + ", " + percentLabel.text
            onTapped: mode.mainPressed()
        }

        // The card fills the mode; its size is read from the mode, which has it before the card's
        // anchors apply (the card is completed after the labels in it, which are laid out then).
        Text {
            id: title
            objectName: "title"
            // Closed, at the top over the mode's picture (or beside it); open, over the choices.
            x: 10 * mode.unit + mode.pictureRoom * (1 - mode.openness)
            width: mode.width - 20 * mode.unit - mode.pictureRoom * (1 - mode.openness)
            height: implicitHeight * (1 - mode.openness) + 44 * mode.unit * mode.openness
            y: mode.closedTitleY * (1 - mode.openness) + 8 * mode.unit * mode.openness
            text: qsTranslate("ui", mode.levelNameStr)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.family: mode.titleFit.size > 0 ? GameFonts.font(mode.titleFit.asset, 1).family : GameFonts.question
            font.pixelSize: mode.titleFit.size > 0 ? Math.round(mode.titleFit.size * mode.unit) : mode.titleBaseSize
            font.bold: true
            color: "#2f4f5f"
        }
        Text {
            // The title at the base size, for its line count.
            id: titleProbe
            objectName: "titleProbe"
            visible: false
            width: mode.width - 20 * mode.unit - mode.pictureRoom
            text: title.text
            wrapMode: Text.WordWrap
            font.family: GameFonts.question
            font.pixelSize: mode.titleBaseSize
            font.bold: true
        }

        // The mode's own picture, between the title and the percentage while the card is closed.
        Image {
            id: picture
            objectName: "picture"
            // From the closed card's places, so opening does not resize (and decode) it.
            readonly property real above: 12 * mode.unit + title.implicitHeight + 4 * mode.unit
            readonly property real room: mode.height - 46 * mode.unit - 4 * mode.unit - above
            readonly property real side: mode.pictureBeside ? mode.besideSide
                                         : Math.floor(Math.min(room, mode.width - 24 * mode.unit, 120 * mode.unit))
            x: mode.pictureBeside ? 14 * mode.unit : (mode.width - side) / 2
            y: mode.pictureBeside ? (mode.height - side) / 2 : above + (room - side) / 2
            width: side; height: side
            // Decoded once at the largest side a card gives it: a size that followed the layout
            // decoded the picture again at each step of the menu's first layout. The start-up
            // decodes it ahead at this size.
            sourceSize.width: MenuRules.modePictureSide(mode.unit)
            sourceSize.height: MenuRules.modePictureSide(mode.unit)
            source: mode.levelName ? "image://modes/" + mode.levelName : ""
            smooth: true
            opacity: 1 - Math.min(1, mode.openness * 1.6)
            // Too small to read in a card this low: the title and percentage alone then.
            visible: opacity > 0 && side >= 28 * mode.unit
        }

        Rectangle {
            id: box
            objectName: "box"
            x: (mode.width + mode.pictureRoom * (1 - mode.openness) - width) / 2
            y: mode.closedBoxY * (1 - mode.openness) + (mode.height - 32 * mode.unit) * mode.openness
            width: Math.max(78 * mode.unit, percentLabel.implicitWidth + 24 * mode.unit)
            height: 36 * mode.unit
            radius: 12 * mode.unit
            opacity: 1 - Math.min(1, mode.openness * 1.6)
            visible: opacity > 0
            color: mode.played ? MenuRules.playedTint : "#cfdadd"
            Text {
                id: percentLabel
                objectName: "percent"
                anchors.centerIn: parent
                text: mode.percent + "%"
                font.pixelSize: Math.round(TypeScale.body * mode.unit)
                font.bold: true
                // Dark on the played green too: white on it read at 2.6:1.
                color: mode.played ? "#173d2a" : "#3d5a66"
            }
        }

        Item {
            id: choicesBox
            x: 10 * mode.unit
            width: mode.width - 2 * x
            y: (54 + 18 * (1 - mode.openness)) * mode.unit
            height: mode.height - 64 * mode.unit
            opacity: Math.max(0, Math.min(1, mode.openness))
            visible: opacity > 0

            // The choices are made when the card first opens (none until then): six hidden pairs
            // of labels, ripples and spinners cost the menu's first frame a third of its time.
            // Named by file, not by type, so they are compiled then too, not with the menu.
            Loader {
                id: choicesLoader
                width: choicesBox.width
                height: choicesBox.height
                active: mode.choicesMade
                Component.onCompleted: setSource("ModeChoices.qml", {mode: mode})
            }
        }
    }
}
