import QtQuick
import QtQuick.Window

Window {
    id: window
    // Desktop stand-in for a phone held upright; the orientation setting reshapes it.
    width: 450
    height: 800
    visible: true
    color: "#80c2d2"
    title: "Fifty States"

    Item {
        id: screenHost
        objectName: "screenHost"
        anchors.fill: parent
    }
}
