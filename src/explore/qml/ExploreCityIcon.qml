import QtQuick
import FiftyStates
import FiftyStates.Explore

// A city on the map (map units): a dot tinted by the style (capitals keep their dark grey) with
// a tap area larger than the dot.
ExploreMarker {
    id: root
    required kind
    required key
    required place
    required delay
    required scaleSet
    required capital
    objectName: key
    scale: 0
    tinted: capital ? null : dot

    Rectangle {
        id: dot
        objectName: "dot"
        x: -18; y: -18
        width: 36; height: 36
        radius: 18
        color: root.capital ? root.capitalDot : "#464646"
        border.color: "#ffffff"
        border.width: 6
    }
    TapArea {
        x: -45; y: -45
        width: 90; height: 90
        accessibleName: qsTranslate("cities", root.key)
        onTapped: function(px, py) { root.press(mapToItem(null, px, py)) }
    }
}
