import FiftyStates
import FiftyStates.Quiz

// The capital quiz: a capital is asked, the player taps its state; the capital of the state found
// last is marked on the map.
CapitalScreen {
    QuizChrome {}
}
