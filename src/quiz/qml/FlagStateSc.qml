pragma ComponentBehavior: Bound
import QtQml
import FiftyStates
import FiftyStates.Quiz

// The flag quiz: a state's flag is shown, the player taps its state.
FlagScreen {
    flagComponent: Component { FlagShow {} }
    QuizChrome {}
}
