/*
 * Reduces pictures and the map area to small grids of flags and answers questions about rectangles
 * from prefix sums. A PictureMask is built in one go from an image; CoverGrid::addOpaque then asks
 * it, cell by cell, whether the texels under a cell are opaque. Cells are marked first, finish()
 * turns them into sums, and covers() reads those sums, so covers() says false before finish().
 * Rounding to blocks and cells goes one way: a mask may report content or deny opacity too
 * readily, which costs drawing but hides nothing visible.
 */
#include "map/PictureMask.h"

#include <algorithm>
#include <cmath>

namespace fs {
namespace {

// Row 0 and column 0 must be zero, as they stand for the empty sums left of and above the grid.
// The cast lets a quint16 sum wrap, which blocks() relies on.
template <class T>
void prefixSums(std::vector<T>& sums, int w, int h)
{
    // In place: sums holds (w + 1) x (h + 1) with the cell values at [y + 1][x + 1].
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x) {
            const size_t i = size_t(y) * (w + 1) + x;
            // Left and above both hold the diagonal part, so it is taken off once. Cells 1 1 over
            // 0 1 give 1 + 1 + 2 - 1 = 3 in the last corner.
            sums[i] = T(sums[i] + sums[i - 1] + sums[i - (w + 1)] - sums[i - (w + 1) - 1]);
        }
}

}  // namespace

PictureMask::PictureMask(const QImage& image)
{
    if (image.isNull())
        return;
    // Both formats keep alpha in the same byte of a QRgb, so either can be read without
    // converting.
    const QImage img = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                           ? image
                           : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_w = img.width();
    m_h = img.height();
    // Rounded up, so a partial block at the right or bottom edge has an entry: a width of 10 gives
    // 3 blocks.
    m_bw = (m_w + kBlock - 1) / kBlock;
    m_bh = (m_h + kBlock - 1) / kBlock;
    const size_t n = size_t(m_bw + 1) * (m_bh + 1);
    m_content.assign(n, 0);
    m_opaque.assign(n, 0);
    std::vector<int> opaquePixels(size_t(m_bw) * m_bh, 0), any(size_t(m_bw) * m_bh, 0);
    const bool alpha = img.hasAlphaChannel();
    for (int y = 0; y < m_h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const size_t by = size_t(y / kBlock) * m_bw;
        for (int x = 0; x < m_w; ++x) {
            const int a = alpha ? qAlpha(row[x]) : 255;
            if (a)
                any[by + x / kBlock] = 1;
            if (a == 255)
                ++opaquePixels[by + x / kBlock];
        }
    }
    for (int by = 0; by < m_bh; ++by)
        for (int bx = 0; bx < m_bw; ++bx) {
            // An edge block has fewer pixels to fill. With a width of 10 the third block is 2
            // wide, so 2 * 4 = 8 opaque pixels make it opaque.
            const int pw = std::min(kBlock, m_w - bx * kBlock), ph = std::min(kBlock, m_h - by * kBlock);
            const size_t i = size_t(by + 1) * (m_bw + 1) + bx + 1;
            m_content[i] = any[size_t(by) * m_bw + bx];
            m_opaque[i] = opaquePixels[size_t(by) * m_bw + bx] == pw * ph ? 1 : 0;
        }
    prefixSums(m_content, m_bw, m_bh);
    prefixSums(m_opaque, m_bw, m_bh);
}

// Counts the set blocks in a rectangle whose four bounds are inclusive and must lie in the grid.
int PictureMask::blocks(const std::vector<quint16>& s, int bx0, int by0, int bx1, int by1) const
{
    const int w = m_bw + 1;
    // Bands of rows with fewer than 2^16 blocks each, whose sums modulo 2^16 are exact.
    const int rows = std::max(1, 65535 / (bx1 - bx0 + 1));
    int n = 0;
    for (int y0 = by0; y0 <= by1; y0 += rows) {
        const int y1 = std::min(by1, y0 + rows - 1);
        // The cast undoes any wrap of the stored sums: 100 - 65500 = -65400 becomes 136, the true
        // count.
        n += quint16(s[size_t(y1 + 1) * w + bx1 + 1] - s[size_t(y0) * w + bx1 + 1] - s[size_t(y1 + 1) * w + bx0] +
                     s[size_t(y0) * w + bx0]);
    }
    return n;
}

// Works in whole blocks, so a clear rectangle beside a pixel with alpha in the same block still
// gives true.
bool PictureMask::anyContent(const QRect& r) const
{
    if (isNull() || r.isEmpty())
        return false;
    const int x0 = std::clamp(r.left(), 0, m_w - 1), x1 = std::clamp(r.right(), 0, m_w - 1);
    const int y0 = std::clamp(r.top(), 0, m_h - 1), y1 = std::clamp(r.bottom(), 0, m_h - 1);
    return blocks(m_content, x0 / kBlock, y0 / kBlock, x1 / kBlock, y1 / kBlock) > 0;
}

// Needs each touched block to be wholly opaque: pixels 5 to 6 give true only when 4 to 7 are
// opaque too.
bool PictureMask::allOpaque(const QRect& r) const
{
    if (isNull() || r.isEmpty() || r.left() < 0 || r.top() < 0 || r.right() >= m_w || r.bottom() >= m_h)
        return false;
    const int bx0 = r.left() / kBlock, bx1 = r.right() / kBlock, by0 = r.top() / kBlock, by1 = r.bottom() / kBlock;
    return blocks(m_opaque, bx0, by0, bx1, by1) == (bx1 - bx0 + 1) * (by1 - by0 + 1);
}

CoverGrid::CoverGrid(const QRectF& area, qreal period) : m_area(area), m_period(period)
{
    m_w = std::max(0, int(std::ceil(area.width() / kCell)));
    m_h = std::max(0, int(std::ceil(area.height() / kCell)));
    m_cells.assign(size_t(m_w) * m_h, 0);
}

void CoverGrid::addOpaque(const PictureMask& mask, const QRectF& target)
{
    if (mask.isNull() || target.isEmpty() || m_cells.empty())
        return;
    // Texels per map unit, for turning cell edges into texel positions.
    const qreal sx = mask.size().width() / target.width(), sy = mask.size().height() / target.height();
    const int cx0 = std::max(0, int(std::floor((target.left() - m_area.left()) / kCell)));
    const int cx1 = std::min(m_w - 1, int(std::floor((target.right() - m_area.left()) / kCell)));
    const int cy0 = std::max(0, int(std::floor((target.top() - m_area.top()) / kCell)));
    const int cy1 = std::min(m_h - 1, int(std::floor((target.bottom() - m_area.top()) / kCell)));
    for (int cy = cy0; cy <= cy1; ++cy) {
        const qreal my0 = m_area.top() + cy * kCell;
        // A sample at texel position t reads texels floor(t - 0.5) and the next: one texel of
        // margin on each side holds every texel a sample in the cell may read.
        const int ty0 = int(std::floor((my0 - target.top()) * sy)) - 1;
        // One past the last texel, hence the - 1 in the QRect below. At scale 1 with the target at
        // 0, the cell from 8 to 16 needs texels 7 to 16. A cell on the picture's border reaches
        // texel -1 and so stays unmarked.
        const int ty1 = int(std::ceil((my0 + kCell - target.top()) * sy)) + 1;
        for (int cx = cx0; cx <= cx1; ++cx) {
            unsigned char& cell = m_cells[size_t(cy) * m_w + cx];
            if (cell)
                continue;
            const qreal mx0 = m_area.left() + cx * kCell;
            const int tx0 = int(std::floor((mx0 - target.left()) * sx)) - 1;
            const int tx1 = int(std::ceil((mx0 + kCell - target.left()) * sx)) + 1;
            if (mask.allOpaque(QRect(QPoint(tx0, ty0), QPoint(tx1 - 1, ty1 - 1)))) {
                cell = 1;
                m_any = true;
            }
        }
    }
}

// Joins the marks of two unfinished grids; another grid that has no marks or a different number of
// cells is ignored.
void CoverGrid::addCover(const CoverGrid& other)
{
    if (other.m_cells.size() != m_cells.size() || !other.m_any)
        return;
    for (size_t i = 0; i < m_cells.size(); ++i)
        m_cells[i] |= other.m_cells[i];
    m_any = true;
}

void CoverGrid::finish()
{
    if (m_cells.size() != size_t(m_w) * m_h)
        return;  // finished already
    // The map's land fills a small part of a period of open sea: only its box gets sums.
    int x0 = m_w, y0 = m_h, x1 = -1, y1 = -1;
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x)
            if (m_cells[size_t(y) * m_w + x]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // With no cell marked the box is empty and the sums are a single zero.
    m_box = x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
    const int w = m_box.width(), h = m_box.height();
    m_sums.assign(size_t(w + 1) * (h + 1), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m_sums[size_t(y + 1) * (w + 1) + x + 1] = m_cells[size_t(y + y0) * m_w + x + x0];
    prefixSums(m_sums, w, h);
    // Empty cells are what tells a later finish() or addOpaque() that the grid is closed.
    m_cells = {};
}

bool CoverGrid::covers(const QRectF& r) const
{
    if (!m_any || m_sums.empty() || r.isEmpty())
        return false;
    // Moves the rectangle into the period the grid covers: with the area at 0 and a period of
    // 1000, a left edge of 2300 gives k = 2 and becomes 300. One that then crosses the area's
    // right edge counts as not covered.
    const qreal k = std::floor((r.left() - m_area.left()) / m_period);
    const QRectF f = r.translated(-k * m_period, 0);
    if (f.left() < m_area.left() || f.top() < m_area.top() || f.right() > m_area.right() ||
        f.bottom() > m_area.bottom())
        return false;
    const int cx0 = int((f.left() - m_area.left()) / kCell), cx1 = std::min(m_w - 1, int((f.right() - m_area.left()) / kCell));
    const int cy0 = int((f.top() - m_area.top()) / kCell), cy1 = std::min(m_h - 1, int((f.bottom() - m_area.top()) / kCell));
    // A cell outside the box hides nothing.
    if (!m_box.contains(QRect(QPoint(cx0, cy0), QPoint(cx1, cy1))))
        return false;
    const int bx0 = cx0 - m_box.left(), bx1 = cx1 - m_box.left(), by0 = cy0 - m_box.top(), by1 = cy1 - m_box.top();
    const int w = m_box.width() + 1;
    const int n = m_sums[size_t(by1 + 1) * w + bx1 + 1] - m_sums[size_t(by0) * w + bx1 + 1] -
                  m_sums[size_t(by1 + 1) * w + bx0] + m_sums[size_t(by0) * w + bx0];
    return n == (bx1 - bx0 + 1) * (by1 - by0 + 1);
}

}  // namespace fs
