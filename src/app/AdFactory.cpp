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

}  // namespace fs
