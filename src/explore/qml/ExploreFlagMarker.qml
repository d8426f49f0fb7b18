import QtQuick
import FiftyStates
import FiftyStates.Explore

// A state's flag on the map (map units): its flag-sheet frame at 0.26 of its size, centred on the
// marker, over its long soft shadow. A tap opens the big flag.
ExploreMarker {
    id: root
    required kind
    required key
    required code
    required place
    required delay
    required frame
    objectName: key
    readonly property size s: Qt.size(frame.width * flagScale, frame.height * flagScale)
    scale: 0

    Image {
        x: -root.s.width / 2
        y: -root.s.height / 2
        width: root.s.width * 3.3
        height: root.s.height * 3.85
        source: "qrc:/assets/markers/flagMarkerShadow.png"
        opacity: 0.55
        smooth: true
    }
    Image {
        x: -root.s.width / 2
        y: -root.s.height / 2
        width: root.s.width
        height: root.s.height
        source: FlagAtlas.stateFlag(root.code)
        smooth: true
        mipmap: true
    }
    TapArea {
        x: -root.s.width / 2
        y: -root.s.height / 2
        width: root.s.width
        height: root.s.height
        accessibleName: qsTranslate("states", root.key) + ", " + qsTranslate("ui", "flag")
        onTapped: function(px, py) { root.press(mapToItem(null, px, py)) }
    }
}
