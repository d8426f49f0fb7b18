pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates
import FiftyStates.Map

// The end screen's review: every state the level asked that took wrong answers, in the order
// asked, with its flag, name, capital and how many wrong answers it took. A row opens the state
// on a small map; its back button returns to the list.
Rectangle {
    id: panel

    required property ReviewList review
    required property ScreenLayout metrics
    // The state shown on the small map; "" shows the list.
    property string openState: ""
    property int openMisses: 0
    property Item openedFrom: null
    // What the platform back key presses while the panel is open.
    readonly property Item backControl: openState !== "" ? mapBack : closeButton
    readonly property real unit: metrics.scale

    signal closeRequested()
    signal practiseRequested()

    function openRow(row, state, misses) {
        openedFrom = row
        openMisses = misses
        openState = state
        mapBack.forceActiveFocus()
    }
    function closeMap() {
        openState = ""
        if (openedFrom)
            openedFrom.forceActiveFocus()
    }

    gradient: Gradient {
        GradientStop { position: 0; color: "#9bd6e3" }
        GradientStop { position: 1; color: "#5fa9c1" }
    }
    // The keyboard stays in the panel while it is up; Escape steps back as the back key does.
    FocusTrap {
        area: panel
        active: panel.visible
        onEscapePressed: panel.openState !== "" ? panel.closeMap() : panel.closeRequested()
    }

    // Presses never reach the end screen beneath.
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: function(w) { w.accepted = true } }

    Column {
        id: list
        visible: panel.openState === ""
        anchors.fill: parent
        anchors.margins: Math.round(16 * panel.unit)
        spacing: Math.round(12 * panel.unit)

        Text {
            id: heading
            objectName: "reviewTitle"
            width: parent.width
            text: qsTranslate("ui", "review")
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Math.round(TypeScale.title * panel.unit)
            font.bold: true
            color: "#16384a"
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Flickable {
            id: scroller
            width: Math.min(parent.width, panel.metrics.columnWidth)
            anchors.horizontalCenter: parent.horizontalCenter
            height: parent.height - heading.height - actions.height - 2 * parent.spacing
            contentWidth: width
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            interactive: contentHeight > height

            // Keeps the row that holds the keyboard focus in view.
            function reveal(item) {
                const top = item.y
                const bottom = item.y + item.height
                if (top < contentY)
                    contentY = top
                else if (bottom > contentY + height)
                    contentY = bottom - height
            }

            Flow {
                id: column
                // Two rows side by side where a row would otherwise stretch across a wide window.
                readonly property int columns: scroller.width > 760 * panel.unit ? 2 : 1
                readonly property real rowWidth: (width - (columns - 1) * spacing) / columns
                width: scroller.width
                spacing: Math.round(8 * panel.unit)

                Repeater {
                    id: rows
                    model: panel.review
                    delegate: TapArea {
                        id: row
                        required property int index
                        required property string state
                        required property string capital
                        required property url flag
                        required property int misses
                        objectName: "reviewRow_" + state
                        width: column.rowWidth
                        height: Math.max(Math.round(72 * panel.unit), texts.height + Math.round(20 * panel.unit))
                        focusRadius: card.radius
                        accessibleName: qsTranslate("states", row.state) + ", " + qsTranslate("cities", row.capital) + ", "
                                        + qsTranslate("ui", "wrong answers: %1").arg(row.misses)
                        onActiveFocusChanged: if (activeFocus) scroller.reveal(row)
                        onTapped: panel.openRow(row, row.state, row.misses)

                        Rectangle {
                            id: card
                            anchors.fill: parent
                            radius: Math.round(14 * panel.unit)
                            color: row.pressed ? "#e9f3f5" : "#fdfbf6"
                        }
                        Image {
                            id: flagPicture
                            x: Math.round(12 * panel.unit)
                            anchors.verticalCenter: parent.verticalCenter
                            height: Math.round(40 * panel.unit)
                            width: Math.round(60 * panel.unit)
                            fillMode: Image.PreserveAspectFit
                            source: row.flag
                            smooth: true
                            mipmap: true
                            // A hairline round the picture: white flags would melt into the card.
                            Rectangle {
                                anchors.centerIn: parent
                                width: parent.paintedWidth + 2
                                height: parent.paintedHeight + 2
                                color: "transparent"
                                border.width: 1
                                border.color: "#33000000"
                            }
                        }
                        Column {
                            id: texts
                            anchors.left: flagPicture.right
                            anchors.leftMargin: Math.round(12 * panel.unit)
                            anchors.right: badge.left
                            anchors.rightMargin: Math.round(10 * panel.unit)
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                width: parent.width
                                text: Translation.unbroken(qsTranslate("states", row.state))
                                wrapMode: Text.WordWrap
                                font.pixelSize: Math.round(TypeScale.body * panel.unit)
                                font.bold: true
                                color: "#23343c"
                            }
                            Text {
                                width: parent.width
                                text: Translation.unbroken(qsTranslate("cities", row.capital))
                                wrapMode: Text.WordWrap
                                font.pixelSize: Math.round(TypeScale.caption * panel.unit)
                                color: "#4d6b78"
                            }
                        }
                        // How many wrong answers the state took.
                        Rectangle {
                            id: badge
                            anchors.right: parent.right
                            anchors.rightMargin: Math.round(12 * panel.unit)
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(height, badgeText.implicitWidth + Math.round(18 * panel.unit))
                            height: Math.round(34 * panel.unit)
                            radius: height / 2
                            color: "#c0392b"
                            Text {
                                id: badgeText
                                anchors.centerIn: parent
                                text: "\u2715 " + row.misses
                                font.pixelSize: Math.round(TypeScale.caption * panel.unit)
                                font.bold: true
                                color: "#ffffff"
                            }
                        }
                    }
                }
            }
        }

        Flow {
            id: actions
            readonly property real buttonWidth: Math.round(220 * panel.unit)
            readonly property bool stacked: 2 * Math.max(buttonWidth, practise.implicitWidth, closeButton.implicitWidth) + spacing > list.width
            anchors.horizontalCenter: parent.horizontalCenter
            width: stacked ? practise.width : practise.width + closeButton.width + spacing
            spacing: Math.round(12 * panel.unit)
            RippleButton {
                id: practise
                objectName: "ButtonPractise"
                width: actions.stacked ? Math.min(list.width, Math.round(420 * panel.unit))
                                       : Math.max(implicitWidth, actions.buttonWidth, closeButton.implicitWidth)
                height: Math.round(60 * panel.unit)
                radius: 18 * panel.unit
                label.font.pixelSize: Math.round(TypeScale.label * panel.unit)
                color: "#368a6b"
                text: qsTranslate("ui", "practise these")
                onActivated: panel.practiseRequested()
            }
            RippleButton {
                id: closeButton
                objectName: "ButtonReviewClose"
                width: practise.width
                height: practise.height
                radius: practise.radius
                label.font.pixelSize: practise.label.font.pixelSize
                color: "#34809a"
                text: qsTranslate("ui", "back")
                onActivated: panel.closeRequested()
            }
        }
    }

    // One state on the small map.
    Column {
        id: detail
        objectName: "reviewDetail"
        visible: panel.openState !== ""
        anchors.centerIn: parent
        width: Math.min(parent.width - Math.round(32 * panel.unit), panel.metrics.columnWidth)
        spacing: Math.round(12 * panel.unit)

        StateLocator {
            id: locator
            objectName: "reviewMap"
            width: parent.width
            height: Math.min(Math.round(width * 0.66),
                             panel.height - detailCard.height - mapBack.height - 2 * detail.spacing - Math.round(32 * panel.unit))
            state: panel.openState
            radius: Math.round(14 * panel.unit)
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTranslate("states", panel.openState)
            // The open sea would melt into the sky behind.
            Rectangle {
                anchors.fill: parent
                radius: locator.radius
                color: "transparent"
                border.width: Math.max(1, Math.round(2 * panel.unit))
                border.color: "#d9f2f7"
            }
        }
        Rectangle {
            id: detailCard
            width: parent.width
            height: detailRow.height + Math.round(20 * panel.unit)
            radius: Math.round(14 * panel.unit)
            color: "#fdfbf6"
            Row {
                id: detailRow
                x: Math.round(12 * panel.unit)
                anchors.verticalCenter: parent.verticalCenter
                spacing: Math.round(12 * panel.unit)
                Image {
                    id: detailFlag
                    anchors.verticalCenter: parent.verticalCenter
                    height: Math.round(48 * panel.unit)
                    width: Math.round(72 * panel.unit)
                    fillMode: Image.PreserveAspectFit
                    source: panel.openState === "" ? "" : panel.review.flagOf(panel.openState)
                    smooth: true
                    mipmap: true
                    Rectangle {
                        anchors.centerIn: parent
                        width: parent.paintedWidth + 2
                        height: parent.paintedHeight + 2
                        color: "transparent"
                        border.width: 1
                        border.color: "#33000000"
                    }
                }
                Column {
                    width: detailCard.width - Math.round(108 * panel.unit)
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        width: parent.width
                        text: Translation.unbroken(qsTranslate("states", panel.openState))
                        wrapMode: Text.WordWrap
                        font.pixelSize: Math.round(TypeScale.label * panel.unit)
                        font.bold: true
                        color: "#23343c"
                    }
                    Text {
                        width: parent.width
                        text: Translation.unbroken(qsTranslate("cities", panel.review.capitalOf(panel.openState)))
                        wrapMode: Text.WordWrap
                        font.pixelSize: Math.round(TypeScale.body * panel.unit)
                        color: "#4d6b78"
                    }
                    Text {
                        width: parent.width
                        text: qsTranslate("ui", "wrong answers: %1").arg(panel.openMisses)
                        wrapMode: Text.WordWrap
                        font.pixelSize: Math.round(TypeScale.body * panel.unit)
                        font.bold: true
                        color: "#a93226"
                    }
                }
            }
        }
        RippleButton {
            id: mapBack
            objectName: "ButtonReviewMapBack"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(implicitWidth, Math.round(220 * panel.unit))
            height: Math.round(60 * panel.unit)
            radius: 18 * panel.unit
            label.font.pixelSize: Math.round(TypeScale.label * panel.unit)
            color: "#34809a"
            text: qsTranslate("ui", "back")
            enabled: panel.openState !== ""
            onActivated: panel.closeMap()
        }
    }
}
