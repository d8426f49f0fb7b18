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
    // Within the menu's column: on a desktop the boxes stood edge to edge.
    readonly property var box: apps.appBox(Math.min(scroller.width, metrics.columnWidth + 2 * metrics.margin) - 16, scroller.height - 16, unit)
    readonly property bool tall: box.tall
    // A tall box is narrower than its insides' unit says: its type grows with the screen, as the
    // menu's does, and its lines wrap.
    readonly property real typeUnit: tall ? Math.max(boxUnit, unit) : boxUnit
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
        minimumPixelSize: Math.round(TypeScale.body * overlay.unit)
        font.family: GameFonts.question
        font.pixelSize: Math.round(TypeScale.title * overlay.unit)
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
                        // The app's icon: at the left of its name, or, standing tall, over it.
                        Image {
                            id: icon
                            objectName: "appIcon" + appBox.index
                            readonly property real side: overlay.tall ? Math.round(Math.min(120 * overlay.typeUnit, appBox.height * 0.24))
                                                                      : Math.round(56 * overlay.boxUnit)
                            x: overlay.tall ? (parent.width - width) / 2 : Math.round(14 * overlay.boxUnit)
                            y: Math.round((overlay.tall ? 18 : 12) * overlay.boxUnit)
                            width: side; height: side
                            sourceSize.width: Math.ceil(side)
                            sourceSize.height: Math.ceil(side)
                            source: "qrc:/assets/ui/apps/app" + (appBox.index + 1) + ".png"
                            smooth: true
                        }
                        Text {
                            id: name
                            x: overlay.tall ? Math.round(16 * overlay.boxUnit) : icon.x + icon.width + Math.round(14 * overlay.boxUnit)
                            width: parent.width - x - Math.round(16 * overlay.boxUnit)
                            y: overlay.tall ? icon.y + icon.height + Math.round(12 * overlay.boxUnit) : icon.y + (icon.height - height) / 2
                            horizontalAlignment: overlay.tall ? Text.AlignHCenter : Text.AlignLeft
                            text: appBox.modelData.name
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.family: GameFonts.question
                            font.pixelSize: Math.round(TypeScale.body * overlay.typeUnit)
                            font.bold: true
                            color: "#2f4f5f"
                        }
                        Text {
                            anchors { left: parent.left; right: parent.right; margins: Math.round(16 * overlay.boxUnit) }
                            y: Math.max(icon.y + icon.height, name.y + name.height) + Math.round(8 * overlay.boxUnit)
                            height: link.y - Math.round(6 * overlay.boxUnit) - y
                            horizontalAlignment: overlay.tall ? Text.AlignHCenter : Text.AlignLeft
                            verticalAlignment: overlay.tall ? Text.AlignVCenter : Text.AlignTop
                            text: qsTranslate("ui", appBox.modelData.about)
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            fontSizeMode: Text.VerticalFit
                            // A fit's floor: a long line about a low box shrinks this far before it is cut.
                            minimumPixelSize: Math.round(12 * overlay.typeUnit)
                            font.family: GameFonts.text
                            font.pixelSize: Math.round(TypeScale.caption * overlay.typeUnit)
                            // At least 4.5:1 on the cream box for this small text.
                            color: "#4d6470"
                        }
                        RippleButton {
                            id: link
                            objectName: "appLink" + appBox.index
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Math.round(14 * overlay.boxUnit) }
                            height: Math.round(46 * overlay.typeUnit)
                            radius: 14 * overlay.boxUnit
                            text: qsTranslate("ui", "get it")
                            label.font.pixelSize: Math.round(TypeScale.body * overlay.typeUnit)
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
