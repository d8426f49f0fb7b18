import QtQuick
import QtQuick.Controls.Basic
import FiftyStates

// A check button across a whole row, its box on the left and its caption after it. `toggled`
// comes only from the player (tap, keys, screen reader), never from setting `checked`, so a
// screen can show the stored state without saving anything.
CheckBox {
    id: check
    property int fontSize: 20
    implicitHeight: 52
    leftPadding: 12
    rightPadding: 12
    Accessible.name: text
    indicator: Rectangle {
        x: check.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 34; height: 34; radius: 9
        color: check.checked ? "#3f8fa8" : "#ffffff"
        border.color: "#3f8fa8"
        border.width: 3
        Text {
            anchors.centerIn: parent
            visible: check.checked
            text: "\u2713"
            font.pixelSize: 24
            font.bold: true
            color: "#ffffff"
        }
    }
    contentItem: Text {
        leftPadding: 34 + 14
        verticalAlignment: Text.AlignVCenter
        text: check.text
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: 12
        font.family: GameFonts.question
        font.pixelSize: check.fontSize
        font.bold: true
        color: "#2f4f5f"
    }
}
