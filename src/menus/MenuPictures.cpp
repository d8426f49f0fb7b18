#include "menus/MenuPictures.h"

#include <QColor>
#include <QQmlEngine>
#include <QQuickImageProvider>

#include "menus/MenuCircles.h"
#include "menus/MenuIcons.h"
#include "menus/ModePictures.h"

namespace fs::menus {
namespace {

// A picture for an id at a requested size; `original`, when set, is the size to report (a file's).
using MakePicture = QImage (*)(const QString& id, const QSize& requested, QSize* original);

// Qt Quick may call requestImage from its image loading thread, so a maker has to work off the GUI
// thread. The provider's own state is one pointer, set at construction.
class PictureProvider : public QQuickImageProvider
{
public:
    explicit PictureProvider(MakePicture make) : QQuickImageProvider(QQuickImageProvider::Image), m_make(make) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        QSize original;
        QImage image = m_make(id, requestedSize, &original);
        // `original` stays invalid unless the maker fills it; the made picture's own size is
        // reported then.
        if (size)
            *size = original.isValid() ? original : image.size();
        return image;
    }

private:
    MakePicture m_make;
};

QImage circle(const QString& id, const QSize& requested, QSize*)
{
    bool ok = false;
    const int i = id.toInt(&ok);
    return ok ? MenuCircles::take(i, requested.width()) : QImage();
}

// id: "name/rrggbb".
QImage icon(const QString& id, const QSize& requested, QSize*)
{
    // A '#' in a URL would start its fragment, so the id leaves it out and it is put back here. An
    // id without a slash leaves "#" alone, which is no colour.
    const QColor color(QLatin1Char('#') + id.section(QLatin1Char('/'), 1, 1));
    return color.isValid() ? paintMenuIcon(id.section(QLatin1Char('/'), 0, 0), color, requested) : QImage();
}

}  // namespace

void installMenuPictures(QQmlEngine* engine)
{
    if (!engine)
        return;
    const std::pair<QString, MakePicture> providers[] = {
        {QStringLiteral("modes"), &ModePictures::take},
        {QStringLiteral("circles"), &circle},
        {QStringLiteral("icons"), &icon},
    };
    // The engine takes ownership of each provider added, so none is deleted here.
    for (const auto& [id, make] : providers)
        if (!engine->imageProvider(id))
            engine->addImageProvider(id, new PictureProvider(make));
}

}  // namespace fs::menus
