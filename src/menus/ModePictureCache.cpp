/*
 * Keeps decoded pictures in one binary file: a header that says what they were made for, then each
 * picture's key, source hash, sizes, format, colour profile and raw pixels. write() and read()
 * must stream the same fields in the same order. Reading is all or nothing: a single mismatch
 * gives no pictures, so a caller never gets a partial set.
 */
#include "menus/ModePictureCache.h"

#include <QColorSpace>
#include <QDataStream>
#include <QFileInfo>
#include <QFile>
#include <QHashFunctions>
#include <QStandardPaths>
#include <cstring>

#include "core/OwnFile.h"

namespace fs::menus {
namespace {

constexpr quint32 kMagic = 0x46534d50;  // "FSMP"
constexpr quint32 kVersion = 1;
constexpr qsizetype kMaxFile = 64 * 1024 * 1024;
// At 4 bytes a pixel, a picture of 4096 by 4096 is 64 MiB, as much as kMaxFile allows the whole
// file.
constexpr int kMaxSide = 4096;

// Only the 32-bit formats a picture file decodes to: no colour table to keep.
bool storable(QImage::Format f)
{
    return f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied || f == QImage::Format_RGB32;
}

}  // namespace

QString ModePictureCache::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/modePictures.bin");
}

// The seed is fixed at 0 because the hash is compared with one stored by an earlier run.
quint64 ModePictureCache::sourceHash(const QByteArray& file)
{
    return qHashBits(file.constData(), size_t(file.size()), 0);
}

std::optional<QList<CachedPicture>> ModePictureCache::read(int side, const QList<CachedPicture>& wanted)
{
    const ownfile::ReadResult file = ownfile::read(QFile::encodeName(path()), kMaxFile);
    if (file.status != ownfile::ReadStatus::Ok)
        return std::nullopt;
    QDataStream in(file.bytes);
    // Pins how QString, QSize and the rest are encoded; write() sets the same version.
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, count = 0;
    QString qt;
    qint32 storedSide = 0;
    in >> magic >> version >> qt >> storedSide >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || qt != QLatin1String(qVersion())
        || storedSide != side || count != quint32(wanted.size()))
        return std::nullopt;
    QList<CachedPicture> out;
    // Pictures are matched by position, so the same keys stored in another order are refused.
    for (const CachedPicture& w : wanted) {
        CachedPicture p;
        qint32 width = 0, height = 0, format = 0, bytesPerLine = 0;
        QByteArray icc, bits;
        in >> p.key >> p.sourceHash >> p.original >> width >> height >> format >> bytesPerLine >> icc >> bits;
        if (in.status() != QDataStream::Ok || p.key != w.key || p.sourceHash != w.sourceHash)
            return std::nullopt;
        // Checked before the QImage is made, so damaged numbers can't ask for a huge allocation.
        if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide || !storable(QImage::Format(format)))
            return std::nullopt;
        p.image = QImage(width, height, QImage::Format(format));
        // The copy below takes the pixels as one block, so row length and total must agree: 360 by
        // 360 needs 1440 bytes a row and 518400 in all.
        if (p.image.isNull() || p.image.bytesPerLine() != bytesPerLine || p.image.sizeInBytes() != bits.size())
            return std::nullopt;
        std::memcpy(p.image.bits(), bits.constData(), size_t(bits.size()));
        if (!icc.isEmpty())
            p.image.setColorSpace(QColorSpace::fromIccProfile(icc));
        out.append(std::move(p));
    }
    // Bytes left over mean the file is not what write() made.
    if (!in.atEnd())
        return std::nullopt;
    return out;
}

// Everything is gathered in memory first, so a null picture or another format returns false with
// the old file untouched.
bool ModePictureCache::write(int side, const QList<CachedPicture>& pictures)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << QString::fromLatin1(qVersion()) << qint32(side) << quint32(pictures.size());
    for (const CachedPicture& p : pictures) {
        const QImage& img = p.image;
        if (img.isNull() || !storable(img.format()))
            return false;
        // fromRawData wraps the pixels without copying them; they need to live only until they are
        // streamed here.
        out << p.key << p.sourceHash << p.original << qint32(img.width()) << qint32(img.height()) << qint32(img.format())
            << qint32(img.bytesPerLine()) << (img.colorSpace().isValid() ? img.colorSpace().iccProfile() : QByteArray())
            << QByteArray::fromRawData(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
    }
    const QString folder = QFileInfo(path()).absolutePath();
    // The folder has to exist before the file is replaced; an empty result from replace() counts
    // as success.
    return ownfile::makeFolders(QFile::encodeName(folder)) && ownfile::replace(QFile::encodeName(path()), bytes).isEmpty();
}

}  // namespace fs::menus
