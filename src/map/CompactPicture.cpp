/*
 * Splits a picture into square blocks, stores each in a form that loses nothing, and rebuilds the
 * picture on request. The constructor appends the pixel bytes of blocks that are not one colour to
 * a shared buffer, and image() finds them again by each block's offset. No byte counts are stored,
 * so both loops must agree on block order, edge clipping and bytes per pixel.
 */
#include "map/CompactPicture.h"

#include <algorithm>
#include <cstring>

namespace fs {

CompactPicture::CompactPicture(const QImage& image)
{
    // A null image leaves the size empty, so isNull() holds and image() returns a null picture.
    if (image.isNull())
        return;
    const QImage img = image.format() == QImage::Format_ARGB32_Premultiplied
                           ? image
                           : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_size = img.size();
    // Rounded up so a partial block covers the edge: 40 pixels wide gives 3 blocks, the last 8
    // pixels wide.
    m_bw = (m_size.width() + kBlock - 1) / kBlock;
    const int bh = (m_size.height() + kBlock - 1) / kBlock;
    m_blocks.reserve(qsizetype(m_bw) * bh);
    for (int by = 0; by < bh; ++by) {
        const int y0 = by * kBlock, y1 = std::min(m_size.height(), y0 + kBlock);
        for (int bx = 0; bx < m_bw; ++bx) {
            const int x0 = bx * kBlock, x1 = std::min(m_size.width(), x0 + kBlock);
            const QRgb first = reinterpret_cast<const QRgb*>(img.constScanLine(y0))[x0];
            bool solid = true, grey = true;
            for (int y = y0; y < y1; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = x0; x < x1; ++x) {
                    const QRgb p = row[x];
                    solid = solid && p == first;
                    grey = grey && qRed(p) == qGreen(p) && qRed(p) == qBlue(p);
                }
            }
            // Tested before grey, since a block of one grey is both, and Solid adds nothing to
            // m_data.
            if (solid) {
                m_blocks << Block{Kind::Solid, first};
                continue;
            }
            // The offset is read before the block's bytes are appended, so it points at the first
            // of them.
            m_blocks << Block{grey ? Kind::Grey : Kind::Full, quint32(m_data.size())};
            for (int y = y0; y < y1; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                if (grey) {
                    for (int x = x0; x < x1; ++x) {
                        // Red, green and blue are equal here, so one of them and alpha suffice;
                        // image() reads the pair in this order.
                        m_data.append(char(qBlue(row[x])));
                        m_data.append(char(qAlpha(row[x])));
                    }
                } else {
                    m_data.append(reinterpret_cast<const char*>(row + x0), qsizetype(x1 - x0) * 4);
                }
            }
        }
    }
    m_data.squeeze();
}

QImage CompactPicture::image() const
{
    if (isNull())
        return {};
    QImage img(m_size, QImage::Format_ARGB32_Premultiplied);
    if (img.isNull())
        return {};
    const int bh = (m_size.height() + kBlock - 1) / kBlock;
    const auto* data = reinterpret_cast<const uchar*>(m_data.constData());
    for (int by = 0; by < bh; ++by) {
        const int y0 = by * kBlock, y1 = std::min(m_size.height(), y0 + kBlock);
        for (int bx = 0; bx < m_bw; ++bx) {
            const Block& b = m_blocks[qsizetype(by) * m_bw + bx];
            const int x0 = bx * kBlock, n = std::min(m_size.width(), x0 + kBlock) - x0;
            const uchar* in = data + b.value;
            // The read pointer is not reset per row: a block's rows lie end to end, clipped ones
            // without padding.
            for (int y = y0; y < y1; ++y) {
                QRgb* out = reinterpret_cast<QRgb*>(img.scanLine(y)) + x0;
                switch (b.kind) {
                case Kind::Solid:
                    std::fill_n(out, n, QRgb(b.value));
                    break;
                case Kind::Grey:
                    for (int x = 0; x < n; ++x, in += 2)
                        out[x] = QRgb(in[1]) << 24 | QRgb(in[0]) << 16 | QRgb(in[0]) << 8 | in[0];
                    break;
                case Kind::Full:
                    std::memcpy(out, in, size_t(n) * 4);
                    in += size_t(n) * 4;
                    break;
                }
            }
        }
    }
    return img;
}

}  // namespace fs
