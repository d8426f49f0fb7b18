pragma ComponentBehavior: Bound
import QtQuick

// A small turning ring of dots that says "loading". Plain Qt Quick on purpose: the controls
// style it replaces cost the menu's first frame a style import and a dozen hidden controls.
// The dots exist only while it runs.
Item {
    id: spinner
    property bool running: false
    property color color: "#ffffff"
    implicitWidth: 26
    implicitHeight: 26

    Accessible.role: Accessible.Animation
    Accessible.name: qsTranslate("ui", "loading")

    Item {
        id: ring
        anchors.fill: parent
        Repeater {
            model: spinner.running ? 8 : 0
            Rectangle {
                required property int index
                readonly property real a: index * Math.PI / 4
                readonly property real d: Math.max(3, ring.width * 0.2)
                x: ring.width / 2 + (ring.width - d) / 2 * Math.sin(a) - d / 2
                y: ring.height / 2 - (ring.height - d) / 2 * Math.cos(a) - d / 2
                width: d; height: d; radius: d / 2
                color: spinner.color
                opacity: 0.25 + 0.75 * index / 7  // the brightest dot leads
                antialiasing: true
            }
        }
        RotationAnimator on rotation {
            running: spinner.running
            from: 0; to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
