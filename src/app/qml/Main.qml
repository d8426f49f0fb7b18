import QtQuick
import QtQuick.Window

Window {
    id: window
    // Desktop stand-in for a phone held upright; the orientation setting reshapes it. The
    // session shows it once it has that shape.
    width: 450
    height: 800
    visible: false
    color: "#80c2d2"
    title: "Fifty States"

    Item {
        id: screenHost
        objectName: "screenHost"
        anchors.fill: parent
    }
}
