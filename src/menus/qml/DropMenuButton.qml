import QtQuick
import FiftyStates

// The drop-menu button of a map screen: each press makes a new drop menu in `container` (the
// screen's SafeContent) that closes on a press outside it. A menu still open closes by that
// same press, so a second press replaces it.
Rectangle {
    id: button
    objectName: "dropMenuButton"
    property Item container
    property bool hideHintPanel: false
    property var menu: null  // the menu made last, while it lives

    function press() {
        if (!container)
            return
        // Hang it under the button, growing from the button's side, inside the container.
        const corner = button.mapToItem(container, 0, button.height)
        const fromLeft = corner.x + button.width / 2 < container.width / 2
        const m = menuComponent.createObject(container, {
            enableClose: true,
            destroyOnClose: true,
            hideHintPanel: hideHintPanel,
            transformOrigin: fromLeft ? Item.TopLeft : Item.TopRight
        })
        m.wide = container.height < 560 && container.width >= m.presetsWidth * 2 + 60
        const x = fromLeft ? corner.x : corner.x + button.width - m.width
        m.x = Math.max(8, Math.min(x, container.width - m.width - 8))
        m.y = Math.max(8, Math.min(corner.y + 8, container.height - m.height - 8))
        menu = m
    }

    width: 56
    height: 56
    radius: 28
    color: area.pressed ? "#e6eef0" : "#fdfbf6"
    border.color: "#d5e4e8"

    Component { id: menuComponent; DropMenu {} }

    // A painter's palette: four colour dots on a disc.
    Rectangle {
        anchors.centerIn: parent
        width: 32; height: 32; radius: 16
        color: "#ebd497"
        border.color: "#b89c55"
        border.width: 2
        Repeater {
            model: [[0.30, 0.28, "#e0604f"], [0.62, 0.22, "#3f8fa8"], [0.24, 0.60, "#55b37e"], [0.58, 0.62, "#464646"]]
            Rectangle {
                x: modelData[0] * 32 - 4; y: modelData[1] * 32 - 4
                width: 9; height: 9; radius: 4.5
                color: modelData[2]
            }
        }
    }
    TapArea {
        id: area
        anchors.fill: parent
        anchors.margins: -6
        focusRadius: width / 2
        accessibleName: qsTranslate("ui", "map colours")
        onTapped: button.press()
    }
}
