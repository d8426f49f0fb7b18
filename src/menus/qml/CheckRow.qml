import QtQuick
import FiftyStates

// A check button across a whole row, its box on the left and its caption after it. It shows
// `value` (the stored state); `picked` comes whenever the player turns it, by tap, keys or a
// screen reader's press or toggle, never from `value`, so a screen can show the stored state
// without saving anything:
//   CheckRow { value: root.zoomButtons; onPicked: function(on) { root.setZoomButtons(on) } }
// Plain items, not a Controls CheckBox: the drop menu is compiled with every map screen, and a
// Controls type there loaded the style's libraries into each quiz and explore.
Item {
    id: check
    property bool value
    property alias text: caption.text
    signal picked(bool on)
    property bool checked: value
    // The stored state wins again once it changes (a flip breaks the binding).
    onValueChanged: checked = value
    property int fontSize: Math.round(TypeScale.body * unit)
    // Drawn as on a phone, grown by `unit` (ScreenLayout.scale) on larger screens.
    property real unit: 1
    property real leftPadding: 12
    property real rightPadding: 12
    readonly property real verticalPadding: 6
    implicitHeight: Math.round(52 * unit)
    implicitWidth: leftPadding + caption.implicitWidth + rightPadding

    function toggle() {
        checked = !checked
        picked(checked)
    }

    Rectangle {
        x: check.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(34 * check.unit); height: width; radius: 9 * check.unit
        color: check.checked ? "#3f8fa8" : "#ffffff"
        border.color: "#3f8fa8"
        border.width: 3
        Text {
            anchors.centerIn: parent
            visible: check.checked
            text: "\u2713"
            font.pixelSize: Math.round(TypeScale.label * check.unit)
            font.bold: true
            color: "#ffffff"
        }
    }
    Text {
        id: caption
        x: check.leftPadding
        y: check.verticalPadding
        width: check.width - check.leftPadding - check.rightPadding
        height: check.height - 2 * check.verticalPadding
        leftPadding: Math.round((34 + 14) * check.unit)
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: Math.round(TypeScale.small * check.unit)
        font.family: GameFonts.question
        font.pixelSize: check.fontSize
        font.bold: true
        color: "#2f4f5f"
    }
    TapArea {
        anchors.fill: parent
        accessibleRole: Accessible.CheckBox
        accessibleName: check.text
        Accessible.checkable: true
        Accessible.checked: check.checked
        Accessible.onToggleAction: check.toggle()
        onTapped: check.toggle()
    }
}
