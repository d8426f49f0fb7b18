pragma ComponentBehavior: Bound
import QtQuick
import FiftyStates
import FiftyStates.Quiz

// The four-flags candidates, drawn on the map in map units: lines with their red dots under,
// flags over. `screen` is the FourGuessScreen. One layer shows the map's first repeat (where the
// hit test finds the flags) and, set `offset` to one period, the repeat to its right.
Item {
    id: guess
    property FourGuessScreen screen
    // Where the flags' keyboard and reader controls go (screen units).
    property Item overlay
    property real offset: 0
    // Only the first repeat's flags are offered to the accessibility interface.
    property bool primary: offset === 0
    x: offset

    Item {
        id: lines
        Repeater {
            model: guess.screen ? guess.screen.lineModel : null
            Item {
                id: lineItem
                required property GuessLine item
                readonly property GuessLine line: item
                opacity: line.opacity
                Rectangle {
                    // The line: white edged, so it shows on every map colour.
                    x: lineItem.line.start.x
                    y: lineItem.line.start.y - height / 2
                    width: lineItem.line.length
                    height: 5
                    radius: 2.5
                    color: "#d7261e"
                    border.color: "#e6ffffff"
                    border.width: 1
                    antialiasing: true
                    transformOrigin: Item.Left
                    rotation: lineItem.line.angle
                }
                Rectangle {
                    x: lineItem.line.start.x - lineItem.line.dotRadius
                    y: lineItem.line.start.y - lineItem.line.dotRadius
                    width: 2 * lineItem.line.dotRadius
                    height: width
                    radius: lineItem.line.dotRadius
                    color: "#ff0000"
                    antialiasing: true
                }
            }
        }
    }

    Item {
        id: flags
        Repeater {
            model: guess.screen ? guess.screen.flagModel : null
            Item {
                id: flagItem
                required property GuessFlag item
                readonly property GuessFlag flag: item
                x: flag.position.x
                y: flag.position.y
                width: flag.boxSize.width
                height: flag.boxSize.height
                opacity: flag.opacity
                transform: Scale {
                    origin.x: flagItem.flag.pivot.x
                    origin.y: flagItem.flag.pivot.y
                    xScale: flagItem.flag.scale
                    yScale: flagItem.flag.scale
                }


                Image {
                    // The long shadow falls down-right from the picture.
                    x: flagItem.flag.shadowRect.x
                    y: flagItem.flag.shadowRect.y
                    width: flagItem.flag.shadowRect.width
                    height: flagItem.flag.shadowRect.height
                    source: "qrc:/assets/markers/flagShadow.png"
                    opacity: 0.4
                    smooth: true
                }
                Rectangle {
                    // A thin white frame keeps the flag apart from the map.
                    x: flagItem.flag.pictureRect.x - 3
                    y: flagItem.flag.pictureRect.y - 3
                    width: flagItem.flag.pictureRect.width + 6
                    height: flagItem.flag.pictureRect.height + 6
                    color: "#ffffff"
                    antialiasing: true
                }
                Image {
                    x: flagItem.flag.pictureRect.x
                    y: flagItem.flag.pictureRect.y
                    width: flagItem.flag.pictureRect.width
                    height: flagItem.flag.pictureRect.height
                    source: flagItem.flag.picture
                    sourceSize.width: 400
                    smooth: true
                    mipmap: true
                }
                Image {
                    x: flagItem.flag.pictureRect.x
                    y: flagItem.flag.pictureRect.y
                    width: flagItem.flag.pictureRect.width
                    height: flagItem.flag.pictureRect.height
                    source: "qrc:/assets/markers/wrongOverlay.png"
                    opacity: flagItem.flag.wrongOpacity
                    visible: opacity > 0
                    smooth: true
                }
                Item {
                    id: drawnPicture
                    x: flagItem.flag.pictureRect.x
                    y: flagItem.flag.pictureRect.y
                    width: flagItem.flag.pictureRect.width
                    height: flagItem.flag.pictureRect.height
                }
                // Keyboard and screen reader only: a tap goes on to the camera and is answered
                // through the flag hit test, like every tap on the map. It lies in the overlay
                // over the drawn picture, so a reader's box is the flag the player sees (an item
                // in the zoomed map reports its size in map units).
                TapArea {
                    parent: guess.primary ? guess.overlay : null
                    objectName: "guessFlag_" + flagItem.flag.slot
                    readonly property rect box: {
                        // Follows the map as the camera moves it, the flag's glide and its bounce.
                        guess.parent.x; guess.parent.y; guess.parent.scale; flagItem.x; flagItem.y; flagItem.flag.scale;
                        guess.overlay.x; guess.overlay.y;
                        return drawnPicture.mapToItem(guess.overlay, 0, 0, drawnPicture.width, drawnPicture.height)
                    }
                    x: box.x
                    y: box.y
                    width: box.width
                    height: box.height
                    // A flag answered right, or fading out with its question, is gone for the reader.
                    visible: guess.primary && flagItem.flag.tapEnabled
                    acceptedButtons: Qt.NoButton
                    focusRadius: 0
                    accessibleName: [qsTranslate("ui", "flag top left"), qsTranslate("ui", "flag top right"),
                                     qsTranslate("ui", "flag bottom left"), qsTranslate("ui", "flag bottom right")][flagItem.flag.slot]
                    Accessible.description: flagItem.flag.description
                    onTapped: guess.screen.checkFlag(flagItem.flag)
                }
            }
        }
    }
}
