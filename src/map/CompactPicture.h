#pragma once
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

namespace fs {

// A premultiplied ARGB32 picture kept small while nothing draws it: square blocks, each either
// one colour (the open sea, the inside of the land), grey with alpha (two bytes a pixel: the map
// pictures are white or grey with shading) or whole pixels. image() gives back every pixel as it
// was. The map pictures take about a seventh of their size this way.
class CompactPicture
{
public:
    static constexpr int kBlock = 16;

    CompactPicture() = default;
    explicit CompactPicture(const QImage& image);  // converted to premultiplied ARGB32 first

    bool isNull() const { return m_size.isEmpty(); }
    QSize size() const { return m_size; }
    // The picture, premultiplied ARGB32, the same to the bit as the one it was made from.
    QImage image() const;
    // Bytes held (the benchmarks and the tests).
    qsizetype byteCount() const { return m_blocks.size() * qsizetype(sizeof(Block)) + m_data.size(); }

private:
    enum class Kind : quint8 { Solid, Grey, Full };
    struct Block
    {
        Kind kind;
        quint32 value;  // Solid: the pixel; else where its bytes start in m_data
    };
    QSize m_size;
    int m_bw = 0;
    QList<Block> m_blocks;  // row by row
    QByteArray m_data;
};

}  // namespace fs
