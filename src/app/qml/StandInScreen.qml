import QtQuick
import QtQuick.Controls
import FiftyStates

// Shown for a screen that is not built yet, so every path through the menus stays walkable.
GameScreen {
    id: root
    Rectangle {
        anchors.fill: parent
        color: "#f4efe2"
    }
    Label {
        anchors.centerIn: parent
        text: root.screenName
        font.pixelSize: 28
        color: "#464646"
    }
    backControl: back
    // Inside the safe area and above the banner, like every screen's controls.
    SafeContent {
        id: content
        RippleButton {
            id: back
            objectName: "backButton"
            text: qsTranslate("ui", "back")
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            onActivated: ScreenSwitcher.open("mainMenu")
        }
    }
}
