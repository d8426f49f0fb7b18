import FiftyStates
import FiftyStates.Quiz

// The states-by-name quiz: a state is named, the player taps it on the map. Right answers fly
// the state's flag into the side bar; wrong ones flash red and, with "show hint" on, pop up the
// flag of the state that was tapped.
StatesByNameScreen {
    QuizChrome {}
}
