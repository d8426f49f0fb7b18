#include "map/ColorPicking.h"

#include <algorithm>
#include <cmath>

#include "data/MapArt.h"
#include "data/StateTable.h"

namespace fs {

ColorIdImage::ColorIdImage(const QImage& image)
{
    if (image.isNull())
        return;
    // Not premultiplied: alpha is not read and must not scale the red value.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return;
    m_size = img.size();
    m_rowStart.reserve(m_size.height() + 1);
    for (int y = 0; y < m_size.height(); ++y) {
        m_rowStart << int(m_runX.size());
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < m_size.width(); ++x)
            if (x == 0 || qRed(row[x]) != qRed(row[x - 1])) {
                m_runX << quint32(x);
                m_runValue.append(char(qRed(row[x])));
            }
    }
    m_rowStart << int(m_runX.size());
    m_runX.squeeze();
    m_runValue.squeeze();
}

ColorIdImage ColorIdImage::builtIn()
{
    // The start-up preload may already be building it on a worker thread (a thread-safe static).
    // Decoded here and not kept: only the red channel taken from it is read.
    static const ColorIdImage img{QImage(QString::fromLatin1(mapart::kColorIdPath))};
    return img;
}

int ColorIdImage::redAt(QPointF m) const
{
    const double x = m.x(), y = m.y();
    // Written so that NaN fails every test.
    if (!(x >= kMinX && x <= kMaxX && y >= kMinY && y <= kMaxY))
        return -1;
    const int col = int(x * mapart::kColorIdPixW / mapart::kColorIdMapW);
    const int row = int(y * mapart::kColorIdPixH / mapart::kColorIdMapH);
    if (col >= m_size.width() || row >= m_size.height())
        return -1;
    // The last run of the row that starts at or before col.
    const auto first = m_runX.cbegin() + m_rowStart[row], last = m_runX.cbegin() + m_rowStart[row + 1];
    const auto run = std::upper_bound(first, last, quint32(col)) - 1;
    return uchar(m_runValue[run - m_runX.cbegin()]);
}

double foldX(double x)
{
    double r = std::fmod(x, ColorIdImage::kPeriod);
    if (r < 0)
        r += ColorIdImage::kPeriod;
    // fmod of a tiny negative number plus the period can round up to the period itself.
    return r >= ColorIdImage::kPeriod ? 0.0 : r;
}

ColorIdLookup::ColorIdLookup(const QList<StateRecord>& table)
{
    m_index.fill(-1);
    for (int i = int(table.size()) - 1; i >= 0; --i) {
        const int id = table[i].colID;
        if (id >= 0 && id < 256)
            m_index[id] = short(i);  // walking backwards leaves the first match in table order
    }
}

}  // namespace fs
