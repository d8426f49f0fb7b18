import QtQuick
import FiftyStates

// A rounded button with the ripple press effect.
//
//   RippleButton {
//       objectName: "ButtonTryAgain"; text: qsTranslate("ui", "try again")
//       onActivated: ...        // actDelayMs after the press (default 0.1 s)
//   }
//
// Press: the ripple grows from the touch point to width + 50 in growMs (cubic out), collapses
// at collapseAtMs and is removed at removeAtMs (-1: stays filled). With disableMs >= 0 the
// button ignores presses from the press until then (-1: stays enabled). press(x, y) does the
// same from code (tests, keyboard).
Rectangle {
    id: button

    property alias text: label.text
    property alias label: label
    property alias ripple: ripple
    property color textColor: "#ffffff"
    property color rippleColor: "#66ffffff"
    property int growMs: 250
    property int collapseAtMs: 300
    property int removeAtMs: 330
    property int actDelayMs: 100
    property int disableMs: -1
    readonly property bool busy: lock.locked
    // What a screen reader says; the caption unless the button shows something else.
    property string accessibleName: label.text

    signal pressedAt(real x, real y)
    signal activated()

    function press(x, y) {
        if (!enabled || busy)
            return
        if (disableMs >= 0)
            lock.take(disableMs)
        ripple.start(x, y, growMs, collapseAtMs, removeAtMs)
        pressedAt(x, y)
        act.start(actDelayMs)
    }

    implicitWidth: Math.max(160, label.implicitWidth + 48)
    implicitHeight: 64
    radius: 18
    color: "#2f7590"  // at least 4.5:1 under the white caption
    opacity: enabled ? 1 : 0.6

    Text {
        id: label
        anchors.fill: parent
        anchors.margins: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: TypeScale.small
        font.pixelSize: TypeScale.label
        font.bold: true
        color: button.textColor
    }
    RippleItem {
        id: ripple
        anchors.fill: parent
        cornerRadius: button.radius
        color: button.rippleColor
    }
    TapArea {
        anchors.fill: parent
        enabled: button.enabled && !button.busy
        focusRadius: button.radius
        accessibleName: button.accessibleName
        onTapped: function(x, y) { button.press(x, y) }
    }
    Delay { id: act; onTriggered: button.activated() }
    PressLock { id: lock }
}
