#include "map/MapImages.h"

#include <QHash>

namespace fs::MapImages {

QImage load(const QString& path)
{
    static QHash<QString, QImage> cache;
    auto it = cache.constFind(path);
    if (it != cache.constEnd())
        return *it;
    QImage img(path);
    if (!img.isNull() && img.format() != QImage::Format_ARGB32_Premultiplied && img.hasAlphaChannel())
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    cache.insert(path, img);
    return img;
}

}  // namespace fs::MapImages
