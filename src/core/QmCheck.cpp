#include "core/QmCheck.h"

#include <QtEndian>
#include <cstring>

namespace fs {
namespace {

// The .qm layout as Qt writes and reads it.
constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
enum Block : quint8 { Contexts = 0x2f, Hashes = 0x42, Messages = 0x69, Dependencies = 0x96 };
enum Field : quint8 {
    End = 1, Translation = 3, Obsolete1 = 5, SourceText = 6, Context = 7, Comment = 8,
};

struct Span
{
    const uchar* data = nullptr;
    quint32 size = 0;
};

quint32 read32(const uchar* p)
{
    return qFromBigEndian<quint32>(p);
}

// One message record from offset at: every field Qt's lookup reads lies inside the block.
// Qt stops at the end marker or at a field it does not know.
bool soundMessage(Span m, quint32 at)
{
    if (at >= m.size)
        return false;  // Qt would read nothing there, but no good file points outside
    quint64 p = at;
    for (;;) {
        if (p >= m.size)
            return true;  // Qt reads no tag past the end and gives up there
        const quint8 tag = m.data[p++];
        switch (tag) {
        case End:
            return true;
        case Obsolete1:
            if (p + 4 > m.size)
                return false;
            p += 4;
            break;
        case Translation:
        case SourceText:
        case Context:
        case Comment: {
            if (p + 4 > m.size)
                return false;
            const quint32 len = read32(m.data + p);
            p += 4;
            // An odd translation length (lrelease writes ~0 for "none") ends Qt's reading of the
            // record; the comment's first byte is read even when it is empty.
            if (tag == Translation && (len & 1))
                return true;
            if (p + len > m.size || (tag == Comment && p + qMax<quint32>(len, 1) > m.size))
                return false;
            p += len;
            break;
        }
        default:
            return true;  // Qt gives up on the record here
        }
    }
}

bool soundContexts(Span c)
{
    if (c.size < 2)
        return false;
    const quint32 buckets = qFromBigEndian<quint16>(c.data);
    if (buckets == 0 || 2 + 2 * quint64(buckets) > c.size)
        return false;  // Qt divides by the bucket count
    for (quint32 b = 0; b < buckets; ++b) {
        const quint32 off = qFromBigEndian<quint16>(c.data + 2 + 2 * b);
        if (off == 0)
            continue;
        // A chain of length-prefixed names ending in a zero length.
        quint64 p = 2 + 2 * quint64(buckets) + 2 * quint64(off);
        for (;;) {
            if (p >= c.size)
                return false;
            const quint8 len = c.data[p++];
            if (len == 0)
                break;
            if (p + len > c.size)
                return false;
            p += len;
        }
    }
    return true;
}

}  // namespace

bool isSoundQm(QByteArrayView qm)
{
    const auto* data = reinterpret_cast<const uchar*>(qm.data());
    const quint64 size = quint64(qm.size());
    if (size < sizeof kMagic || std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return false;
    Span contexts, hashes, messages;
    // The block walk of Qt's loader.
    for (quint64 p = sizeof kMagic; p + 5 <= size;) {
        const quint8 tag = data[p];
        const quint32 len = read32(data + p + 1);
        p += 5;
        if (!tag || !len)
            break;
        if (len > size - p)
            return false;
        const Span s{data + p, len};
        if (tag == Contexts)
            contexts = s;
        else if (tag == Hashes)
            hashes = s;
        else if (tag == Messages)
            messages = s;
        else if (tag == Dependencies)
            return false;
        p += len;
    }
    if (!hashes.data)
        return !messages.data;  // nothing to look up (Qt's empty files are just the magic)
    if (!messages.data || hashes.size % 8 != 0)
        return false;
    if (contexts.data && !soundContexts(contexts))
        return false;
    for (quint32 i = 0; i < hashes.size; i += 8)
        if (!soundMessage(messages, read32(hashes.data + i + 4)))
            return false;
    return true;
}

}  // namespace fs
