pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// A mode card's easy and hard choices side by side, with their ripples and loading spinners.
// Its own file, loaded when the card first opens: compiled with the menu, it cost the QML
// loader's work before the menu's first frame.
Row {
    id: pair
    required property ButtonTypeFlat mode
    spacing: 8 * pair.mode.unit

    Connections {
        target: pair.mode
        // The choice's ripple layer fills from the touch point and stays filled.
        function onRippleAsked(hard: bool, x: real, y: real) { (hard ? hardChoice : easyChoice).rippleLayer.start(x, y, 350) }
        function onLoadingAsked(hard: bool) { (hard ? hardChoice : easyChoice).indicator.show() }
    }

    component Choice: Rectangle {
        id: choice
        property bool hard
        property int score
        signal chosen(real x, real y)
        readonly property alias label: choiceLabel
        readonly property alias rippleLayer: layer
        readonly property alias indicator: busy
        readonly property alias button: area
        width: parent ? (parent.width - (parent as Row).spacing) / 2 : 0
        height: parent ? parent.height : 0
        radius: 14 * pair.mode.unit
        // Dark enough under white type for text of any size (at least 4.5:1).
        color: hard ? "#b84a33" : "#2e7d60"

        Text {
            id: choiceLabel
            objectName: choice.hard ? "hardLabel" : "easyLabel"
            // On two lines both are as wide as the widest line, so both break after the name.
            anchors.centerIn: parent
            width: pair.mode.choiceFit.twoLines ? Math.min(choice.width - 8, Math.ceil(pair.mode.choiceFit.lineWidth) + 2) : choice.width - 8
            height: choice.height - 8
            text: pair.mode.choiceName(choice.hard) + " " + choice.score + "%"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            lineHeight: 0.9
            font.family: GameFonts.question
            font.pixelSize: pair.mode.choiceFit.size
            font.bold: true
            color: "#ffffff"
        }
        RippleItem {
            id: layer
            anchors.fill: parent
            cornerRadius: choice.radius
        }
        LoadingSpinner {
            id: busy
            objectName: choice.hard ? "hardLoading" : "easyLoading"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 2 * pair.mode.unit
            width: 26 * pair.mode.unit; height: 26 * pair.mode.unit
            opacity: 0
            running: opacity > 0
            NumberAnimation { id: fade; target: busy; property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
            function show() { fade.start() }
        }
        TapArea {
            id: area
            objectName: choice.hard ? "hardButton" : "easyButton"
            anchors.fill: parent
            focusRadius: choice.radius
            accessibleName: qsTranslate("ui", choice.hard ? "hard" : "easy") + " " + choice.score + "%"
            onTapped: function(x, y) { choice.chosen(x, y) }
        }
    }

    Choice {
        id: easyChoice; hard: false; score: pair.mode.easyScore
        enabled: pair.mode.choicesEnabled
        onChosen: function(x, y) { pair.mode.choicePressed(false, x, y) }
    }
    Choice {
        id: hardChoice; hard: true; score: pair.mode.hardScore
        enabled: pair.mode.choicesEnabled
        onChosen: function(x, y) { pair.mode.choicePressed(true, x, y) }
    }
}
