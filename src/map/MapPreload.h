#pragma once

#include <memory>

#include "map/CoverCache.h"

class QThreadPool;

namespace fs {
struct StyleSettings;
}

namespace fs::MapPreload {

// Starts decoding every map picture (mapart::kAllPictures, the colour-ID image included) on
// worker threads and returns at once; the software drawing's masks of their cut-outs follow,
// and the covers of a map screen's opening in the map style set when the decodes start. What
// stays of the pictures then is their compact form (see MapImages). Call on the main thread;
// before the application object exists, the decode starts as soon as its event loop runs, or
// after the first frame of a window shown by then. When all are decoded, the first GPU-drawn window that is shown also uploads
// them (one invisible frame), so a map screen opened later finds its textures ready. Calling it
// again does nothing.
void start();

// The cover inputs of a map screen's map as it opens in the style s, over the shared masks (made
// here if not yet): what the preload works the covers out from, so the first map finds them.
CoverInputs openingCoverInputs(const StyleSettings& s);

// When the game draws in software: starts making the pictures a map screen draws from (the
// whole pictures and the states' cut-outs, from their compact forms) on the decode threads, and
// returns what holds them as they are made, for the screen to keep while it shows. A map
// screen that starts it as it builds finds them made, or being made, at its first frame.
// Null on a GPU-drawn game (its windows hold the textures).
std::shared_ptr<const void> prepareOpening();

// The decodes' own pool (tests shrink it to prove nothing waits on its threads).
QThreadPool* pool();

// Whether the decodes have been handed to the pool (tests).
bool decodesStarted();

}  // namespace fs::MapPreload
