import QtQuick
import FiftyStates

// The back button of the map screens (and any screen that leaves to the main menu). A press
// calls the current screen's showInterAd when it offers one (ShowInterAdOp: it sets the next
// screen to the main menu and starts the advert hand-over), otherwise opens the main menu.
// Place it inside the screen's SafeContent, e.g. anchors { left: parent.left; top: parent.top;
// margins: 10 }. Set `onBack` handling by overriding `action` if a screen needs another target.
Rectangle {
    id: back
    objectName: "buttonBack"
    property var action: function() { MenuRules.back() }
    readonly property bool busy: lock.locked

    function press(x, y) {
        if (!lock.take())
            return
        ripple.start(x, y, 250, 300, 330)
        act.start(100)
    }

    // Drawn as on a phone, grown by `unit` (ScreenLayout.scale) on larger screens.
    property real unit: 1
    width: Math.round(56 * unit)
    height: width
    radius: width / 2
    color: "#fdfbf6"
    border.color: "#d5e4e8"
    border.width: 1

    Canvas {
        // A left arrow, drawn so it is crisp at every scale.
        anchors.centerIn: parent
        width: Math.round(26 * back.unit); height: width
        onWidthChanged: requestPaint()
        onPaint: {
            const c = getContext("2d")
            c.reset()
            c.scale(width / 26, height / 26)
            c.strokeStyle = "#2f4f5f"
            c.lineWidth = 3.5
            c.lineCap = "round"
            c.lineJoin = "round"
            c.beginPath()
            c.moveTo(22, 13); c.lineTo(5, 13)
            c.moveTo(12, 5); c.lineTo(4, 13); c.lineTo(12, 21)
            c.stroke()
        }
    }
    RippleItem {
        id: ripple
        anchors.fill: parent
        cornerRadius: back.radius
        color: "#332f4f5f"
    }
    TapArea {
        anchors.fill: parent
        anchors.margins: -6
        enabled: !back.busy
        focusRadius: width / 2
        accessibleName: qsTranslate("ui", "back")
        onTapped: function(x, y) { back.press(x - 6, y - 6) }
    }
    PressLock { id: lock }
    Delay {
        id: act
        onTriggered: { lock.release(); const run = back.action; run() }
    }
}
