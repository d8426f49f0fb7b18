// libFuzzer harness for the answer of the encyclopedia host (the entity API's JSON): any body
// is read without a crash, and what may be opened from it is only ever an absolute https
// address with a host and no user part, whatever the body says.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/UrlOpener.h"
#include "explore/ArticleLookup.h"

namespace {
void check(bool ok, const char* what)
{
    if (!ok) {
        fprintf(stderr, "property failed: %s\n", what);
        abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fs::UrlOpener::setSinkForTest([](const QUrl& u) {
        check(u.scheme() == QLatin1String("https") && !u.host().isEmpty() && u.userInfo().isEmpty(),
              "only absolute https reaches the platform");
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const char* site : {"enwiki", "dewiki"}) {
        const fs::ArticleAnswer a = fs::articleUrlFromAnswer(body, QStringLiteral("Q1384"), QString::fromLatin1(site));
        check(a.valid || (!a.warnings && a.url.isEmpty()), "nothing read from a body that is not an object");
        fs::UrlOpener::open(a.url);
    }
    return 0;
}
