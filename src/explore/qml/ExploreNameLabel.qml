import QtQuick
import FiftyStates

// A state's name on the map (map units); the screen scales and places it, the style colours
// its text.
Item {
    property string key
    width: label.implicitWidth
    height: label.implicitHeight
    Text {
        id: label
        objectName: "text"
        text: qsTranslate("states", parent.key)
        font.family: GameFonts.question
        font.bold: true
        font.pixelSize: 34
        color: "#464646"
    }
}
