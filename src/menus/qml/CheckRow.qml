import QtQuick
import QtQuick.Controls.Basic
import FiftyStates

// A check button across a whole row, its box on the left and its caption after it. It shows
// `value` (the stored state); `picked` comes whenever the player turns it, by tap, keys or a
// screen reader's press or toggle (those flip `checked` without `toggled`), never from `value`,
// so a screen can show the stored state without saving anything:
//   CheckRow { value: root.zoomButtons; onPicked: function(on) { root.setZoomButtons(on) } }
CheckBox {
    id: check
    property bool value
    signal picked(bool on)
    checked: value
    onCheckedChanged: if (checked !== value) picked(checked)
    // The stored state wins again once it changes (a flip breaks the binding).
    onValueChanged: checked = value
    property int fontSize: Math.round(TypeScale.body * unit)
    // Drawn as on a phone, grown by `unit` (ScreenLayout.scale) on larger screens.
    property real unit: 1
    implicitHeight: Math.round(52 * unit)
    leftPadding: 12
    rightPadding: 12
    Accessible.name: text
    indicator: Rectangle {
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
    contentItem: Text {
        leftPadding: Math.round((34 + 14) * check.unit)
        verticalAlignment: Text.AlignVCenter
        text: check.text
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
}
