import FiftyStates
import FiftyStates.Quiz

// The exclusion quiz: a state is named, the player taps it, and it drops out of the map.
ExclusionScreen {
    QuizChrome {}
}
