import QtQuick
import FiftyStates
import FiftyStates.Quiz

// An answer button of the six-states quiz: a framed card with the state name. The press goes
// to AnswerButton.press, which the quiz judges; the judging then runs the ripple on the card
// (light green for right, light pink for wrong). The caption is fitted by the quiz.
AnswerButton {
    id: button
    label: caption
    ripple: ripple

    implicitHeight: 50

    // The framed picture that takes the ripple.
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 14
        color: "#f7fdfbf6"
        border.color: "#33000000"
        border.width: 1
    }
    RippleItem {
        id: ripple
        anchors.fill: card
        cornerRadius: card.radius
    }
    Text {
        id: caption
        objectName: "caption"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        text: button.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // A word too long for the button breaks too, so it counts as two lines and is refitted.
        wrapMode: Text.Wrap
        font.family: GameFonts.resize1
        font.bold: true
        font.pixelSize: 30
        color: "#2f3f46"
    }
    TapArea {
        objectName: "tap"
        anchors.fill: parent
        accessibleName: button.text
        focusRadius: card.radius
        onTapped: function(x, y) { button.press(Qt.point(x, y)) }
    }
}
