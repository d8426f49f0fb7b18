/*
 * Picks the advert service at compile time, with the list of views to read ahead switched by the
 * same FS_NO_ADS flag.
 */
#include "app/AdFactory.h"

#include "ads/AdService.h"
#include "ads/LocalAdProvider.h"

namespace fs {

void installAdFactory()
{
    AdService::setDefaultFactory([](QObject* parent) -> AdService* {
#ifdef FS_NO_ADS
        return new AdService(parent);
#else
        return new LocalAdProvider(parent);
#endif
    });
}

QStringList firstFrameAdViews()
{
#ifdef FS_NO_ADS
    return {};
#else
    return {QString::fromLatin1(LocalAdProvider::kBannerView)};
#endif
}

}  // namespace fs
