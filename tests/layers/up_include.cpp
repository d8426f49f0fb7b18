// Compiled as part of the map layer: the quiz layer lies above it, so this must not compile.
#include "quiz/QuizCore.h"
