pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// Other apps by the same publisher, as an overlay over the main menu (which stays underneath,
// as it was). Each box's link button opens its store page; back removes the overlay.
Item {
    id: overlay
    objectName: "otherApps"
    anchors.fill: parent
    // One box, with its margin; the layout is a whole number of them wide.
    readonly property var box: apps.appBox(scroller.width - 16, scroller.height - 16, unit)
    readonly property real boxWidth: box.width
    readonly property real boxHeight: box.height
    // Drawn as on a phone, grown with the screen; a box's insides grow with the box.
    readonly property real unit: metrics.scale
    readonly property real boxUnit: box.unit
    ScreenLayout { id: metrics; area: overlay }
    property bool spacerShown: false

    function close() {
        visible = false
        const loader = parent
        Qt.callLater(function() { if (loader) loader.source = "" })
    }
    // The row rule, at the end of the frame whenever the layout's width changes.
    function updateSpacer() { spacerShown = apps.spacerShown(flow.width, boxWidth) }

    OtherAppsController { id: apps }

    // Takes every press: nothing of the menu underneath reacts while this is up.
    Rectangle {
        // Over the whole screen, not only the safe content the loader fills.
        readonly property Item safe: overlay.parent ? overlay.parent.parent : null
        x: safe ? -safe.x : 0
        y: safe ? -safe.y : 0
        width: safe && safe.parent ? safe.parent.width : overlay.width
        height: safe && safe.parent ? safe.parent.height : overlay.height
        color: "#e9f3f5"
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: function(w) { w.accepted = true } }
    }

    ButtonBack {
        id: back
        objectName: "otherAppsBack"
        unit: overlay.unit
        anchors { left: parent.left; top: parent.top; margins: Math.round(10 * overlay.unit) }
        action: function() { overlay.close() }
    }
    Text {
        anchors { left: back.right; right: parent.right; leftMargin: 12; rightMargin: 12 + back.width; verticalCenter: back.verticalCenter }
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("ui", "other apps")
        elide: Text.ElideRight
        // A long title (Russian "Другие приложения") shrinks before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(18 * overlay.unit)
        font.family: GameFonts.question
        font.pixelSize: Math.round(30 * overlay.unit)
        font.bold: true
        color: "#1f4e60"
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: parent.bottom; topMargin: 8 }
        contentWidth: width
        contentHeight: flow.implicitHeight + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: contentHeight > height

        Flow {
            id: flow
            objectName: "appsFlow"
            width: Math.max(1, Math.min(3, Math.floor((scroller.width - 16) / overlay.boxWidth))) * overlay.boxWidth
            x: (scroller.width - width) / 2
            // A little above the middle when it fits, from the top when it scrolls.
            y: Math.max(0, (scroller.height - height - 16) * 0.4)
            onWidthChanged: Qt.callLater(overlay.updateSpacer) // qmllint disable type
            Component.onCompleted: Qt.callLater(overlay.updateSpacer) // qmllint disable type

            Repeater {
                model: apps.apps
                Item {
                    id: appBox
                    required property var modelData
                    required property int index
                    objectName: "appBox" + index
                    width: overlay.boxWidth
                    height: overlay.boxHeight
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: Math.round(8 * overlay.boxUnit)
                        radius: 20 * overlay.boxUnit
                        color: "#fdfbf6"
                        border.color: "#d5e4e8"
                        Rectangle {
                            id: icon
                            x: Math.round(16 * overlay.boxUnit); y: x
                            width: Math.round(56 * overlay.boxUnit); height: width; radius: 14 * overlay.boxUnit
                            color: ["#e0604f", "#f2b134", "#55b37e"][appBox.index % 3]
                            Text {
                                anchors.centerIn: parent
                                text: appBox.modelData.name.charAt(0)
                                font.family: GameFonts.question
                                font.pixelSize: Math.round(34 * overlay.boxUnit)
                                font.bold: true
                                color: "#ffffff"
                            }
                        }
                        Text {
                            anchors { left: icon.right; leftMargin: Math.round(14 * overlay.boxUnit); right: parent.right; rightMargin: Math.round(14 * overlay.boxUnit); verticalCenter: icon.verticalCenter }
                            text: appBox.modelData.name
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.family: GameFonts.question
                            font.pixelSize: Math.round(21 * overlay.boxUnit)
                            font.bold: true
                            color: "#2f4f5f"
                        }
                        Text {
                            anchors { left: parent.left; right: parent.right; top: icon.bottom; margins: Math.round(16 * overlay.boxUnit); topMargin: Math.round(10 * overlay.boxUnit); bottom: link.top; bottomMargin: Math.round(6 * overlay.boxUnit) }
                            text: qsTranslate("ui", appBox.modelData.about)
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            fontSizeMode: Text.VerticalFit
                            minimumPixelSize: Math.round(12 * overlay.boxUnit)
                            font.family: GameFonts.text
                            font.pixelSize: Math.round(17 * overlay.boxUnit)
                            color: "#5d7480"
                        }
                        RippleButton {
                            id: link
                            objectName: "appLink" + appBox.index
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Math.round(14 * overlay.boxUnit) }
                            height: Math.round(46 * overlay.boxUnit)
                            radius: 14 * overlay.boxUnit
                            text: qsTranslate("ui", "get it")
                            label.font.pixelSize: Math.round(19 * overlay.boxUnit)
                            accessibleName: qsTranslate("ui", "get it") + ": " + appBox.modelData.name
                            onActivated: apps.openApp(appBox.index)
                        }
                    }
                }
            }
            // Shown only at two boxes a row, so the third shares its row instead of standing alone.
            Item {
                objectName: "appSpacer"
                width: overlay.boxWidth
                height: overlay.boxHeight
                visible: overlay.spacerShown
            }
        }
    }
}
