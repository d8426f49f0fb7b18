/*
 * Paints a small still map framed round one state. Each paint fills the sea, looks up the state's
 * record, turns the box of its outline into a view in map units, and lays the background pictures
 * and then the states over the sea, all through one mapping from map units to item pixels. Setters
 * and colour changes only schedule a repaint; the view is worked out afresh each time and not
 * kept.
 */
#include "map/StateLocator.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

#include "data/MapArt.h"
#include "map/MapImages.h"
#include "map/PictureCut.h"

namespace fs {
namespace {
// The back map's outer band that fades into the sea.
constexpr qreal kLandFade = 300;

QRectF boxOf(const QList<QPoint>& pts)
{
    QPolygonF poly;
    for (const QPoint& p : pts)
        poly << QPointF(p);
    return poly.boundingRect();
}

// `picture` scaled to `target` (pixels) and tinted, as the map tints its pictures.
QImage piece(const QImage& picture, const QRect& source, const QSize& target, const QColor& tint)
{
    if (picture.isNull() || source.isEmpty() || target.isEmpty())
        return {};
    // Cut before scaling, so the smooth scaling works only on the part that shows.
    const QImage scaled = picture.copy(source).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return PictureCut::tinted(scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied), tint, 1.0);
}

}  // namespace

StateLocator::StateLocator(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The radius notifies through this signal too, so it repaints like a colour.
    connect(this, &StateLocator::colorsChanged, this, [this] { update(); });
}


StateLocator::~StateLocator()
{
    MapImages::releaseUnusedSoon();
}

void StateLocator::setState(const QString& s)
{
    if (s == m_state)
        return;
    m_state = s;
    emit stateChanged();
    update();
}

QRectF StateLocator::viewFor(const QRectF& stateBox, const QSizeF& size)
{
    if (size.isEmpty())
        return stateBox;
    // A 200 x 100 box asks for 500 x 250, which the minimums raise to 900 x 560. In a 300 x 200
    // item (aspect 1.5) the height then grows to 600.
    qreal w = std::max(stateBox.width() / kStateShare, kMinViewW);
    qreal h = std::max(stateBox.height() / kStateShare, kMinViewH);
    // Widen or heighten to the item's shape, so map units stay square.
    const qreal aspect = size.width() / size.height();
    if (w / h < aspect)
        w = h * aspect;
    else
        h = w / aspect;
    QRectF view(stateBox.center().x() - w / 2, stateBox.center().y() - h / 2, w, h);
    const QRectF land = mapart::kBackMapRect.adjusted(kLandFade, kLandFade, -kLandFade, -kLandFade);
    // Never so far that the state itself leaves the view.
    auto fit = [](qreal at, qreal size, qreal lo, qreal hi, qreal boxLo, qreal boxHi) {
        // The limits widen to take in the box and a tenth of the view beside it, so clamping can't
        // push the state out. A view longer than the limits is centred on them, which also keeps
        // clamp's bounds in order.
        const qreal pad = size * 0.1;
        lo = std::min(lo, boxLo - pad);
        hi = std::max(hi, boxHi + pad);
        return size >= hi - lo ? (lo + hi - size) / 2 : std::clamp(at, lo, hi - size);
    };
    view.moveTo(fit(view.x(), w, land.left(), land.right(), stateBox.left(), stateBox.right()),
                fit(view.y(), h, land.top(), land.bottom(), stateBox.top(), stateBox.bottom()));
    return view;
}

void StateLocator::paint(QPainter* p)
{
    const QRectF bounds(0, 0, width(), height());
    if (m_radius > 0) {
        QPainterPath corners;
        corners.addRoundedRect(bounds, m_radius, m_radius);
        p->setRenderHint(QPainter::Antialiasing);
        // Set before the first fill, so the corners cut everything painted below.
        p->setClipPath(corners);
    }
    p->fillRect(bounds, m_seaColor);
    // An unknown name leaves just the sea.
    const StateRecord* shown = m_table.find(m_state);
    if (!shown || bounds.isEmpty())
        return;
    const QRectF view = viewFor(boxOf(shown->vert), bounds.size());
    // One scale serves both axes because the view has the item's shape: 900 units across 300
    // pixels gives 1/3.
    const qreal s = bounds.width() / view.width();
    auto toItem = [&](const QRectF& m) {
        return QRectF((m.x() - view.x()) * s, (m.y() - view.y()) * s, m.width() * s, m.height() * s);
    };

    // The land around: the coarse world, then the detailed back map, each stretched over its
    // rectangle as on the map screens.
    for (const auto& [path, rect] : {std::pair{mapart::kBackMapOuterPath, mapart::kOuterRect},
                                     std::pair{mapart::kBackMapPath, mapart::kBackMapRect}}) {
        const QImage around = MapImages::load(QString::fromLatin1(path));
        const QRectF part = view.intersected(rect);
        if (around.isNull() || part.isEmpty())
            continue;
        const qreal px = around.width() / rect.width();
        const qreal py = around.height() / rect.height();
        // Rounded outward to whole picture pixels, so no edge of the part is lost, then kept
        // inside the picture.
        const QRect src = QRectF((part.x() - rect.x()) * px, (part.y() - rect.y()) * py, part.width() * px, part.height() * py)
                              .toAlignedRect()
                              .intersected(around.rect());
        const QRectF target = toItem(part);
        p->drawImage(target, piece(around, src, target.toAlignedRect().size(), m_aroundColor));
    }

    const QString texture = QString::fromLatin1(mapart::kTexturePath);
    QRectF shownAt;
    for (const StateRecord& r : m_table.txtJson()) {
        const QRectF box = boxOf(r.vert);
        if (!box.intersects(view))
            continue;
        QPolygonF uv;
        for (const QPoint& q : r.vertUV)
            uv << QPointF(q);
        const MapImages::Cut cut = MapImages::cutOut(texture, uv);
        const QRectF target = toItem(box);
        // Compared by address, so find() must point into the very list walked here.
        const bool isShown = &r == shown;
        p->drawImage(target, piece(cut.image, cut.image.rect(), target.toAlignedRect().size(), isShown ? m_stateColor : m_landColor));
        if (isShown)
            shownAt = target;
    }

    // Drawn last, so no neighbour covers it. A 30 x 18 box gets radius 25 and a pen about 4 wide.
    if (std::max(shownAt.width(), shownAt.height()) < kRingBelowPx) {
        const qreal radius = std::max(shownAt.width(), shownAt.height()) / 2 + 10;
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(m_stateColor, std::max<qreal>(2, radius / 6)));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(shownAt.center(), radius, radius);
    }
}

}  // namespace fs
