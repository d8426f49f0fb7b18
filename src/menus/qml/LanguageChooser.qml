pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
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
    // The keyboard stays in the chooser, starts on the language shown and steps through the
    // rows with the arrows; Escape closes it.
    FocusTrap { id: trap; area: chooser; arrowKeys: true; onEscapePressed: chooser.close() }
    OutsidePress { box: box; onPressed: chooser.close() }

    Rectangle {
        id: box
        objectName: "chooserBox"
        anchors.centerIn: parent
        // The menu's column; one list column on a phone held upright, two or three where a row
        // keeps room for the longest name.
        readonly property real cell: 300 * chooser.unit
        readonly property real margin: Math.round(8 * chooser.unit)
        readonly property int columns: Math.max(1, Math.min(3, Math.floor((metrics.columnWidth - 2 * margin) / cell)))
        width: metrics.columnWidth
        height: Math.min(chooser.height - 2 * metrics.margin, header.height + rows.contentHeight + 2 * margin)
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
            font.pixelSize: Math.round(TypeScale.label * chooser.unit)
            font.bold: true
            color: "#1f4e60"
        }
        // Every row is made at opening (a list view would make only those in sight).
        Flickable {
            id: rows
            objectName: "languageList"
            anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: box.margin; topMargin: 0 }
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: column.implicitHeight
            readonly property bool scrolls: contentHeight > height + 1
            readonly property real rowHeight: Math.round(60 * chooser.unit)
            // Opens at the language shown, in the middle of the list's view where it can be;
            // once the player scrolls, the list is theirs.
            property bool placed: false
            function showCurrent() {
                if (placed || !scrolls)
                    return
                const perColumn = column.rows
                const y = (choice.current % perColumn) * (rowHeight + column.spacing)
                contentY = Math.max(0, Math.min(contentHeight - height, y - (height - rowHeight) / 2))
            }
            onHeightChanged: showCurrent()
            onContentHeightChanged: showCurrent()
            onMovementStarted: placed = true
            Component.onCompleted: showCurrent()
            // A row the keyboard moves to scrolls into sight.
            function reveal(item: Item) {
                const top = item.mapToItem(column, 0, 0).y
                if (top < contentY)
                    contentY = top
                else if (top + item.height > contentY + height)
                    contentY = Math.min(contentHeight - height, top + item.height - height)
            }

            // Shows that the list goes on, and lets a mouse drag it.
            ScrollBar.vertical: ScrollBar {
                objectName: "languageScrollBar"
                policy: rows.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                width: Math.round(10 * chooser.unit)
                padding: Math.round(2 * chooser.unit)
                contentItem: Rectangle {
                    implicitWidth: Math.round(6 * chooser.unit)
                    radius: width / 2
                    color: "#7f9ca8"
                }
                background: Rectangle {
                    radius: width / 2
                    color: "#e4ecee"
                }
            }

            Grid {
                id: column
                width: rows.width - (rows.scrolls ? Math.round(14 * chooser.unit) : 0)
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
                        width: (column.width - (box.columns - 1) * column.spacing) / box.columns
                        height: rows.rowHeight
                        readonly property bool picked: choice.picked === row.index
                        // The language the game shows now: marked from the start.
                        readonly property bool current: choice.current === row.index
                        Component.onCompleted: {
                            if (chooser.screen)
                                chooser.screen.addTag(row, "buttonList")
                            if (row.current)
                                trap.initial = area
                        }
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
                            visible: row.picked || row.current
                            color: "#d9eef3"
                            border.color: "#3f8fa8"
                            border.width: Math.max(2, Math.round(2 * chooser.unit))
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
                            anchors { left: flag.right; leftMargin: Math.round(16 * chooser.unit); right: mark.left; rightMargin: Math.round(8 * chooser.unit); verticalCenter: parent.verticalCenter }
                            text: row.modelData.name
                            elide: Text.ElideRight
                            font.family: GameFonts.question
                            font.pixelSize: Math.round(TypeScale.body * chooser.unit)
                            font.bold: true
                            color: "#2f4f5f"
                        }
                        // The current language's tick.
                        Rectangle {
                            id: mark
                            objectName: "currentMark"
                            anchors { right: parent.right; rightMargin: Math.round(12 * chooser.unit); verticalCenter: parent.verticalCenter }
                            width: Math.round(28 * chooser.unit); height: width; radius: width / 2
                            visible: row.current
                            color: "#2f7590"
                            Canvas {
                                anchors.fill: parent
                                onWidthChanged: requestPaint()
                                onPaint: {
                                    const c = getContext("2d")
                                    c.reset()
                                    c.scale(width / 28, height / 28)
                                    c.strokeStyle = "#ffffff"
                                    c.lineWidth = 3.5
                                    c.lineCap = "round"
                                    c.lineJoin = "round"
                                    c.beginPath()
                                    c.moveTo(8, 14.5); c.lineTo(12.5, 19); c.lineTo(20.5, 9.5)
                                    c.stroke()
                                }
                            }
                        }
                        TapArea {
                            id: area
                            objectName: "rowButton"
                            anchors.fill: parent
                            focusRadius: 14
                            accessibleName: row.modelData.name
                            onTapped: choice.choose(row.index)
                            onActiveFocusChanged: if (activeFocus) rows.reveal(row)
                        }
                    }
                }
            }
        }
    }
}
