pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import FiftyStates

// The settings screen: volume, language, orientation, zoom buttons and the reset of the stored
// results. Behaviour lives in SettingsScreen; this file is the looks.
SettingsScreen {
    id: root
    objectName: "menuSettings"
    readonly property bool landscape: metrics.landscape
    // Drawn as on a phone and grown with the screen: a turned phone has no height for one column.
    readonly property int columns: landscape ? 2 : 1
    readonly property real unit: metrics.scale
    onUnitChanged: Qt.callLater(root.fitResetLabel) // qmllint disable type
    ScreenLayout { id: metrics; area: content }
    // Rows grow into free height (up to 1.4 times), as the menu's cards do, rather than leave
    // half a tall screen empty; the height comes from the content, not from the rows.
    readonly property int rowCount: Math.ceil(5 / columns)
    readonly property real baseRowHeight: Math.round(76 * unit)
    readonly property real freeRowHeight: (content.height - back.height - back.anchors.margins - 12 - 24
                                           - (rowCount - 1) * Math.round(14 * unit)) / rowCount
    readonly property real rowHeight: Math.round(Math.max(baseRowHeight, Math.min(freeRowHeight * 0.85, baseRowHeight * 1.4)))
    resetLabel: resetText
    sample: sampleSound

    GameSound { id: sampleSound; source: "qrc:/assets/sounds/sample.wav" }

    Rectangle {
        anchors.fill: parent
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#9bd6e3" }
            GradientStop { position: 1; color: "#5fa9c1" }
        }
    }

    // A tagged row of the screen (butSett): the press handler's ripple and lock, then act().
    component SettingRow: RippleButton {
        width: list.cellWidth
        height: root.rowHeight
        radius: 18 * root.unit
        color: "#fdfbf6"
        rippleColor: "#333f8fa8"
        growMs: root.rippleGrowMs
        collapseAtMs: root.rippleCollapseAtMs
        removeAtMs: root.pressEndMs
        disableMs: root.pressEndMs
        actDelayMs: root.actDelayMs
        onActivated: root.act(objectName)
        Component.onCompleted: root.addTag(this, "butSett")
    }
    component Caption: Text {
        font.family: GameFonts.text
        font.pixelSize: Math.round(TypeScale.caption * root.unit)
        // At least 4.5:1 on the cream rows for this small text.
        color: "#4d6470"
        elide: Text.ElideRight
    }
    component Value: Text {
        font.family: GameFonts.question
        font.pixelSize: Math.round(TypeScale.body * root.unit)
        font.bold: true
        color: "#2f4f5f"
        elide: Text.ElideRight
    }

    SafeContent {
        id: content

        ButtonBack {
            id: back
            unit: root.unit
            anchors { left: parent.left; top: parent.top; margins: Math.round(10 * root.unit) }
            action: function() { root.back() }
        }
        Text {
            id: title
            objectName: "title"
            anchors { left: back.right; right: parent.right; leftMargin: 12; rightMargin: 12 + back.width; verticalCenter: back.verticalCenter }
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("ui", "settings")
            elide: Text.ElideRight
            // A long title shrinks before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(TypeScale.body * root.unit)
            font.family: GameFonts.question
            font.pixelSize: Math.round(TypeScale.title * root.unit)
            font.bold: true
            color: "#1f4e60"
        }

        Flickable {
            id: scroller
            anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: parent.bottom; topMargin: 12 }
            contentWidth: width
            contentHeight: list.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: contentHeight > height

            Grid {
                id: list
                objectName: "settingsList"
                readonly property real maxWidth: (root.columns === 2 ? 1040 : 560) * root.unit
                // Never wider than the main menu's column: on a desktop window the cards stood
                // edge to edge.
                readonly property real cellWidth: (Math.min(scroller.width - 32, metrics.columnWidth, maxWidth) - (columns - 1) * columnSpacing) / columns
                x: (scroller.width - width) / 2
                // A little above the middle when it fits, from the top when it scrolls.
                y: Math.max(0, (scroller.height - height - 24) * 0.4)
                columns: root.columns
                columnSpacing: Math.round(16 * root.unit)
                rowSpacing: Math.round(14 * root.unit)

                // Sound: the slider, its progress picture and the icon.
                Rectangle {
                    width: list.cellWidth
                    height: root.rowHeight
                    radius: 18 * root.unit
                    color: "#fdfbf6"
                    Rectangle {
                        id: iconDisc
                        x: Math.round(12 * root.unit)
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.round(52 * root.unit); height: width; radius: width / 2
                        color: root.soundOff ? "#9aa9ae" : "#3f8fa8"
                        Image {
                            objectName: "soundIcon"
                            anchors.centerIn: parent
                            width: parent.width * 0.65; height: width
                            source: root.soundIcon
                            sourceSize.width: 68
                            sourceSize.height: 68
                            smooth: true
                        }
                    }
                    Caption {
                        anchors { left: iconDisc.right; leftMargin: Math.round(14 * root.unit); top: parent.top; topMargin: Math.round(8 * root.unit); right: parent.right; rightMargin: Math.round(16 * root.unit) }
                        text: qsTranslate("ui", "sound")
                    }
                    Slider {
                        id: slider
                        objectName: "soundSlider"
                        anchors { left: iconDisc.right; leftMargin: Math.round(6 * root.unit); right: parent.right; rightMargin: Math.round(8 * root.unit); bottom: parent.bottom; bottomMargin: Math.round(2 * root.unit) }
                        height: Math.round(44 * root.unit)
                        from: 0
                        to: 100
                        stepSize: 1
                        value: root.sound
                        Accessible.name: qsTranslate("ui", "sound")
                        onMoved: pressed ? root.moveSlider(value) : root.releaseSlider(value)
                        onPressedChanged: if (!pressed) root.releaseSlider(value)
                        // Keys, the wheel and screen readers move it without a press.
                        onValueChanged: if (!pressed && Math.round(value) !== root.storedSound) root.releaseSlider(value)
                        background: Rectangle {
                            x: slider.leftPadding
                            y: slider.topPadding + slider.availableHeight / 2 - height / 2
                            width: slider.availableWidth
                            height: 10
                            radius: 5
                            color: "#d5e4e8"
                            Rectangle {
                                objectName: "soundProgress"
                                width: parent.width * root.sound / 100
                                height: parent.height
                                radius: 5
                                color: "#3f8fa8"
                            }
                        }
                        handle: Rectangle {
                            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                            y: slider.topPadding + slider.availableHeight / 2 - height / 2
                            width: Math.round(30 * root.unit); height: width; radius: width / 2
                            color: slider.pressed ? "#e6eef0" : "#ffffff"
                            border.color: "#3f8fa8"
                            border.width: 3
                        }
                    }
                }

                SettingRow {
                    id: langButton
                    objectName: "ButtonLang"
                    accessibleName: qsTranslate("ui", "language") + ": " + root.langName
                    Image {
                        id: langFlag
                        objectName: "langFlag"
                        x: Math.round(14 * root.unit)
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.round(60 * root.unit); height: Math.round(41 * root.unit)
                        source: FlagAtlas.langFlag(root.langFlag)
                        smooth: true
                    }
                    Caption {
                        anchors { left: langFlag.right; leftMargin: Math.round(14 * root.unit); right: parent.right; rightMargin: Math.round(16 * root.unit); top: parent.top; topMargin: Math.round(10 * root.unit) }
                        text: qsTranslate("ui", "language")
                    }
                    Value {
                        objectName: "langName"
                        anchors { left: langFlag.right; leftMargin: Math.round(14 * root.unit); right: parent.right; rightMargin: Math.round(16 * root.unit); bottom: parent.bottom; bottomMargin: Math.round(12 * root.unit) }
                        text: root.langName
                    }
                }

                SettingRow {
                    objectName: "ButtonOrientation"
                    accessibleName: qsTranslate("ui", "orientation") + ": " + orientationLabel.text
                    Item {
                        id: phone
                        x: Math.round(14 * root.unit)
                        width: Math.round(60 * root.unit); height: parent.height
                        Rectangle {
                            anchors.centerIn: parent
                            width: (root.orientationKey === "vertical" ? 26 : 42) * root.unit
                            height: (root.orientationKey === "vertical" ? 42 : 26) * root.unit
                            radius: 6
                            color: "transparent"
                            border.color: "#3f8fa8"
                            border.width: Math.round(4 * root.unit)
                        }
                    }
                    Caption {
                        anchors { left: phone.right; leftMargin: Math.round(14 * root.unit); right: parent.right; rightMargin: Math.round(16 * root.unit); top: parent.top; topMargin: Math.round(10 * root.unit) }
                        text: qsTranslate("ui", "orientation")
                    }
                    Value {
                        id: orientationLabel
                        objectName: "orientationLabel"
                        anchors { left: phone.right; leftMargin: Math.round(14 * root.unit); right: parent.right; rightMargin: Math.round(16 * root.unit); bottom: parent.bottom; bottomMargin: Math.round(12 * root.unit) }
                        text: qsTranslate("ui", root.orientationKey)
                    }
                }

                Rectangle {
                    width: list.cellWidth
                    height: root.rowHeight
                    radius: 18 * root.unit
                    color: "#fdfbf6"
                    CheckRow {
                        objectName: "zoomButtonsCheck"
                        anchors.fill: parent
                        unit: root.unit
                        leftPadding: Math.round(26 * root.unit)
                        fontSize: Math.round(TypeScale.body * root.unit)
                        value: root.zoomButtons
                        text: qsTranslate("ui", "zoom buttons")
                        onPicked: function(on) { root.setZoomButtons(on) }
                    }
                }

                SettingRow {
                    objectName: "ButtonReset"
                    color: "#fbeee9"
                    accessibleName: resetText.text
                    Text {
                        id: resetText
                        objectName: "resetLabel"
                        anchors { fill: parent; leftMargin: Math.round(16 * root.unit); rightMargin: Math.round(16 * root.unit); topMargin: Math.round(6 * root.unit); bottomMargin: Math.round(6 * root.unit) }
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: qsTranslate("ui", "reset all results")
                        onTextChanged: Qt.callLater(root.fitResetLabel) // qmllint disable type
                        onWidthChanged: Qt.callLater(root.fitResetLabel) // qmllint disable type
                        color: "#b5452e"
                    }
                }
            }
        }

        // back2: hides the screen under the language chooser (wholly: a dimmed settings screen
        // showed through around a box that is not the whole window) and keeps presses from the rows,
        // also the outside press that closes the chooser: that press is seen (and the dimming
        // hidden) before it is delivered, so the shield lasts as long as the chooser's item.
        Rectangle {
            id: back2
            objectName: "back2"
            x: -content.x
            y: -content.y
            width: root.width
            height: root.height
            z: 20
            visible: root.chooserLoaded
            opacity: root.chooserOpen ? 1 : 0
            gradient: Gradient {
                GradientStop { position: 0; color: "#3b7f96" }
                GradientStop { position: 1; color: "#245a6e" }
            }
            MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: function(w) { w.accepted = true } }
        }
        Loader {
            id: chooser
            objectName: "chooserLoader"
            anchors.fill: parent
            z: 21
            active: root.chooserLoaded
            visible: root.chooserOpen
            source: "qrc:/FiftyStates/LanguageChooser.qml"
        }
    }
}
