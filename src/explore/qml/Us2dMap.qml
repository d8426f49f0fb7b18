import QtQuick
import FiftyStates

// The explore map: the free map of the fifty states with five list options, the side list and
// its search, detail banners, flag markers, city icons and the big flag.
ExploreScreen {
    id: root
    map: mapView
    camera: cam
    banners: flags
    safeArea: content
    listPanel: panel
    stateBannerComponent: Component { FlagDetailBanner {} }
    valueBannerComponent: Component { FlagDetailBannerUS {} }
    nameLabelComponent: Component { ExploreNameLabel {} }
    flagMarkerComponent: Component { ExploreFlagMarker {} }
    cityIconComponent: Component { ExploreCityIcon {} }
    bigFlagComponent: Component { ExploreBigFlag {} }
    zoomButtons: zoomBut
    handOverElement: showInterAd
    // A tapped state's red grows out of a bright flash.
    colorFill: "#fffbe6"
    // Few people: pale lilac; many: deep indigo. Small area: pale green; large: deep teal. Both
    // stay clear of the red of a highlighted state.
    colorPopulationt: [{ at: 0, color: "#f1eef6" }, { at: 0.3, color: "#a6bddb" }, { at: 0.65, color: "#4a7fc0" }, { at: 1, color: "#3b2c8c" }]
    colorTerritory: [{ at: 0, color: "#eef7d9" }, { at: 0.3, color: "#9fd49a" }, { at: 0.65, color: "#3c9e8c" }, { at: 1, color: "#1d4f6e" }]

    readonly property real margin: 10

    MapCamera {
        id: cam
        position: Qt.point(1539, 1529)
    }
    // Beneath the map: markers on the map take their own taps, everything else reaches the camera.
    CameraInput {
        id: input
        objectName: "cameraInput"
        anchors.fill: parent
        camera: cam
    }
    StateMapItem {
        id: mapView
        objectName: "mapView"
        anchors.fill: parent
        camera: cam
    }
    ShowInterAd { id: showInterAd }

    SafeContent {
        id: content

        // The banner layer: detail banners follow their places on the map.
        Item {
            id: flags
            objectName: "flags"
            anchors.fill: parent
        }

        ButtonBack {
            id: back
            anchors { left: parent.left; top: parent.top; margins: root.margin }
        }

        // The names toggle: the state names (and the capital icon) over the map.
        Rectangle {
            id: namesToggle
            objectName: "namesToggle"
            visible: root.namesToggleShown
            anchors { left: back.right; leftMargin: 10; verticalCenter: back.verticalCenter }
            height: 52
            width: namesRow.implicitWidth + 28
            radius: 26
            color: "#e6fdfbf6"
            border.color: "#26000000"
            Row {
                id: namesRow
                anchors.centerIn: parent
                spacing: 10
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("ui", "names")
                    font.family: GameFonts.text
                    font.bold: true
                    font.pixelSize: 18
                    color: "#2f4f5f"
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48; height: 28; radius: 14
                    color: root.namesOn ? "#23936a" : "#b9c6ca"
                    Rectangle {
                        width: 22; height: 22; radius: 11
                        y: 3
                        x: root.namesOn ? parent.width - width - 3 : 3
                        color: "#ffffff"
                        Behavior on x { NumberAnimation { duration: 120 } }
                    }
                }
            }
            TapArea {
                anchors.fill: parent
                focusRadius: 26
                accessibleRole: Accessible.CheckBox
                accessibleName: qsTranslate("ui", "names")
                Accessible.checkable: true
                Accessible.checked: root.namesOn
                onTapped: root.namesOn = !root.namesOn
            }
        }

        // The open-list button.
        Rectangle {
            id: openList
            objectName: "openListButton"
            anchors { right: parent.right; top: parent.top; margins: root.margin }
            width: openRow.implicitWidth + 32
            height: 56
            radius: 28
            color: openTap.pressed ? "#d8e6ea" : "#fdfbf6"
            border.color: "#d5e4e8"
            opacity: enabled ? 1 : 0.6
            Row {
                id: openRow
                anchors.centerIn: parent
                spacing: 10
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Repeater {
                        model: 3
                        Rectangle { width: 20; height: 3; radius: 1.5; color: "#2f4f5f" }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.optionTitle
                    font.family: GameFonts.text
                    font.bold: true
                    font.pixelSize: 18
                    color: "#2f4f5f"
                }
            }
            TapArea {
                id: openTap
                anchors.fill: parent
                focusRadius: 28
                accessibleName: qsTranslate("ui", "open list")
                onTapped: panel.open()
            }
        }

        ZoomButtons {
            id: zoomBut
            objectName: "zoomBut"
            input: input
            series: false
            onZoomInPressed: root._on_ButtonZoomIn_pressed()
            onZoomOutPressed: root._on_ButtonZoomOut_pressed()
            anchors { left: parent.left; bottom: parent.bottom; margins: root.margin + 6 }
        }

        // The map's looks: a palette button under the back button, and the screen's own drop
        // menu, which drops in at opening and stays until its close button.
        DropMenuButton {
            id: dropButton
            container: content
            hideHintPanel: true
            anchors { left: back.left; top: back.bottom; topMargin: 10 }
        }
        DropMenu {
            id: dropMenu
            enableClose: false
            hideHintPanel: true
            x: dropButton.x + dropButton.width + 10
            y: dropButton.y
            transformOrigin: Item.TopLeft
        }

        ExploreListPanel {
            id: panel
            objectName: "listFlagControl"
            screen: root
            openButton: openList
            width: Math.min(400, content.width - 60)
            height: content.height
            x: content.width
            visible: false
            z: 10
        }
        onWidthChanged: panel.relayout(width)
    }
}
