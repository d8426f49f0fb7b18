import QtQuick
import QtQuick.Controls
import FiftyStates

// Placeholder start screen until the real main menu exists.
GameScreen {
    id: root
    Rectangle {
        anchors.fill: parent
        color: "#80c2d2"
    }
    Column {
        anchors.centerIn: parent
        spacing: 24
        Label {
            text: "Fifty States"
            font.pixelSize: 40
            color: "#464646"
        }
        Button {
            objectName: "sandboxButton"
            text: "Map"
            onClicked: ScreenSwitcher.open("mapSandbox")
        }
    }
}
