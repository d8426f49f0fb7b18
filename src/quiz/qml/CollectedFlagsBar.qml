pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates
import FiftyStates.Quiz

// The collected-flags side bar: a panel on the right with a scrolling list of slots. It starts
// empty and grows by one slot per won flag until it fills its room.
FlagBarItem {
    id: bar
    // Room above the first slot and below the last for a slot swollen by an opened flag.
    readonly property real pad: 12
    width: 96
    height: 2 * pad
    list: column
    flick: flick
    flagComponent: Component { CollectedFlag {} }
    slotComponent: Component { FlagSlot {} }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "#8cffffff"
        border.color: "#26000000"
        border.width: 1
        visible: bar.count > 0
    }

    // Wider than the bar so open strips (to the left) are not cut; it takes no input, so the map
    // stays reachable beside the bar. The pads above and below the list stay open for a swollen
    // first or last slot in its place; once scrolled away from an end, slots end at the list's
    // edge there, clear of the panel's rounded corners (no sliver of a flag above the top).
    Item {
        objectName: "flagBarClip"
        anchors.fill: parent
        anchors.leftMargin: -360
        anchors.topMargin: flick.atYBeginning ? 0 : bar.pad
        anchors.bottomMargin: flick.atYEnd ? 0 : bar.pad
        clip: true

        Flickable {
            id: flick
            objectName: "flagBarFlick"
            x: 360
            y: bar.pad - parent.anchors.topMargin
            width: bar.width
            height: Math.max(0, bar.height - 2 * bar.pad)
            contentWidth: width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick

            Column {
                id: column
                width: flick.width
                Item { objectName: "flagBarLead"; width: parent.width; height: 0 }
            }
        }
    }
}
