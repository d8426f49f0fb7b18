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
// Only the red channel is kept, as runs of one value along each row (the states are flat
// colours: a few runs a row instead of a byte a pixel).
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

    bool isNull() const { return m_size.isEmpty(); }
    QSize size() const { return m_size; }
    // Red value at the pixel that map point m falls on; -1 outside the accepted rectangle or the
    // image.
    int redAt(QPointF m) const;

private:
    QList<int> m_rowStart;   // each row's first run, and one past the last row's last
    QList<quint32> m_runX;   // where each run starts in its row (any width)
    QByteArray m_runValue;   // and its red value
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
