#pragma once
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QtGlobal>
#include <vector>

namespace fs {

// Where a picture has any alpha and where it is wholly opaque, by blocks of a few pixels, with
// sums over block rectangles so either question about a rectangle costs four reads. The
// software map drawing uses it to leave out what a picture can't change on screen.
class PictureMask
{
public:
    static constexpr int kBlock = 4;

    PictureMask() = default;
    explicit PictureMask(const QImage& image);  // any format; alpha is what counts

    bool operator==(const PictureMask&) const = default;
    bool isNull() const { return m_w == 0; }
    QSize size() const { return {m_w, m_h}; }
    // Some pixel of the rectangle has alpha; outside the picture counts as its nearest edge
    // pixels, as smooth sampling reads them.
    bool anyContent(const QRect& pixels) const;
    // Every pixel of the rectangle is opaque; false when it reaches outside the picture.
    bool allOpaque(const QRect& pixels) const;

private:
    int blocks(const std::vector<quint16>& sums, int bx0, int by0, int bx1, int by1) const;

    int m_w = 0, m_h = 0, m_bw = 0, m_bh = 0;
    // Prefix sums, (m_bw + 1) x (m_bh + 1), modulo 2^16: half the size of whole ones, and exact
    // for any rectangle of fewer blocks (larger ones are summed in bands).
    std::vector<quint16> m_content, m_opaque;
};

// Map units that opaque pictures hide, on a grid of small cells over one period of the
// repeating map: a cell counts only when every smooth sample taken anywhere in it reads opaque
// pixels of one picture, so nothing drawn beneath it there can show.
class CoverGrid
{
public:
    static constexpr qreal kCell = 8;

    CoverGrid(const QRectF& area, qreal period);

    // An opaque picture (drawn untinted or with an opaque tint, at full opacity) stretched over
    // target, in map units.
    void addOpaque(const PictureMask& mask, const QRectF& target);
    void addCover(const CoverGrid& other);  // same area and period
    // Before covers(). A finished grid takes nothing more: its cells go (covers are kept and
    // shared across map screens), the sums over the box of the cells that hide answer.
    void finish();

    // Every point of r (map units, any period copy) is hidden.
    bool covers(const QRectF& r) const;
    bool isEmpty() const { return !m_any; }
    QRectF area() const { return m_area; }

private:
    QRectF m_area;
    qreal m_period;
    int m_w = 0, m_h = 0;
    std::vector<unsigned char> m_cells;
    QRect m_box;  // finished: the cells that hide lie in it, its sums are kept
    std::vector<int> m_sums;
    bool m_any = false;
};

}  // namespace fs
