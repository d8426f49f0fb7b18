pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates
import FiftyStates.Map
import FiftyStates.Camera
import FiftyStates.Explore

// The explore map: the free map of the fifty states with six list options, the side list and
// its search, detail banners, flag markers, city icons and the big flag.
ExploreScreen {
    id: root
    map: mapView
    camera: cam
    listPanel: panel
    placeFocus.banners: flags
    placeFocus.safeArea: content
    placeFocus.stateBannerComponent: Component { FlagDetailBanner {} }
    placeFocus.valueBannerComponent: Component { FlagDetailBannerUS {} }
    placeFocus.bigFlagComponent: Component { ExploreBigFlag {} }
    zoomButtons: zoomBut
    handOverElement: showInterAd
    // A tapped state flashes green and turns red.
    colorFill: "#7fd67a"
    // Few people: pale lilac; many: deep indigo. Small area: pale green; large: deep teal. Both
    // stay clear of the red of a highlighted state.
    colourings.populationStops: [{ at: 0, color: "#f1eef6" }, { at: 0.3, color: "#a6bddb" }, { at: 0.65, color: "#4a7fc0" }, { at: 1, color: "#3b2c8c" }]
    colourings.territoryStops: [{ at: 0, color: "#eef7d9" }, { at: 0.3, color: "#9fd49a" }, { at: 0.65, color: "#3c9e8c" }, { at: 1, color: "#1d4f6e" }]

    // The controls, the list and the banners are drawn as on a phone and grow with the screen,
    // like every other screen's.
    ScreenLayout { id: metrics; area: content }
    unit: metrics.scale
    readonly property real margin: Math.round(10 * unit)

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
    // The marks in the map's layers, each drawn from its model and reported to the screen's
    // marks as it is made.
    Repeater {
        parent: mapView.mapLayer("capital")
        model: root.marks.labels
        ExploreNameLabel {}
        onItemAdded: (index, item) => root.marks.adopt(item)
    }
    Repeater {
        parent: mapView.mapLayer("flagState")
        model: root.marks.flags
        ExploreFlagMarker {}
        onItemAdded: (index, item) => root.marks.adopt(item)
    }
    Repeater {
        parent: mapView.mapLayer("city")
        model: root.marks.cities
        ExploreCityIcon {}
        onItemAdded: (index, item) => root.marks.adopt(item)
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
            unit: root.unit
            anchors { left: parent.left; top: parent.top; margins: root.margin }
        }

        // The names toggle: the state names (and the capital icon) over the map.
        Rectangle {
            id: namesToggle
            objectName: "namesToggle"
            visible: root.namesToggleShown
            anchors { left: back.right; leftMargin: root.margin; verticalCenter: back.verticalCenter }
            height: Math.round(52 * root.unit)
            width: namesRow.implicitWidth + Math.round(28 * root.unit)
            radius: height / 2
            color: "#e6fdfbf6"
            border.color: "#26000000"
            Row {
                id: namesRow
                anchors.centerIn: parent
                spacing: Math.round(10 * root.unit)
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("ui", "names")
                    font.family: GameFonts.text
                    font.bold: true
                    font.pixelSize: Math.round(18 * root.unit)
                    color: "#2f4f5f"
                }
                Rectangle {
                    id: track
                    readonly property real inset: Math.round(3 * root.unit)
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(48 * root.unit); height: Math.round(28 * root.unit); radius: height / 2
                    color: root.namesOn ? "#23936a" : "#b9c6ca"
                    Rectangle {
                        width: parent.height - 2 * track.inset; height: width; radius: width / 2
                        y: track.inset
                        x: root.namesOn ? parent.width - width - track.inset : track.inset
                        color: "#ffffff"
                        Behavior on x { NumberAnimation { duration: 120 } }
                    }
                }
            }
            TapArea {
                anchors.fill: parent
                focusRadius: namesToggle.radius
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
            width: openRow.implicitWidth + Math.round(32 * root.unit)
            height: Math.round(56 * root.unit)
            radius: height / 2
            color: openTap.pressed ? "#d8e6ea" : "#fdfbf6"
            border.color: "#d5e4e8"
            opacity: enabled ? 1 : 0.6
            Row {
                id: openRow
                anchors.centerIn: parent
                spacing: Math.round(10 * root.unit)
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Math.round(4 * root.unit)
                    Repeater {
                        model: 3
                        Rectangle {
                            width: Math.round(20 * root.unit); height: Math.round(3 * root.unit)
                            radius: height / 2; color: "#2f4f5f"
                        }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.optionTitle
                    font.family: GameFonts.text
                    font.bold: true
                    font.pixelSize: Math.round(18 * root.unit)
                    color: "#2f4f5f"
                }
            }
            TapArea {
                id: openTap
                anchors.fill: parent
                focusRadius: openList.radius
                accessibleName: qsTranslate("ui", "open list")
                onTapped: { panel.open(); panel.focusFirst() }
                // Back on once the list has gone: the keyboard returns here if the list had it.
                onEnabledChanged: if (enabled && (!Window.activeFocusItem || Window.activeFocusItem === Window.contentItem))
                                      forceActiveFocus(Qt.TabFocusReason)
            }
        }

        // The key to the progress colouring, in the corner the zoom buttons leave free.
        ExploreProgressLegend {
            objectName: "progressLegend"
            visible: root.optionState === "your progress"
            entries: root.colourings.progressLegend
            unit: root.unit
            anchors { right: parent.right; bottom: parent.bottom; margins: root.margin }
        }

        ZoomButtons {
            id: zoomBut
            objectName: "zoomBut"
            input: input
            series: false
            onZoomInPressed: root._on_ButtonZoomIn_pressed()
            onZoomOutPressed: root._on_ButtonZoomOut_pressed()
            // Grown like the quiz's from the corner it is anchored in.
            scale: root.unit
            transformOrigin: Item.BottomLeft
            anchors { left: parent.left; bottom: parent.bottom; margins: root.margin + 6 }
        }

        // The map's looks: a palette button under the back button, and the screen's own drop
        // menu, which drops in at opening and stays until its close button.
        DropMenuButton {
            id: dropButton
            container: content
            hideHintPanel: true
            unit: root.unit
            anchors { left: back.left; top: back.bottom; topMargin: root.margin }
        }
        DropMenu {
            id: dropMenu
            enableClose: false
            hideHintPanel: true
            unit: root.unit
            // Two columns where its one column (about 400 high below the palette button) would
            // run out of a phone's height (a phone turned).
            wide: content.height / root.unit < 500 && content.width / root.unit >= presetsWidth * 2 + 60
            x: dropButton.x + dropButton.width + root.margin
            y: dropButton.y
            transformOrigin: Item.TopLeft
        }

        ExploreListPanel {
            id: panel
            objectName: "listFlagControl"
            screen: root
            openButton: openList
            // Laid out as on a phone (in the area's size at the phone's scale), grown by the scale;
            // on a turned screen it leaves most of the map beside it, and it always leaves the
            // back and style buttons' column free.
            scale: root.unit
            readonly property real room: content.width / root.unit
            readonly property real leftColumn: (Math.max(back.x + back.width, dropButton.x + dropButton.width) + root.margin) / root.unit
            width: Math.min(400, room - Math.max(60, leftColumn), content.width > content.height ? room * 0.4 : room)
            height: content.height / root.unit
            x: content.width
            visible: false
            z: 10
        }
        onWidthChanged: panel.relayout(width)
    }
}
