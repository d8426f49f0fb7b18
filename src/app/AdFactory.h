#pragma once

#include <QStringList>

namespace fs {

// Installs the build's advert provider as the default advert service: the local house-advert
// provider, or no adverts when built with FS_NO_ADS.
void installAdFactory();

// The views (files of the game's QML module) the build's provider shows on the main menu's first
// frame, for the start-up to read ahead.
QStringList firstFrameAdViews();

}  // namespace fs
