import QtQuick
import FiftyStates

// Other apps by the same publisher, as an overlay over the main menu (which stays underneath,
// as it was). Each box's link button opens its store page; back removes the overlay.
Item {
    id: overlay
    objectName: "otherApps"
    anchors.fill: parent
    // One box's width, with its margin; the layout is a whole number of them wide.
    readonly property real boxWidth: Math.min(360, scroller.width - 16)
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
        anchors { left: parent.left; top: parent.top; margins: 10 }
        action: function() { overlay.close() }
    }
    Text {
        anchors { left: back.right; right: parent.right; leftMargin: 12; rightMargin: 12 + back.width; verticalCenter: back.verticalCenter }
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("ui", "other apps")
        elide: Text.ElideRight
        font.family: GameFonts.question
        font.pixelSize: 30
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
            onWidthChanged: Qt.callLater(overlay.updateSpacer)
            Component.onCompleted: Qt.callLater(overlay.updateSpacer)

            Repeater {
                model: apps.apps
                Item {
                    objectName: "appBox" + index
                    width: overlay.boxWidth
                    height: 212
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 8
                        radius: 20
                        color: "#fdfbf6"
                        border.color: "#d5e4e8"
                        Rectangle {
                            id: icon
                            x: 16; y: 16
                            width: 56; height: 56; radius: 14
                            color: ["#e0604f", "#f2b134", "#55b37e"][index % 3]
                            Text {
                                anchors.centerIn: parent
                                text: modelData.name.charAt(0)
                                font.family: GameFonts.question
                                font.pixelSize: 34
                                font.bold: true
                                color: "#ffffff"
                            }
                        }
                        Text {
                            anchors { left: icon.right; leftMargin: 14; right: parent.right; rightMargin: 14; verticalCenter: icon.verticalCenter }
                            text: modelData.name
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.family: GameFonts.question
                            font.pixelSize: 21
                            font.bold: true
                            color: "#2f4f5f"
                        }
                        Text {
                            anchors { left: parent.left; right: parent.right; top: icon.bottom; margins: 16; topMargin: 10; bottom: link.top; bottomMargin: 6 }
                            text: qsTranslate("ui", modelData.about)
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            fontSizeMode: Text.VerticalFit
                            minimumPixelSize: 12
                            font.family: GameFonts.text
                            font.pixelSize: 17
                            color: "#5d7480"
                        }
                        RippleButton {
                            id: link
                            objectName: "appLink" + index
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
                            height: 46
                            radius: 14
                            text: qsTranslate("ui", "get it")
                            label.font.pixelSize: 19
                            accessibleName: qsTranslate("ui", "get it") + ": " + modelData.name
                            onActivated: apps.openApp(index)
                        }
                    }
                }
            }
            // Shown only at two boxes a row, so the third shares its row instead of standing alone.
            Item {
                objectName: "appSpacer"
                width: overlay.boxWidth
                height: 212
                visible: overlay.spacerShown
            }
        }
    }
}
