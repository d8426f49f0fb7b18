pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates
import FiftyStates.Explore

// The side list: the option title (opens the chooser of the five options), the search, the
// rows of the current option, and two tabs (the list and a short guide).
ListPanel {
    id: panel
    searchBar: searchBar
    listBelow: listBox
    chooser: chooser
    property bool sideTab: false
    // The keyboard comes into the list when it opens (the open button is off while it is open).
    function focusFirst() { titleTap.forceActiveFocus(Qt.TabFocusReason) }

    Rectangle {
        id: listBack
        objectName: "backTextureList"
        anchors.fill: parent
        visible: !panel.sideTab
        color: "#fdfbf6"
        border.color: "#26000000"
        radius: 18
    }
    Rectangle {
        id: sideBack
        objectName: "backTextureSide"
        anchors.fill: parent
        visible: panel.sideTab
        color: "#eef5f7"
        border.color: "#26000000"
        radius: 18
    }

    // The list box: header, search bar and rows.
    Item {
        id: listBoxArea
        anchors { fill: parent; bottomMargin: tabs.height + 8 }
        visible: !panel.sideTab
        clip: true

        Rectangle {
            id: titleButton
            objectName: "optionTitle"
            x: 8; y: 6
            width: parent.width - 16 - searchButton.width - 8 - closeButton.width - 8
            height: 44
            radius: 14
            color: titleTap.pressed ? "#d8e6ea" : "#e3eef1"
            Text {
                anchors { left: parent.left; leftMargin: 14; right: chevron.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
                text: panel.screen ? panel.screen.optionTitle : ""
                elide: Text.ElideRight
                font.family: GameFonts.question
                font.bold: true
                font.pixelSize: 22
                color: "#2f4f5f"
            }
            Text {
                id: chevron
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                text: chooser.visible ? "\u25b4" : "\u25be"
                font.pixelSize: 20
                color: "#2f4f5f"
            }
            TapArea {
                id: titleTap
                anchors.fill: parent
                focusRadius: 14
                accessibleName: qsTranslate("ui", "choose list") + ": " + (panel.screen ? panel.screen.optionTitle : "")
                onTapped: chooser.visible = !chooser.visible
            }
        }
        Rectangle {
            id: searchButton
            objectName: "searchButton"
            anchors { right: closeButton.left; rightMargin: 8; top: titleButton.top }
            width: 44; height: 44; radius: 22
            color: searchTap.pressed ? "#d8e6ea" : "#e3eef1"
            // A magnifying glass.
            Rectangle { x: 10; y: 9; width: 18; height: 18; radius: 9; color: "transparent"; border.width: 3; border.color: "#2f4f5f" }
            Rectangle { x: 25; y: 27; width: 11; height: 4; radius: 2; rotation: 45; color: "#2f4f5f" }
            TapArea {
                id: searchTap
                anchors.fill: parent
                focusRadius: 22
                accessibleName: qsTranslate("ui", "search")
                onTapped: { panel.showSearch(); field.forceActiveFocus() }
            }
        }

        Rectangle {
            id: closeButton
            objectName: "closeListButton"
            anchors { right: parent.right; rightMargin: 8; top: titleButton.top }
            width: 44; height: 44; radius: 22
            color: closeTap.pressed ? "#d8e6ea" : "#e3eef1"
            // A chevron to the right, the way the list leaves.
            Rectangle { x: 13; y: 15; width: 14; height: 4; radius: 2; rotation: 45; antialiasing: true; color: "#2f4f5f" }
            Rectangle { x: 13; y: 25; width: 14; height: 4; radius: 2; rotation: -45; antialiasing: true; color: "#2f4f5f" }
            TapArea {
                id: closeTap
                anchors.fill: parent
                focusRadius: 22
                accessibleName: qsTranslate("ui", "close list")
                onTapped: panel.close()
            }
        }

        Rectangle {
            id: searchBar
            objectName: "searchBar"
            x: 8; y: 56
            width: parent.width - 16
            height: 40
            radius: 12
            visible: false
            color: "#ffffff"
            border.color: field.activeFocus ? "#1aace8" : "#b9cdd3"
            border.width: 2
            TextInput {
                id: field
                objectName: "searchField"
                anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.family: GameFonts.text
                font.pixelSize: 18
                color: "#2f3f46"
                text: panel.screen ? panel.screen.lists.searchText : ""
                onTextEdited: panel.screen.lists.searchText = text
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTranslate("ui", "search")
                Text {
                    visible: !field.text && !field.activeFocus
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("ui", "search")
                    font: field.font
                    color: "#8aa0a8"
                }
            }
        }

        // The rows: exactly one list shown.
        Flickable {
            id: listBox
            objectName: "listFlag"
            y: 56
            width: parent.width
            height: parent.height - y
            contentHeight: rows.height + 8
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Connections {
                target: panel.screen
                function onOptionChanged() { listBox.contentY = 0 }
            }

            Column {
                id: rows
                width: listBox.width - 8
                x: 4
                Column {
                    objectName: "stateRows"
                    width: parent.width
                    visible: panel.screen && panel.screen.shownList === "states"
                    Repeater {
                        model: panel.screen ? panel.screen.lists.stateRows : []
                        ExploreRow { screen: panel.screen; view: listBox; list: "states" }
                    }
                }
                Column {
                    objectName: "cityRows"
                    width: parent.width
                    visible: panel.screen && panel.screen.shownList === "cities"
                    Repeater {
                        model: panel.screen ? panel.screen.lists.cityRows : []
                        ExploreRow { screen: panel.screen; view: listBox; list: "cities" }
                    }
                }
                Column {
                    objectName: "populationRows"
                    width: parent.width
                    visible: panel.screen && panel.screen.shownList === "population"
                    Repeater {
                        model: panel.screen ? panel.screen.lists.populationRows : []
                        ExploreRow { screen: panel.screen; view: listBox; list: "population" }
                    }
                }
                Column {
                    objectName: "areaRows"
                    width: parent.width
                    visible: panel.screen && panel.screen.shownList === "territory"
                    Repeater {
                        model: panel.screen ? panel.screen.lists.areaRows : []
                        ExploreRow { screen: panel.screen; view: listBox; list: "territory" }
                    }
                }
            }
        }

        // The option chooser, over the rows.
        Rectangle {
            id: chooser
            objectName: "buttonsOptions"
            visible: false
            x: titleButton.x; y: titleButton.y + titleButton.height + 4
            width: titleButton.width
            height: options.height + 12
            radius: 14
            color: "#ffffff"
            border.color: "#26000000"
            z: 5
            // While open it holds the keyboard; the arrows step through the options, Escape
            // closes it and the keyboard goes back to the title.
            FocusTrap { area: chooser; active: chooser.visible; arrowKeys: true; onEscapePressed: chooser.visible = false }
            Column {
                id: options
                x: 6; y: 6
                width: parent.width - 12
                Repeater {
                    model: ["states", "cities", "flags", "population", "territory"]
                    Rectangle {
                        id: option
                        required property string modelData
                        width: options.width
                        height: 48
                        radius: 10
                        color: optTap.pressed ? "#d8e6ea" : (panel.screen && panel.screen.optionState === modelData ? "#e3eef1" : "transparent")
                        Text {
                            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                            text: panel.screen ? panel.screen.titleOf(option.modelData) : option.modelData
                            font.family: GameFonts.text
                            font.bold: true
                            font.pixelSize: 20
                            color: "#2f3f46"
                        }
                        TapArea {
                            id: optTap
                            anchors.fill: parent
                            focusRadius: 10
                            accessibleName: panel.screen ? panel.screen.titleOf(option.modelData) : option.modelData
                            onTapped: panel.chooseOption(option.modelData)
                        }
                    }
                }
            }
        }
    }

    // The side box: how the list works.
    Text {
        objectName: "sideBox"
        visible: panel.sideTab
        anchors { fill: parent; margins: 22; bottomMargin: tabs.height + 22 }
        wrapMode: Text.WordWrap
        text: qsTranslate("ui", "Tap a state, a city or a row of the list to see it on the map. Swipe the list to the right to close it.")
        font.family: GameFonts.text
        font.pixelSize: 19
        lineHeight: 1.2
        color: "#2f4f5f"
    }

    // The two tabs.
    Row {
        id: tabs
        anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
        spacing: 8
        Repeater {
            model: [qsTranslate("ui", "list"), qsTranslate("ui", "guide")]
            Rectangle {
                id: tab
                required property string modelData
                required property int index
                readonly property bool current: (index === 1) === panel.sideTab
                width: (panel.width - 32) / 2
                height: 48
                radius: 14
                color: current ? "#2f4f5f" : "#e3eef1"
                Text {
                    anchors.centerIn: parent
                    text: tab.modelData
                    font.family: GameFonts.text
                    font.bold: true
                    font.pixelSize: 18
                    color: tab.current ? "#ffffff" : "#2f4f5f"
                }
                TapArea {
                    anchors.fill: parent
                    focusRadius: 14
                    accessibleRole: Accessible.PageTab
                    accessibleName: tab.modelData
                    onTapped: panel.sideTab = tab.index === 1
                }
            }
        }
    }
}
