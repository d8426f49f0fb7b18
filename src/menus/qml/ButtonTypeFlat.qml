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
    readonly property int titleBaseSize: Math.round(20 * unit)
    readonly property int choiceBaseSize: Math.round(28 * unit)
    // The most lines any title of the menu needs at the base size: every title takes the font
    // of that count, so one long translation does not leave its title smaller than its siblings.
    property int titleLines: titleBaseLines
    readonly property int titleBaseLines: titleProbe.lineCount

    readonly property alias titleLabel: title
    readonly property alias percentLabel: percentLabel
    readonly property alias box: box
    readonly property alias mainButton: mainArea
    // The choices are made when the card first opens (null until then): six hidden pairs of
    // labels, ripples and spinners cost the menu's first frame a third of its time.
    property ChoicePair choices: null
    readonly property Item easyLabel: choices ? choices.easyChoice.label : null
    readonly property Item hardLabel: choices ? choices.hardChoice.label : null
    readonly property Item easyButton: choices ? choices.easyChoice.button : null
    readonly property Item hardButton: choices ? choices.hardChoice.button : null

    signal mainPressed()
    signal choicePressed(bool hard, real x, real y)

    // The choice's ripple layer fills from the touch point and stays filled.
    function choice(hard) { return choices ? (hard ? choices.hardChoice : choices.easyChoice) : null }
    function ripple(hard, x, y) { const c = choice(hard); if (c) c.rippleLayer.start(x, y, 350) }
    function loading(hard) { const c = choice(hard); if (c) c.indicator.show() }
    function play(name) {
        if (name === "press") { unpress.stop(); press.start() }
        else if (name === "unpress") { press.stop(); unpress.start() }
    }
    onOpenChanged: {
        if (open)
            choicesMade = true  // and kept: a card opened once keeps its choices
        play(open ? "press" : "unpress")
    }

    // Font fitting by line count, at the end of the frame the texts were set in.
    function fitTitle() { MenuRules.fitModeTitle(title, titleBaseSize, titleLines, unit) }
    onTitleLinesChanged: Qt.callLater(fitTitle) // qmllint disable type
    function fitChoices() {
        if (choices)
            MenuRules.fitChoiceLabels(choices.easyChoice.label, choices.hardChoice.label, choiceBaseSize, unit)
    }
    function fitFonts() { fitTitle(); fitChoices() }
    onWidthChanged: Qt.callLater(fitFonts) // qmllint disable type
    Component.onCompleted: Qt.callLater(fitFonts) // qmllint disable type

    Accessible.role: Accessible.Grouping
    Accessible.name: title.text

    component Choice: Rectangle {
        id: choice
        property bool hard
        property int score
        property int baseSize: 28
        signal chosen(real x, real y)
        signal textSet()
        readonly property alias label: choiceLabel
        readonly property alias rippleLayer: layer
        readonly property alias indicator: busy
        readonly property alias button: area
        width: parent ? (parent.width - (parent as Row).spacing) / 2 : 0
        height: parent ? parent.height : 0
        radius: 14 * mode.unit
        // Dark enough under white type (at least 3:1 for these large labels).
        color: hard ? "#cc5238" : "#368a6b"

        Text {
            id: choiceLabel
            objectName: choice.hard ? "hardLabel" : "easyLabel"
            anchors.fill: parent
            anchors.margins: 4
            text: Translation.unbroken(qsTranslate("ui", choice.hard ? "hard" : "easy")) + " " + choice.score + "%"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            lineHeight: 0.9
            // A single word longer than the box (Russian "Сложно") shrinks instead of spilling.
            fontSizeMode: mode.openness > 0 ? Text.Fit : Text.FixedSize
            minimumPixelSize: Math.round(12 * mode.unit)
            font.pixelSize: choice.baseSize
            font.bold: true
            color: "#ffffff"
            onTextChanged: choice.textSet()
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
            anchors.margins: 2 * mode.unit
            width: 26 * mode.unit; height: 26 * mode.unit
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

    // The easy and hard choices side by side.
    component ChoicePair: Row {
        readonly property alias easyChoice: easyChoice
        readonly property alias hardChoice: hardChoice
        spacing: 8 * mode.unit

        Choice {
            id: easyChoice; hard: false; score: mode.easyScore; baseSize: mode.choiceBaseSize
            enabled: mode.choicesEnabled
            onChosen: function(x, y) { mode.choicePressed(false, x, y) }
            onTextSet: Qt.callLater(mode.fitChoices) // qmllint disable type
        }
        Choice {
            id: hardChoice; hard: true; score: mode.hardScore; baseSize: mode.choiceBaseSize
            enabled: mode.choicesEnabled
            onChosen: function(x, y) { mode.choicePressed(true, x, y) }
            onTextSet: Qt.callLater(mode.fitChoices) // qmllint disable type
        }
    }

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
            x: 10 * mode.unit
            width: mode.width - 2 * x
            height: (mode.height - 56 * mode.unit) * (1 - mode.openness) + 44 * mode.unit * mode.openness
            y: (8 + 4 * (1 - mode.openness)) * mode.unit
            text: qsTranslate("ui", mode.levelNameStr)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.family: GameFonts.question
            font.pixelSize: mode.titleBaseSize
            font.bold: true
            color: "#2f4f5f"
            onTextChanged: Qt.callLater(mode.fitTitle) // qmllint disable type
        }
        Text {
            // The title at the base size, for its line count.
            id: titleProbe
            visible: false
            width: title.width
            text: title.text
            wrapMode: Text.WordWrap
            font.family: GameFonts.question
            font.pixelSize: mode.titleBaseSize
            font.bold: true
        }

        Rectangle {
            id: box
            objectName: "box"
            anchors.horizontalCenter: parent.horizontalCenter
            y: mode.height - height + (14 * mode.openness - 10) * mode.unit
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
                font.pixelSize: Math.round(20 * mode.unit)
                font.bold: true
                // Dark on the played green too: white on it read at 2.6:1.
                color: mode.played ? "#173d2a" : "#4d6b78"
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

            Repeater {
                model: mode.choicesMade ? 1 : 0
                onItemAdded: mode.fitChoices()
                ChoicePair {
                    width: choicesBox.width
                    height: choicesBox.height
                    Component.onCompleted: mode.choices = this
                }
            }
        }
    }
}
