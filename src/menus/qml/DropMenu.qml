pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// The in-map drop menu: the twelve colour presets of the flat style, the many-colour style, the
// shadow picture and the hint switch. It drops in when made and shrinks away on close(); with
// enableClose a press outside it closes it too (the press still reaches the map). Behaviour
// lives in DropMenuController.
//
//   DropMenu { enableClose: false; hideHintPanel: true }   // part of a screen's own layout:
//                                                          // closing hides it, open() brings it back
//   DropMenuButton { container: content }                  // or one new menu per press
Rectangle {
    id: menu
    objectName: "dropMenu"
    property bool enableClose: false
    property bool hideHintPanel: false
    property bool closing: false
    // A menu a button made goes when closed; one that is part of a screen's layout only hides
    // and drops in again on open().
    property bool destroyOnClose: false
    // Two columns (presets | switches) where the height is short.
    property bool wide: false
    // Drawn as on a phone and shown grown by `unit` (ScreenLayout.scale): the drop-in ends there.
    property real unit: 1
    readonly property alias controller: ctl
    signal closed()

    function open() {
        shrink.stop()
        closing = false
        visible = true
        dropIn.restart()
    }
    function close() {
        if (closing)
            return
        closing = true
        dropIn.stop()
        shrink.start()
    }

    readonly property real swatch: 60
    readonly property real gap: 8
    readonly property real presetsWidth: 4 * swatch + 3 * gap
    width: (wide ? presetsWidth * 2 + 16 : presetsWidth) + 28
    height: body.implicitHeight + 28
    radius: 20
    color: "#fdfbf6"
    border.color: "#26000000"
    scale: 0
    transformOrigin: Item.TopRight

    Accessible.role: Accessible.Pane
    Accessible.name: qsTranslate("ui", "map colours")

    DropMenuController { id: ctl }
    // A menu a button made holds the keyboard until it closes; Escape closes it.
    FocusTrap { area: menu; active: menu.destroyOnClose && !menu.closing; onEscapePressed: menu.close() }
    OutsidePress {
        box: menu
        enabled: menu.enableClose && !menu.closing
        onPressed: menu.close()
    }

    NumberAnimation {
        id: dropIn
        target: menu; property: "scale"; from: 0; to: menu.unit
        duration: ctl.scaleMs; easing.type: Easing.OutQuad
        running: true
        // A scale that changed during the drop-in is where it ends.
        onFinished: menu.scale = menu.unit
    }
    // A menu that has dropped in follows a new scale at once.
    onUnitChanged: if (visible && !closing && !dropIn.running) scale = unit
    SequentialAnimation {
        id: shrink
        NumberAnimation { target: menu; property: "scale"; to: 0; duration: ctl.scaleMs; easing.type: Easing.OutQuad }
        ScriptAction { script: menu.finishClose() }
    }
    function finishClose() {
        menu.closed()
        if (menu.destroyOnClose)
            menu.destroy()
        else
            menu.visible = false
    }

    // Presses inside the menu but not on a control stay here, off the map.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: function(w) { w.accepted = true }
    }

    Grid {
        id: body
        x: 14
        y: 14
        columns: menu.wide ? 2 : 1
        columnSpacing: 16
        rowSpacing: 10

        Column {
            spacing: 10
            Item {
                width: menu.presetsWidth
                height: 44
                Text {
                    objectName: "styleLabel"
                    anchors { left: parent.left; right: closeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    text: qsTranslate("ui", "flat style")
                    // Long words ("Однотонный стиль") shrink before they are cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 13
                    elide: Text.ElideRight
                    font.family: GameFonts.question
                    font.pixelSize: TypeScale.body
                    font.bold: true
                    color: "#1f4e60"
                }
                Rectangle {
                    id: closeButton
                    objectName: "dropMenuBack"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: 44; height: 44; radius: 22
                    color: closeArea.pressed ? "#d8e6ea" : "#eef4f5"
                    Text { anchors.centerIn: parent; text: "\u2715"; font.pixelSize: TypeScale.body; color: "#2f4f5f" }
                    TapArea {
                        id: closeArea
                        anchors.fill: parent
                        focusRadius: width / 2
                        accessibleName: qsTranslate("ui", "close")
                        onTapped: menu.close()
                    }
                }
            }
            Grid {
                objectName: "presetGrid"
                columns: 4
                spacing: menu.gap
                Repeater {
                    model: ctl.presets
                    Rectangle {
                        id: preset
                        required property var modelData
                        required property int index
                        objectName: modelData.key
                        readonly property bool current: !ctl.manyColours && ctl.presetIndex === index
                        width: menu.swatch; height: menu.swatch
                        radius: 14
                        color: modelData.backdrop
                        border.color: current ? "#f2b134" : "#33000000"
                        border.width: current ? 4 : 1
                        // The states' colour over the backdrop's, as the map shows them.
                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width * 0.56; height: width
                            radius: width * 0.3
                            rotation: 12
                            antialiasing: true
                            color: preset.modelData.states
                            border.color: "#26000000"
                        }
                        TapArea {
                            anchors.fill: parent
                            focusRadius: preset.radius
                            accessibleName: preset.modelData.name
                            onTapped: ctl.choosePreset(preset.index)
                        }
                    }
                }
            }
        }

        Column {
            spacing: 10
            topPadding: menu.wide ? 54 : 0
            Rectangle {
                id: many
                objectName: "manyColours"
                width: menu.presetsWidth
                height: 52
                radius: 14
                color: manyArea.pressed ? "#d8e6ea" : "#eef4f5"
                border.color: ctl.manyColours ? "#f2b134" : "transparent"
                border.width: 4
                Row {
                    id: dots
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: -6
                    Repeater {
                        model: ["#eb7d83", "#88aed3", "#69b947", "#e5d837", "#f78938"]
                        Rectangle { required property color modelData; width: 20; height: 20; radius: 10; color: modelData; border.color: "#ffffff"; border.width: 2 }
                    }
                }
                Text {
                    anchors { left: dots.right; leftMargin: 12; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    text: qsTranslate("ui", "many colours")
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    elide: Text.ElideRight
                    font.family: GameFonts.question
                    font.pixelSize: TypeScale.body
                    font.bold: true
                    color: "#2f4f5f"
                }
                TapArea {
                    id: manyArea
                    anchors.fill: parent
                    focusRadius: many.radius
                    accessibleName: qsTranslate("ui", "many colours")
                    onTapped: ctl.chooseManyColours()
                }
            }
            CheckRow {
                objectName: "shadowCheck"
                width: menu.presetsWidth
                fontSize: TypeScale.body
                text: qsTranslate("ui", "shadow")
                value: ctl.shadow
                onPicked: function(on) { ctl.setShadow(on) }
            }
            Column {
                objectName: "hintPanel"
                visible: !menu.hideHintPanel
                CheckRow {
                    objectName: "hintCheck"
                    width: menu.presetsWidth
                    fontSize: TypeScale.body
                    text: qsTranslate("ui", "show hint")
                    value: ctl.showHint
                    onPicked: function(on) { ctl.setShowHint(on) }
                }
            }
        }
    }
}
