#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>
#include <array>

namespace fs {

struct StateRecord;

// The colour-ID image: the map with every state painted flat, red = the state's colour ID.
// Only the red channel is kept, as one byte per pixel, ready for single-pixel reads.
class ColorIdImage
{
public:
    // Accepted taps, map units (inclusive).
    static constexpr double kMinX = 1, kMaxX = 2880, kMinY = 1, kMaxY = 2390;
    static constexpr double kPeriod = 6800;

    ColorIdImage() = default;
    explicit ColorIdImage(const QImage& image);
    // The built-in asset, decoded once per process.
    static ColorIdImage builtIn();

    bool isNull() const { return m_red.isEmpty(); }
    QSize size() const { return m_size; }
    // Red value at the pixel that map point m falls on; -1 outside the accepted rectangle or the
    // image.
    int redAt(QPointF m) const;

private:
    QByteArray m_red;
    QSize m_size;
};

// x folded into one period of the repeating map: [0, 6800), also for negative x.
double foldX(double x);

// Red value -> index of the first state in table order with that "colID", or -1.
class ColorIdLookup
{
public:
    ColorIdLookup() { m_index.fill(-1); }
    explicit ColorIdLookup(const QList<StateRecord>& table);
    int stateFor(int red) const { return red >= 0 && red < 256 ? m_index[red] : -1; }

private:
    std::array<short, 256> m_index;
};

}  // namespace fs
