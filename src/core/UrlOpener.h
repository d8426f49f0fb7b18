#pragma once
#include <QUrl>
#include <functional>

namespace fs {

// Opening an address in the device's browser or store. Only absolute https addresses leave
// the game: whatever an outside answer or a table holds, nothing else reaches the platform.
// Tests replace the platform call to record what would be opened.
class UrlOpener
{
public:
    using Sink = std::function<void(const QUrl&)>;

    // True when the address was handed to the platform (or to the test's sink).
    static bool open(const QUrl& url);
    static bool isOpenable(const QUrl& url);
    // An empty sink restores QDesktopServices.
    static void setSinkForTest(Sink sink);
};

}  // namespace fs
