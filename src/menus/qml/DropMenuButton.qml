pragma ComponentBehavior: Bound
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

    // Laid out as on a phone, in the container's size at the phone's scale.
    function layOut(m: DropMenu) {
        m.wide = container.height / unit < 560 && container.width / unit >= m.presetsWidth * 2 + 60
    }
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
            unit: unit,
            transformOrigin: fromLeft ? Item.TopLeft : Item.TopRight
        })
        layOut(m)
        // The menu is seen `unit` times its size, grown from its corner at (x, y) or (x + width, y).
        const seenW = m.width * unit, seenH = m.height * unit
        const left = fromLeft ? corner.x : corner.x + button.width - seenW
        const seenX = Math.max(8, Math.min(left, container.width - seenW - 8))
        m.x = fromLeft ? seenX : seenX + seenW - m.width
        const seenY = Math.max(8, Math.min(corner.y + 8, container.height - seenH - 8))
        m.y = seenY
        menu = m
    }

    // Drawn as on a phone, grown by `unit` (ScreenLayout.scale) on larger screens.
    property real unit: 1
    width: Math.round(56 * unit)
    height: width
    radius: width / 2
    color: area.pressed ? "#e6eef0" : "#fdfbf6"
    border.color: "#d5e4e8"

    Component { id: menuComponent; DropMenu {} }

    // A painter's palette: four colour dots on a disc.
    Rectangle {
        anchors.centerIn: parent
        width: 32; height: 32; radius: 16
        scale: button.unit
        color: "#ebd497"
        border.color: "#b89c55"
        border.width: 2
        Repeater {
            model: [[0.30, 0.28, "#e0604f"], [0.62, 0.22, "#3f8fa8"], [0.24, 0.60, "#55b37e"], [0.58, 0.62, "#464646"]]
            Rectangle {
                required property var modelData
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
