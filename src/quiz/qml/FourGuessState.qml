import QtQuick
import FiftyStates
import FiftyStates.Quiz

// The four-flags quiz: a state is named, and four candidate states lead out by lines to their
// flags on the map; the player taps the named state's flag. Right answers flash the state
// green; wrong ones flash the flag, blink its state red and, with "show hint" on, pop up its flag.
FourGuessScreen {
    id: root

    QuizChrome { id: chrome }

    // The candidates on the map's first repeat and on the repeat to its right.
    GuessLayer { parent: chrome.map.mapRoot; screen: root; overlay: chrome.overlay }
    GuessLayer { parent: chrome.map.mapRoot; screen: root; overlay: chrome.overlay; offset: root.mapPeriod }
}
