#pragma once
// Where the map pictures are and which part of the map drawing each one covers (map units).

#include <QRectF>
#include <QString>

namespace fs::mapart {

// One picture per state at the texture offset its "vertUV" pairs give, 1 pixel per map unit.
inline constexpr const char kTexturePath[] = ":/assets/map/mapTexture.png";
inline constexpr int kTextureWidth = 2048;
inline constexpr int kTextureHeight = 1256;

// Red channel = the state's "colID"; 50 or more elsewhere. Pixel (0,0) is map (0,0) and
// map (kColorIdMapW, kColorIdMapH) is pixel (kColorIdPixW, kColorIdPixH).
inline constexpr const char kColorIdPath[] = ":/assets/map/colorID8b.png";
inline constexpr double kColorIdMapW = 2867, kColorIdMapH = 2382;
inline constexpr double kColorIdPixW = 1912, kColorIdPixH = 1589;

// The land around the states (white on transparent, drawn tinted), stretched over kBackMapRect.
// Its outer 300 units fade out into the outer picture beneath it.
inline constexpr const char kBackMapPath[] = ":/assets/map/backMap.png";
inline constexpr QRectF kBackMapRect{0, 300, 3200, 2400};

// A soft shadow of the states' land (white with alpha, drawn tinted) over the backdrop.
inline constexpr const char kShadowPath[] = ":/assets/map/shadow.png";
inline constexpr QRectF kShadowRect{0, 300, 3200, 2400};

// Coarse pictures of the whole world's land and its shadow beneath the detailed ones, so land
// continues as far as any view reaches. kOuterRect is one period of the repeating map from pole
// to pole: its copies tile side by side, meeting in open sea. They are left transparent where
// the detailed pictures cover everything.
inline constexpr const char kBackMapOuterPath[] = ":/assets/map/backMapOuter.png";
inline constexpr const char kShadowOuterPath[] = ":/assets/map/shadowOuter.png";
inline constexpr QRectF kOuterRect{-2000, -100, 6800, 5900};

// Every map picture, as the start-up preload decodes them.
inline constexpr const char* kAllPictures[] = {kTexturePath, kBackMapPath, kBackMapOuterPath, kShadowPath,
                                               kShadowOuterPath, kColorIdPath};

// Which colour of the map style a picture is drawn in (None: not drawn, or untinted).
enum class PictureRole { States, BackMap, Shadow, None };
inline PictureRole roleOf(const QString& path)
{
    if (path == QLatin1String(kTexturePath))
        return PictureRole::States;
    if (path == QLatin1String(kBackMapPath) || path == QLatin1String(kBackMapOuterPath))
        return PictureRole::BackMap;
    if (path == QLatin1String(kShadowPath) || path == QLatin1String(kShadowOuterPath))
        return PictureRole::Shadow;
    return PictureRole::None;
}

} // namespace fs::mapart
