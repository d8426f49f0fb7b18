import QtQuick
import FiftyStates
import FiftyStates.Explore

// A state's name on the map (map units), at its size's scale and placed by its width; the style
// colours its text.
ExploreMarker {
    id: root
    required kind
    required key
    required place
    required per
    required scaleSet
    objectName: key
    scale: scaleSet
    tinted: label
    width: label.implicitWidth
    height: label.implicitHeight
    Text {
        id: label
        objectName: "text"
        text: qsTranslate("states", root.key)
        font.family: GameFonts.question
        font.bold: true
        font.pixelSize: 34
        color: "#464646"
    }
}
