pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates
import FiftyStates.Quiz

// The six-states quiz: the camera flies to a state that pulses orange, and the player presses
// the button with its name. Right answers fly the state's flag into the side bar; wrong ones
// blink the state that was named and, with "show hint" on, pop up its flag.
SixStateScreen {
    id: root

    QuizChrome { id: chrome }

    // The six answers along the bottom: two rows of three on wide windows, three rows of two on
    // narrow ones, lifted on the narrowest (the room below the grid keeps the lift).
    Item {
        parent: chrome.answerArea
        width: parent ? parent.width : 0
        height: grid.height - root.gridYOffset * chrome.unit

        Grid {
            id: grid
            objectName: "answerGrid"
            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
            // Wide windows keep the buttons to a comfortable reading width, centred.
            width: Math.min(parent.width, 1100 * chrome.unit)
            x: (parent.width - width) / 2
            columns: root.gridColumns
            columnSpacing: Math.round(8 * chrome.unit)
            rowSpacing: columnSpacing
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTranslate("ui", "answer buttons")

            Repeater {
                model: 6
                ButtonSmall {
                    required property int index
                    objectName: "answer" + index
                    width: grid.cellWidth
                    height: Math.round(root.minButtonHeight * chrome.unit)
                }
            }
        }
    }
}
