#include "data/FlagImages.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QQmlEngine>
#include <QThreadPool>
#include <QMutex>
#include <QWaitCondition>
#include <climits>

#include "data/FlagSheets.h"

namespace fs {
namespace {

const QString kStatesId = QStringLiteral("flags");
const QString kLangId = QStringLiteral("langflags");

QString pathOf(FlagSheet which)
{
    return which == FlagSheet::States ? UsFlagSheetClass::sheetPath() : FlagLangSheetClass::sheetPath();
}

// A sheet's picture, decoded by the first caller that needs it, or ahead by prepare().
struct Sheet
{
    QMutex mutex;
    QWaitCondition done;
    bool decoding = false;
    bool kept = true;  // false once released: a decode ahead that ends then is not kept
    bool failed = false;  // unreadable: not tried again
    QImage image;
};

Sheet& sheetOf(FlagSheet which)
{
    static Sheet states, langs;
    return which == FlagSheet::States ? states : langs;
}

// The decoded sheet: decodes it on this thread, or waits for the thread that already is. A
// flag asked for keeps its sheet until the next release.
QImage decodedSheet(FlagSheet which, bool ahead = false)
{
    Sheet& s = sheetOf(which);
    QMutexLocker lock(&s.mutex);
    while (s.decoding)
        s.done.wait(&s.mutex);
    if (!s.image.isNull() || s.failed)
        return s.image;
    s.decoding = true;
    lock.unlock();
    QImageReader reader(pathOf(which));
    QImage image;
    const bool read = reader.read(&image);
    if (!read)
        qWarning("flag sheet %s: %s", qPrintable(pathOf(which)), qPrintable(reader.errorString()));
    lock.relock();
    s.failed = !read;
    if (!ahead)
        s.kept = true;
    if (s.kept)
        s.image = image;
    s.decoding = false;
    s.done.wakeAll();
    return image;
}

// Decodes on the global pool unless done or under way. Image decoding finds its plugins through
// the application: without one it would race its construction, and the first flag asked for
// decodes its sheet then.
void decodeAhead(FlagSheet which)
{
    if (!QCoreApplication::instance())
        return;
    Sheet& s = sheetOf(which);
    {
        QMutexLocker lock(&s.mutex);
        if (s.decoding || !s.image.isNull() || s.failed)
            return;
    }
    QThreadPool::globalInstance()->start([which] { decodedSheet(which, true); });
}

AtlasFrame frameOf(FlagSheet which, const QString& key)
{
    // The tables are built once and only read after.
    static const UsFlagSheetClass states;
    static const FlagLangSheetClass langs;
    return which == FlagSheet::States ? states.frame(key.toLower()) : langs.frame(key);
}

}  // namespace

QImage FlagSheetImages::frame(FlagSheet sheet, const QString& key)
{
    const QRect r = frameOf(sheet, key).rect();
    if (r.isEmpty())
        return {};
    const QImage image = decodedSheet(sheet);
    if (!image.rect().contains(r))
        return {};
    return image.copy(r);
}

void FlagSheetImages::preload()
{
    decodeAhead(FlagSheet::Languages);
}

void FlagSheetImages::prepare(FlagSheet sheet)
{
    {
        Sheet& s = sheetOf(sheet);
        QMutexLocker lock(&s.mutex);
        s.kept = true;
    }
    decodeAhead(sheet);
}

bool FlagSheetImages::isHeld(FlagSheet sheet)
{
    Sheet& s = sheetOf(sheet);
    QMutexLocker lock(&s.mutex);
    return !s.image.isNull();
}

void FlagSheetImages::release(FlagSheet sheet)
{
    Sheet& s = sheetOf(sheet);
    QMutexLocker lock(&s.mutex);
    s.kept = false;
    if (!s.decoding)
        s.image = QImage();
}

FlagImageProvider::FlagImageProvider(FlagSheet sheet) : QQuickImageProvider(QQuickImageProvider::Image), m_sheet(sheet) {}

QImage FlagImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image = FlagSheetImages::frame(m_sheet, id);
    if (size)
        *size = image.size();
    // A view that asks for a size (sourceSize) gets the frame scaled into it, as a file would be.
    const int w = requestedSize.width(), h = requestedSize.height();
    if (!image.isNull() && (w > 0 || h > 0))
        image = image.scaled(image.size().scaled(w > 0 ? w : INT_MAX, h > 0 ? h : INT_MAX, Qt::KeepAspectRatio),
                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void installFlagImages(QQmlEngine* engine)
{
    if (!engine)
        return;
    if (!engine->imageProvider(kStatesId))
        engine->addImageProvider(kStatesId, new FlagImageProvider(FlagSheet::States));
    if (!engine->imageProvider(kLangId))
        engine->addImageProvider(kLangId, new FlagImageProvider(FlagSheet::Languages));
}

QUrl stateFlagUrl(const QString& code)
{
    if (code.isEmpty())
        return {};
    return QUrl(QStringLiteral("image://") + kStatesId + QLatin1Char('/') + code.toLower());
}

QUrl langFlagUrl(const QString& key)
{
    if (key.isEmpty())
        return {};
    return QUrl(QStringLiteral("image://") + kLangId + QLatin1Char('/') + key);
}

}  // namespace fs
