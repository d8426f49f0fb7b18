import QtQuick
import FiftyStates
import FiftyStates.Explore

// One row of the side list, 50 high: a state with its flag, a city with its state's code, or a
// state with its population or area and a bar.
Item {
    id: row
    property ExploreScreen screen
    property string list        // "states", "cities", "population", "territory"
    // The row's roles of its list's model.
    required property string key
    required property string code
    required property string value
    required property real bar
    required property rect frame
    required property bool hidden
    // The list it scrolls in.
    property Flickable view
    function reveal() {
        if (!view)
            return
        const top = row.mapToItem(view.contentItem, 0, 0).y
        if (top < view.contentY)
            view.contentY = Math.max(0, top)
        else if (top + row.height > view.contentY + view.height)
            view.contentY = Math.min(view.contentHeight - view.height, top + row.height - view.height)
    }
    readonly property bool valueRow: list === "population" || list === "territory"
    readonly property string rowName: qsTranslate(list === "cities" ? "cities" : "states", row.key)
                                      + (list === "cities" ? ", " + row.code : "")
    width: parent ? parent.width : 300
    height: Math.max(50, name.implicitHeight + 12)
    visible: !hidden

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: 10
        color: tap.pressed ? "#d8e6ea" : (row.screen.pickedRow === row.list + "/" + row.key ? "#e4f1ec" : "transparent")
    }
    Rectangle {
        objectName: "selectionMark"
        visible: row.screen.pickedRow === row.list + "/" + row.key
        x: 4; width: 5; radius: 2
        anchors { top: parent.top; bottom: parent.bottom; margins: 8 }
        color: "#23936a"
    }
    Image {
        id: flag
        visible: row.list === "states"
        x: 14
        y: (50 - height) / 2
        width: row.frame.width * 0.25
        height: row.frame.height * 0.25
        source: visible ? FlagAtlas.stateFlag(row.code) : ""
        smooth: true
        mipmap: true
    }
    Text {
        id: name
        objectName: "rowName"
        x: row.list === "states" ? 14 + 50 + 12 : 18
        anchors.verticalCenter: row.valueRow ? undefined : parent.verticalCenter
        y: row.valueRow ? 4 : 0
        width: row.valueRow ? parent.width * 0.5 - x : parent.width - x - 10
        wrapMode: Text.WordWrap
        text: row.rowName
        font.family: GameFonts.text
        font.bold: true
        font.pixelSize: 20
        color: "#2f3f46"
        Component.onCompleted: row.screen.deferred(function() { row.screen.fitRow(name) })
    }
    Text {
        id: valueText
        visible: row.valueRow
        anchors { right: unitText.visible ? unitText.left : parent.right; rightMargin: unitText.visible ? 6 : 14 }
        y: 6
        text: row.value
        font.family: GameFonts.text
        font.bold: true
        font.pixelSize: 18
        color: "#2f4f5f"
    }
    Text {
        id: unitText
        visible: row.list === "territory"
        anchors { right: parent.right; rightMargin: 14; baseline: valueText.baseline }
        text: qsTranslate("ui", "km\u00b2")
        font.family: GameFonts.text
        font.pixelSize: 15
        color: "#4d6b78"
    }
    Rectangle {
        id: barTrack
        visible: row.valueRow
        x: 18
        anchors { bottom: parent.bottom; bottomMargin: 8; right: parent.right; rightMargin: 14 }
        height: 10
        radius: 5
        color: "#e6eef0"
        Rectangle {
            objectName: "bar"
            height: parent.height
            radius: 5
            width: parent.width * Math.min(1, row.bar) * row.screen.barGrowth
            color: row.list === "population" ? "#1aace8" : "#23936a"
        }
    }
    TapArea {
        id: tap
        anchors.fill: parent
        // Up and Down step through the rows, and a row the keyboard reaches scrolls into sight.
        onActiveFocusChanged: if (activeFocus) row.reveal()
        // Before the map's arrow keys, which pan it.
        Keys.onShortcutOverride: function(event) { event.accepted = event.key === Qt.Key_Up || event.key === Qt.Key_Down }
        Keys.onDownPressed: { const n = tap.nextItemInFocusChain(true); if (n) n.forceActiveFocus(Qt.TabFocusReason) }
        Keys.onUpPressed: { const n = tap.nextItemInFocusChain(false); if (n) n.forceActiveFocus(Qt.BacktabFocusReason) }
        accessibleName: row.rowName + (row.valueRow ? ", " + row.value + (unitText.visible ? " " + unitText.text : "") : "")
                        + (row.screen.optionState === "your progress" ? ", " + qsTranslate("ui", row.screen.colourings.progressKeyOf(row.key)) : "")
        onTapped: row.screen.pressRow(row.list, row.key)
    }
}
