#include "data/FlagImages.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QQmlEngine>
#include <QThreadPool>
#include <climits>
#include <mutex>

#include "data/FlagSheets.h"

namespace fs {
namespace {

const QString kStatesId = QStringLiteral("flags");
const QString kLangId = QStringLiteral("langflags");

// A sheet's picture, decoded by the first caller.
struct Sheet
{
    std::once_flag decoded;
    QImage image;
};

Sheet& sheetOf(FlagSheet which)
{
    static Sheet states, langs;
    return which == FlagSheet::States ? states : langs;
}

const QImage& decodedSheet(FlagSheet which)
{
    Sheet& s = sheetOf(which);
    std::call_once(s.decoded, [&s, which] {
        const QString path = which == FlagSheet::States ? UsFlagSheetClass::sheetPath() : FlagLangSheetClass::sheetPath();
        QImageReader reader(path);
        if (!reader.read(&s.image))
            qWarning("flag sheet %s: %s", qPrintable(path), qPrintable(reader.errorString()));
    });
    return s.image;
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
    const QImage& image = decodedSheet(sheet);
    if (!image.rect().contains(r))
        return {};
    return image.copy(r);
}

void FlagSheetImages::preload()
{
    // A decode finds the image plugins through the application: without one it would race its
    // construction. The first flag shown decodes its sheet then.
    if (!QCoreApplication::instance())
        return;
    static std::once_flag started;
    std::call_once(started, [] {
        QThreadPool::globalInstance()->start([] { decodedSheet(FlagSheet::States); });
        QThreadPool::globalInstance()->start([] { decodedSheet(FlagSheet::Languages); });
    });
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
