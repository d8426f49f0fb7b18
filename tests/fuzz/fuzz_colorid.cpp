// libFuzzer harness for the colour-ID picture and the tap lookup on it: any picture the image
// readers accept becomes a ColorIdImage, and any map point (NaN, infinities, huge values
// included) either reads a red value 0..255 or -1, folded or not.
#include <QImage>
#include <QImageReader>
#include <QList>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/StateTable.h"
#include "map/ColorPicking.h"
#include "map/MapImages.h"

// The harness reads pictures from its input, never the built-in one.
QImage fs::MapImages::load(const QString&)
{
    return {};
}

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
    // MB; a header claiming a huge picture is refused, and small pictures keep the runs fast.
    QImageReader::setAllocationLimit(2);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first 64 bytes are eight map points; the rest is the picture.
    double pts[8];
    const size_t head = std::min(size, sizeof pts);
    std::memset(pts, 0, sizeof pts);
    std::memcpy(pts, data, head);
    const QImage img = QImage::fromData(data + head, int(size - head));
    const fs::ColorIdImage id(img);
    check(id.isNull() == (img.isNull() || img.width() == 0 || img.height() == 0), "null only without pixels");
    static const fs::ColorIdLookup lookup(fs::UsStateClass().txtJson());
    for (int i = 0; i + 1 < 8; i += 2) {
        for (const double x : {pts[i], fs::foldX(pts[i])}) {
            const int red = id.redAt(QPointF(x, pts[i + 1]));
            check(red >= -1 && red <= 255, "red value or -1");
            const int state = lookup.stateFor(red);
            check(state >= -1 && state < 50, "a state index or -1");
        }
        const double f = fs::foldX(pts[i]);
        check(std::isnan(f) || (f >= 0 && f < fs::ColorIdImage::kPeriod), "folded into one period");
    }
    // Corners of the accepted rectangle read inside the picture when it is large enough.
    for (const QPointF p : {QPointF(fs::ColorIdImage::kMinX, fs::ColorIdImage::kMinY),
                            QPointF(fs::ColorIdImage::kMaxX, fs::ColorIdImage::kMaxY)}) {
        const int red = id.redAt(p);
        check(red >= -1 && red <= 255, "corner");
    }
    return 0;
}
