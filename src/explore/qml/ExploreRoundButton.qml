import QtQuick
import FiftyStates

// A round button of the explore screen's banners and panels, drawn crisp at any scale.
Rectangle {
    id: button
    property alias accessibleName: tap.accessibleName
    property string glyph
    property color ink: "#2f4f5f"
    signal tapped(real x, real y)
    width: 80
    height: 80
    radius: width / 2
    color: tap.pressed ? "#d8e6ea" : "#ffffff"
    border.color: "#b9cdd3"
    border.width: 2

    Text {
        anchors.centerIn: parent
        text: button.glyph
        font.family: GameFonts.question
        font.bold: true
        font.pixelSize: button.height * 0.5
        color: button.ink
    }
    TapArea {
        id: tap
        anchors.fill: parent
        focusRadius: button.radius
        onTapped: function(px, py) { button.tapped(px, py) }
    }
}
