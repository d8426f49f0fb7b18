#pragma once

#include <optional>

namespace fs {

// The program's options, read before the window (and before anything that needs a display):
// --help and --version print and give 0; an unknown option or a stray argument prints one line
// on stderr and gives 2. Nothing when the game should start. Qt's own window-system options
// (-platform, -display, ...) pass through to the application object.
std::optional<int> readCommandLine(int argc, char* argv[]);

}  // namespace fs
