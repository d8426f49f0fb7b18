import QtQuick

// One slot of the side bar: opens from 0 to its full height when a flag is won and swells when
// its flag is opened. Its first child holds the flag once it has landed.
Item {
    id: slot
    width: parent ? parent.width : 96
    height: 0
    transformOrigin: Item.Right
    z: scale > 1.01 ? 2 : 0

    Item {
        id: holder
        objectName: "holder"
        x: Math.round((slot.width - 80) / 2)
        y: 5
        width: 80
        height: 60
    }
}
