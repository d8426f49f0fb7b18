import QtQuick
import QtQuick.Controls
import FiftyStates
import FiftyStates.Map
import FiftyStates.Camera

// A map screen with nothing but the map: pan, glide, zoom, and the name of the state tapped.
MapScreen {
    id: root
    map: mapView
    camera: cam

    MapCamera {
        id: cam
        position: Qt.point(1539, 1529)
    }

    StateMapItem {
        id: mapView
        objectName: "mapView"
        anchors.fill: parent
        camera: cam
    }

    CameraInput {
        id: input
        objectName: "cameraInput"
        anchors.fill: parent
        camera: cam
    }

    Rectangle {
        id: namePlate
        visible: nameLabel.text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        width: nameLabel.implicitWidth + 40
        height: nameLabel.implicitHeight + 16
        radius: height / 2
        color: "#d0ffffff"
        Label {
            id: nameLabel
            objectName: "stateName"
            anchors.centerIn: parent
            text: root.lastPicked === "" ? "" : qsTranslate("names", root.lastPicked)
            font.pixelSize: 28
            color: "#464646"
            Accessible.name: text
        }
    }

    Button {
        objectName: "backButton"
        text: qsTranslate("ui", "back")
        Accessible.name: qsTranslate("ui", "back")
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 20
        onClicked: ScreenSwitcher.open("mainMenu")
    }
}
