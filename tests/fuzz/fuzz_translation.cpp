// libFuzzer harness for translation files (.qm; the game reads one per text family and
// language, and Qt's own). Qt's translator trusts the offsets inside a file it has loaded, so
// the game hands it only files that isSoundQm accepts. Property: for any accepted bytes, Qt's
// lookups stay inside them. Qt is the system's, uninstrumented, so ASan cannot see its reads:
// the bytes are placed to end right at an inaccessible page, and any read past them faults.
// The check carries coverage.
#include <QByteArray>
#include <QCoreApplication>
#include <QTranslator>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

#include "core/QmCheck.h"

namespace {
const char* const kLookups[][2] = {
    {"states", "Ohio"}, {"states", "New York"}, {"cities", "Chicago"}, {"menu", "states by name"},
    {"menu", "settings"}, {"quiz", "Time"}, {"", ""}, {"QObject", "x"},
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    if (!fs::isSoundQm(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    static const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t span = (size + page - 1) / page * page;
    auto* map = static_cast<uchar*>(mmap(nullptr, span + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (map == MAP_FAILED)
        return 0;
    mprotect(map + span, page, PROT_NONE);
    uchar* own = map + span - size;
    std::memcpy(own, data, size);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(own), qsizetype(size));
    struct Unmap { uchar* p; size_t n; ~Unmap() { munmap(p, n); } } unmap{map, span + page};
    // The translator reads in place: the bytes outlive it.
    QTranslator t;
    if (!t.load(own, int(size)))
        return 0;
    (void)t.language();
    (void)t.isEmpty();
    for (const auto& k : kLookups) {
        (void)t.translate(k[0], k[1]);
        (void)t.translate(k[0], k[1], "disambiguation", 2);
    }
    // Keys from the bytes themselves, so mutations reach the hash buckets and the comparisons.
    for (qsizetype at = 0; at + 8 <= bytes.size() && at < 256; at += 8)
        (void)t.translate(bytes.mid(at, 4).constData(), bytes.mid(at + 4, 4).constData(), nullptr, int(data[at]) - 1);
    return 0;
}
