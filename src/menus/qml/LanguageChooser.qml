pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// The language chooser over the settings screen: the offered languages with their flags and
// their own names. A press outside the box closes it; a choice closes it 0.2 s later.
// Behaviour lives in LanguageChoice and the settings screen.
Item {
    id: chooser
    objectName: "languageChooser"
    // The settings screen it sits on: its tags, and the backdrop it closes.
    readonly property SettingsScreen screen: {
        for (let i = parent; i; i = i.parent)
            if (i instanceof SettingsScreen)
                return i
        return null
    }
    function close() { if (screen) screen.closeChooser() }
    // Drawn as on a phone, grown with the screen.
    readonly property real unit: metrics.scale
    ScreenLayout { id: metrics; area: chooser }

    LanguageChoice { id: choice; onDone: chooser.close() }
    OutsidePress { box: box; onPressed: chooser.close() }

    Rectangle {
        id: box
        objectName: "chooserBox"
        anchors.centerIn: parent
        // One column on a phone, up to three where the window is wide.
        readonly property real cell: 300 * chooser.unit
        readonly property int columns: Math.max(1, Math.min(3, Math.floor((chooser.width - 32) / cell)))
        width: columns === 1 ? Math.min(chooser.width - 32, 440 * chooser.unit) : columns * cell + 16
        height: Math.min(chooser.height - 32, header.height + rows.contentHeight + 16)
        radius: 22 * chooser.unit
        color: "#fdfbf6"

        Text {
            id: header
            width: parent.width
            height: Math.round(58 * chooser.unit)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("ui", "language")
            elide: Text.ElideRight
            font.family: GameFonts.question
            font.pixelSize: Math.round(24 * chooser.unit)
            font.bold: true
            color: "#1f4e60"
        }
        // Every row is made at opening (a list view would make only those in sight).
        Flickable {
            id: rows
            objectName: "languageList"
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 8; topMargin: 0 }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: column.implicitHeight
            Grid {
                id: column
                width: rows.width
                spacing: 4
                // Down the columns, so the order reads as a list. Only the rows are set (the
                // columns follow from them): two bindings could be seen half-updated by the grid.
                flow: Grid.TopToBottom
                rows: Math.ceil(choice.count / box.columns)
                Repeater {
                    model: choice.languages
                    delegate: Item {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: modelData.flag
                        width: (rows.width - (box.columns - 1) * column.spacing) / box.columns
                        height: Math.round(60 * chooser.unit)
                        readonly property bool picked: choice.picked === index
                        Component.onCompleted: if (chooser.screen) chooser.screen.addTag(row, "buttonList")
                        onPickedChanged: if (chooser.screen) {
                            if (picked)
                                chooser.screen.addTag(row, "pickButton")
                            else
                                chooser.screen.removeTag(row, "pickButton")
                        }

                        Rectangle {
                            objectName: "background"
                            anchors.fill: parent
                            radius: 14 * chooser.unit
                            color: area.pressed ? "#e6eef0" : "#f1f6f7"
                        }
                        Rectangle {
                            objectName: "highlight"
                            anchors.fill: parent
                            radius: 14 * chooser.unit
                            visible: row.picked
                            color: "#cfe8ee"
                            border.color: "#3f8fa8"
                            border.width: 2
                        }
                        Image {
                            id: flag
                            x: Math.round(12 * chooser.unit)
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.round(58 * chooser.unit); height: Math.round(40 * chooser.unit)
                            source: FlagAtlas.langFlag(row.modelData.flag)
                            smooth: true
                        }
                        Text {
                            anchors { left: flag.right; leftMargin: Math.round(16 * chooser.unit); right: parent.right; rightMargin: Math.round(12 * chooser.unit); verticalCenter: parent.verticalCenter }
                            text: row.modelData.name
                            elide: Text.ElideRight
                            font.family: GameFonts.question
                            font.pixelSize: Math.round(21 * chooser.unit)
                            font.bold: true
                            color: "#2f4f5f"
                        }
                        TapArea {
                            id: area
                            objectName: "rowButton"
                            anchors.fill: parent
                            focusRadius: 14
                            accessibleName: row.modelData.name
                            onTapped: choice.choose(row.index)
                        }
                    }
                }
            }
        }
    }
}
