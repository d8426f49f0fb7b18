/*
 * Checks an address and passes it to the replaceable sink if one is set, else to the desktop
 * services.
 */
#include "core/UrlOpener.h"

#include <QDesktopServices>

namespace fs {
namespace {
UrlOpener::Sink& sink()
{
    static UrlOpener::Sink s;
    return s;
}
}  // namespace

bool UrlOpener::isOpenable(const QUrl& url)
{
    return url.isValid() && !url.isRelative() && url.scheme() == QLatin1String("https")
        && !url.host().isEmpty() && url.userInfo().isEmpty();
}

bool UrlOpener::open(const QUrl& url)
{
    if (!isOpenable(url))
        return false;
    if (sink())
        sink()(url);
    else
        QDesktopServices::openUrl(url);
    // The platform's own result is dropped, so true means handed over, not opened.
    return true;
}

void UrlOpener::setSinkForTest(Sink s)
{
    sink() = std::move(s);
}

}  // namespace fs
