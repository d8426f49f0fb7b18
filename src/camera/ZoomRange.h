#pragma once

namespace fs {

// The zoom range of every map camera: MIN_ZOOM, and the MAX_ZOOM it starts with until the
// screen's first resize replaces it. Rules that follow the zoom (offsets, sizes) remap over
// this range.
inline constexpr double kMinZoom = 0.4;
inline constexpr double kMaxZoom = 6.2;

}  // namespace fs
