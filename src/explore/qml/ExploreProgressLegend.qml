pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// The key to the progress colouring: each class's colour, name and how many states are in it.
Rectangle {
    id: legend

    property var entries: []   // [{key, color, count}], in class order
    property real unit: 1

    width: rows.implicitWidth + Math.round(24 * unit)
    height: rows.implicitHeight + Math.round(20 * unit)
    radius: Math.round(14 * unit)
    color: "#e6fdfbf6"
    border.color: "#26000000"
    Accessible.role: Accessible.List
    Accessible.name: qsTranslate("ui", "your progress")

    Column {
        id: rows
        anchors.centerIn: parent
        spacing: Math.round(6 * legend.unit)
        Repeater {
            model: legend.entries
            delegate: Row {
                id: entry
                required property var modelData
                objectName: "legend_" + modelData.key
                spacing: Math.round(10 * legend.unit)
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTranslate("ui", entry.modelData.key) + ": " + entry.modelData.count
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(22 * legend.unit)
                    height: width
                    radius: Math.round(5 * legend.unit)
                    color: entry.modelData.color
                    border.color: "#40000000"
                }
                // The count first, right-aligned, so the names line up whatever their length.
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.round(22 * legend.unit)
                    horizontalAlignment: Text.AlignRight
                    text: entry.modelData.count
                    font.family: GameFonts.text
                    font.bold: true
                    font.pixelSize: Math.round(16 * legend.unit)
                    color: "#2f4f5f"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("ui", entry.modelData.key)
                    font.family: GameFonts.text
                    font.pixelSize: Math.round(16 * legend.unit)
                    color: "#2f4f5f"
                }
            }
        }
    }
}
