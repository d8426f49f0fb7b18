#pragma once

namespace fs {

// Installs the build's advert provider as the default advert service: the local house-advert
// provider, or no adverts when built with FS_NO_ADS.
void installAdFactory();

}  // namespace fs
