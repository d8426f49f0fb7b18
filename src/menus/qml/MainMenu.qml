pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates

// The hub: six quiz modes with easy and hard and their best results, the explore map, settings
// and the other apps. Behaviour lives in MainMenuController; this file is the looks.
GameScreen {
    id: root
    readonly property bool landscape: metrics.landscape
    // The platform back key has nothing to leave here; an open overlay offers its own back.
    backControl: offeredBack(overlay.item)
    // Overlays are not one type: whichever is loaded may or may not have a back control.
    function offeredBack(o) { return o && o.backControl !== undefined ? o.backControl : null }

    ScreenLayout { id: metrics; area: content }

    Rectangle {
        anchors.fill: parent
        // Drawn like the rounded cards: one shader less to make ready for the first frame.
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: "#9bd6e3" }
            GradientStop { position: 1; color: "#5fa9c1" }
        }
    }

    // Decorative circles, coloured along their gradient in tag order: pictures painted as a
    // rounded Rectangle paints itself (twice its whole radius wide), made ready on workers while
    // the menu is built, and drawn at that side (a scaled picture costs the frame far more).
    Item {
        id: circles
        anchors.fill: parent
        Repeater {
            model: MenuRules.decorCircles
            Image {
                required property var modelData
                required property int index
                objectName: "circl"
                readonly property real d: modelData[2] * Math.min(root.width, root.height)
                readonly property int side: 2 * Math.floor(d / 2)
                x: modelData[0] * root.width - side / 2
                y: modelData[1] * root.height - side / 2
                width: side; height: side
                sourceSize.width: side
                sourceSize.height: side
                source: side > 0 ? "image://circles/" + index : ""
                // On whole pixels, as a Rectangle places its picture, not blended across two.
                smooth: false
                opacity: 0.45
                Component.onCompleted: root.addTag(this, "circl")
            }
        }
    }

    SafeContent {
        id: content

        Item {
            id: topBar
            x: Math.round((parent.width - width) / 2)
            width: metrics.columnWidth
            height: Math.round((root.landscape ? 52 : 60) * metrics.scale)

            // The title's light edge: a copy one pixel lower, drawn with the ordinary text
            // shader (a text style would need a shader of its own on the first frame). Dark
            // letters: white ones were faint on the sky-blue top of the backdrop.
            Text {
                x: gameTitle.x
                y: gameTitle.y + 1
                width: gameTitle.width
                text: gameTitle.text
                elide: gameTitle.elide
                // Fitted as the title is, or the shadow keeps its full size and shows elided.
                fontSizeMode: gameTitle.fontSizeMode
                minimumPixelSize: gameTitle.minimumPixelSize
                font: gameTitle.font
                color: "#c8eef6"
            }
            Text {
                id: gameTitle
                anchors { left: parent.left; verticalCenter: parent.verticalCenter; right: otherApps.left; rightMargin: Math.round(12 * metrics.scale) }
                text: "Fifty States"
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(TypeScale.body * metrics.scale)
                font.pixelSize: Math.round(TypeScale.title * metrics.scale)
                font.bold: true
                font.letterSpacing: 0.5
                color: "#1f4e60"
            }
            ButtonSimple {
                id: otherApps
                objectName: "other apps"
                anchors { right: settingsButton.left; rightMargin: Math.round(10 * metrics.scale); verticalCenter: parent.verticalCenter }
                // The title shrinks before the pill's caption is cut.
                width: Math.min(implicitWidth, topBar.width * 0.52)
                height: Math.round(44 * metrics.scale)
                unit: metrics.scale
                fontSize: Math.round(TypeScale.caption * metrics.scale)
                text: qsTranslate("ui", "other apps")
                onActivated: overlay.source = "qrc:/FiftyStates/OtherApps.qml"
                Component.onCompleted: root.addTag(this, "buttonSimpleMainMenu")
            }
            Rectangle {
                id: settingsButton
                objectName: "settingsButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Math.round(46 * metrics.scale); height: width; radius: width / 2
                color: settingsArea.pressed ? "#e6eef0" : "#fdfbf6"
                border.color: "#d5e4e8"
                Image {
                    objectName: "settingsGear"
                    // The size the title's text takes; a pixel high, on whole pixels.
                    readonly property int side: Math.round(TypeScale.title * metrics.scale)
                    x: Math.round((parent.width - side) / 2)
                    y: Math.round((parent.height - side) / 2) - 1
                    width: side; height: side
                    sourceSize.width: side
                    sourceSize.height: side
                    source: "image://icons/gear/2f4f5f"
                }
                TapArea {
                    id: settingsArea
                    anchors.fill: parent
                    focusRadius: width / 2
                    accessibleName: qsTranslate("ui", "settings")
                    onTapped: menu.openSettings()
                }
            }
        }

        Flickable {
            id: scroller
            objectName: "modeScroller"
            anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
            contentWidth: width
            contentHeight: grid.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            // Clipped only when there is something to scroll: a clip costs extra shader variants
            // on the first frame, and content that fits never leaves the view.
            clip: contentHeight > height

            Column {
                id: grid
                // On whole pixels: its pictures draw crisp only there.
                x: Math.round((scroller.width - width) / 2)
                width: metrics.columnWidth
                spacing: Math.round(12 * metrics.scale)
                topPadding: Math.round(4 * metrics.scale)

                // The grid's first element: it stays in front of the mode buttons.
                ButtonTypeFlatExpl {
                    id: explore
                    width: grid.width
                    height: Math.round((root.landscape ? 80 : 126) * metrics.scale)
                    unit: metrics.scale
                    caption: MenuRules.exploreCaption
                    captionLines: MenuRules.exploreCaptionLines
                    onPressedAt: function(x, y) {
                        if (!menu.pressExplore())
                            return
                        ripple(x, y)
                        showLoading(qsTranslate("ui", "loading") + "...")
                    }
                    Component.onCompleted: root.addTag(this, "buttonTypeExp")
                }

                Grid {
                    id: modes
                    columns: root.landscape ? 3 : 2
                    spacing: Math.round(12 * metrics.scale)
                    readonly property real cellWidth: (grid.width - (columns - 1) * spacing) / columns
                    // Cards grow into free height (up to 1.4 times) rather than leave it empty.
                    readonly property int rows: Math.ceil(MenuRules.modeCount / columns)
                    readonly property real baseCellHeight: Math.round((root.landscape ? 116 : 150) * metrics.scale)
                    // The scroller's height from what anchors it (it has it only once complete,
                    // after the cards in it are laid out): the cards take their height once.
                    readonly property real freeCellHeight: (content.height - topBar.height - 24 - grid.topPadding - explore.height
                                                            - grid.spacing - (rows - 1) * spacing) / rows
                    readonly property real cellHeight: Math.round(Math.max(baseCellHeight, Math.min(freeCellHeight, baseCellHeight * 1.4)))

                    Repeater {
                        id: modeRepeater
                        model: MenuRules.modeCount
                        ButtonTypeFlat {
                            id: modeButton
                            required property int index
                            readonly property var info: menu.mode(index)
                            objectName: "mode_" + info.levelName
                            width: modes.cellWidth
                            height: modes.cellHeight
                            unit: metrics.scale
                            levelName: info.levelName
                            levelNameStr: info.title
                            easyScore: info.easy
                            hardScore: info.hard
                            percent: info.percent
                            played: info.played
                            open: menu.openIndex === index
                            choicesEnabled: open && !menu.choosing
                            onMainPressed: menu.pressMode(index)
                            onChoicePressed: function(hard, x, y) {
                                if (!menu.chooseDifficulty(index, hard))
                                    return
                                modeButton.ripple(hard, x, y)
                                modeButton.loading(hard)
                            }
                            Component.onCompleted: menu.registerModeButton(index, modeButton)
                        }
                    }
                }
            }
        }

        Loader {
            id: overlay
            objectName: "overlay"
            anchors.fill: parent
            z: 10
        }
    }

    MainMenuController {
        id: menu
        safeContent: content
    }
}
