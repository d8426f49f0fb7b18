pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// House banner along the bottom of the window: promotes the publisher's other apps. Drawn as on
// a phone and grown with the window, like the screens' chrome.
Item {
    id: banner
    objectName: "houseBanner"
    ScreenLayout { id: metrics; area: banner.parent }
    readonly property real unit: metrics.scale
    width: parent ? parent.width : 0
    height: Math.round(50 * unit)
    y: parent ? parent.height - height : 0

    Accessible.role: Accessible.StaticText
    Accessible.name: caption.text

    Rectangle {
        anchors.fill: parent
        antialiasing: true  // the shader of the rounded shapes: one less to prepare
        gradient: Gradient {
            orientation: Gradient.Horizontal
            // Deep enough for the white caption (at least 4.5:1) at both ends.
            GradientStop { position: 0; color: "#2a6480" }
            GradientStop { position: 1; color: "#2f7590" }
        }
    }
    // The row is centred in the room left of the badge; the caption has the first claim on it,
    // so a long translation drops the squares before it is shrunk or cut.
    readonly property real gap: Math.round(10 * unit)
    readonly property real room: badge.x - 2 * gap
    readonly property real squareSide: Math.round(24 * unit)
    readonly property real squaresWidth: 3 * squareSide + 2 * Math.round(5 * unit)
    readonly property bool squaresShown: caption.implicitWidth + squaresWidth + gap <= room
    Row {
        x: banner.gap + (banner.room - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: banner.gap
        Row {
            objectName: "bannerSquares"
            visible: banner.squaresShown
            anchors.verticalCenter: parent.verticalCenter
            spacing: Math.round(5 * banner.unit)
            Repeater {
                model: ["#f2b134", "#e0604f", "#55b37e"]
                Rectangle {
                    required property color modelData
                    width: banner.squareSide; height: width; radius: 7 * banner.unit
                    color: modelData
                    border.color: "#ffffff"; border.width: Math.round(2 * banner.unit)
                }
            }
        }
        Text {
            id: caption
            objectName: "bannerCaption"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, banner.room - (banner.squaresShown ? banner.squaresWidth + banner.gap : 0))
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(12 * banner.unit)
            text: qsTranslate("ui", "More geography games from us")
            color: "#ffffff"
            font.pixelSize: Math.round(TypeScale.caption * banner.unit)
            font.bold: true
        }
    }
    Rectangle {
        id: badge
        objectName: "bannerBadge"
        anchors { right: parent.right; rightMargin: Math.round(6 * banner.unit); verticalCenter: parent.verticalCenter }
        width: adText.implicitWidth + Math.round(8 * banner.unit); height: adText.implicitHeight + Math.round(2 * banner.unit)
        radius: 3 * banner.unit
        color: "#ffd84d"
        Text {
            id: adText
            anchors.centerIn: parent
            text: qsTranslate("ui", "Ad")
            // The caption's size: one font for the whole banner.
            font.pixelSize: Math.round(TypeScale.caption * banner.unit)
            font.bold: true
            color: "#333333"
        }
    }
}
