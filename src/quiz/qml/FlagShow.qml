import QtQuick
import FiftyStates
import FiftyStates.Quiz

// The flag to find, on a white mount beside the map, lifted off it by a soft shadow. It fills
// its anchor; the mount is as large as the anchor allows at the flag's own proportions.
FlagShowItem {
    id: show
    objectName: "flagShow"
    anchors.fill: parent
    picture: pic
    flagIn: flagIn

    Accessible.role: Accessible.Graphic
    Accessible.name: qsTranslate("ui", "flag of the state to find")
    Accessible.description: show.description

    // The shadow first, under the mount; placed by FlagShowItem once the picture is laid out.
    Image {
        id: shadow
        objectName: "flagShadow"
        source: "qrc:/assets/markers/flagSoftShadow.png"
        x: show.shadowRect.x
        y: show.shadowRect.y
        width: show.shadowRect.width
        height: show.shadowRect.height
        opacity: 0
        smooth: true
    }

    Item {
        id: frame
        objectName: "flagFrame"
        readonly property real border: 4
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        // Keeps the picture's proportions inside the anchor, mount included.
        width: Math.min(show.width, (show.height - 2 * border) * show.aspect + 2 * border)
        height: (width - 2 * border) / show.aspect + 2 * border
        opacity: 0
        transformOrigin: Item.Top

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: "#fdfbf6"
            border.color: "#33000000"
            border.width: 1
        }
        Image {
            id: pic
            objectName: "flagPicture"
            x: frame.border
            y: frame.border
            width: frame.width - 2 * frame.border
            height: frame.height - 2 * frame.border
            source: show.source
            smooth: true
            mipmap: true
        }
    }

    // The entrance: the mount swings down into place, its shadow follows.
    SequentialAnimation {
        id: flagIn
        objectName: "flagIn"
        PropertyAction { target: frame; property: "opacity"; value: 0 }
        PropertyAction { target: frame; property: "scale"; value: 0.7 }
        PropertyAction { target: shadow; property: "opacity"; value: 0 }
        ParallelAnimation {
            NumberAnimation { target: frame; property: "opacity"; to: 1; duration: 180; easing.type: Easing.OutQuad }
            NumberAnimation { target: frame; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack }
            SequentialAnimation {
                PauseAnimation { duration: 120 }
                NumberAnimation { target: shadow; property: "opacity"; to: 1; duration: 260; easing.type: Easing.OutQuad }
            }
        }
    }
}
