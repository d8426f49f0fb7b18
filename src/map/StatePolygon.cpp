/*
 * Cuts map outlines into triangles and runs the tint animations of the polygons built from them. A
 * StatePolygon makes its triangles on first request and its animations by name when first used.
 * One pointer, m_playing, says which animation may drive the tint, and the signal handlers check
 * it before they touch the colour, so the code sets or clears it before starting or stopping an
 * animation. StateBase finds its polygons through QObject parentage, and both types are copied by
 * clone().
 */
#include "map/StatePolygon.h"

#include <cmath>

namespace fs {
namespace {

// A built-in animation: its length in milliseconds and its colours at steps from 0 to 1, in rising
// order because keys are addressed by index. In "red", key 1 sits at step 0.5, which is 300 ms
// into 600.
struct AnimSpec
{
    const char* name;
    int ms;
    QList<std::pair<qreal, QColor>> keys;
};

// Durations and middle colours are the layout's; the quiz sets the end keys before playing.
const QList<AnimSpec>& animSpecs()
{
    static const QList<AnimSpec> specs = {
        {"green", 400, {{0, Qt::white}, {1, QColor(96, 200, 100)}}},
        {"red", 600, {{0, Qt::white}, {0.5, QColor(249, 53, 44)}, {1, Qt::white}}},
        // A vivid violet at its peak: none of the map's styles, the right green or the wrong red
        // comes near it, so the pulse is plain to see on a phone (white barely changed the map).
        {"hintColor", 1200, {{0, Qt::white}, {0.5, QColor(170, 40, 255)}, {1, Qt::white}}},
        {"green2", 600, {{0, Qt::white}, {0.5, QColor(96, 200, 100)}, {1, Qt::white}}},
        {"red2", 600, {{0, Qt::white}, {0.5, QColor(249, 53, 44)}, {1, Qt::white}}},
    };
    return specs;
}

// Twice the signed area of the triangle o, a, b, and zero when they lie in line. For (0,0), (4,0),
// (4,3) it is 4 * 3 - 0 * 4 = 12.
double cross(QPointF o, QPointF a, QPointF b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

}  // namespace

QPolygonF outlineOf(const QList<QPoint>& points)
{
    QPolygonF p;
    p.reserve(points.size());
    for (const QPoint& q : points)
        p << QPointF(q);
    return p;
}

QList<quint16> triangulate(const QPolygonF& in)
{
    QPolygonF poly = in;
    // A repeated closing point would make a corner of no size. Being the last one, it can go
    // without shifting the indices, which still fit the caller's outline.
    if (poly.size() > 1 && poly.first() == poly.last())
        poly.removeLast();
    const int n = int(poly.size());
    QList<quint16> out;
    if (n < 3)
        return out;
    double area = 0;
    for (int i = 0; i < n; ++i)
        area += poly[i].x() * poly[(i + 1) % n].y() - poly[(i + 1) % n].x() * poly[i].y();
    // The sum is twice the signed area, so its sign gives the winding. Multiplying by it makes
    // convex corners positive for either direction.
    const double sign = area >= 0 ? 1 : -1;

    QList<int> idx(n);
    for (int i = 0; i < n; ++i)
        idx[i] = i;
    int guard = 0;
    // A pass removes one corner or returns, so about n passes are enough and the guard is a
    // backstop.
    while (idx.size() > 3 && guard < 4 * n * n) {
        ++guard;
        bool clipped = false;
        const int m = int(idx.size());
        for (int i = 0; i < m; ++i) {
            const int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            const QPointF a = poly[ia], b = poly[ib], c = poly[ic];
            if (sign * cross(a, b, c) <= 0)
                continue;  // reflex or flat corner
            bool inside = false;
            for (int j : idx) {
                if (j == ia || j == ib || j == ic)
                    continue;
                const QPointF p = poly[j];
                // Points on the edge count as inside, so an ear that merely touches another corner
                // is put off.
                if (sign * cross(a, b, p) >= 0 && sign * cross(b, c, p) >= 0 && sign * cross(c, a, p) >= 0) {
                    inside = true;
                    break;
                }
            }
            if (inside)
                continue;
            out << quint16(ia) << quint16(ib) << quint16(ic);
            // The removal makes m and the neighbours out of date, so the search starts again from
            // the first corner.
            idx.removeAt(i);
            clipped = true;
            break;
        }
        if (!clipped) {
            // Collinear runs or a self-touching outline: drop a flat corner and go on.
            bool dropped = false;
            for (int i = 0; i < m && !dropped; ++i) {
                const int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
                // A flat corner covers no area, so it goes without a triangle, and its neighbours
                // may then form an ear.
                if (std::abs(cross(poly[ia], poly[ib], poly[ic])) < 1e-9) {
                    idx.removeAt(i);
                    dropped = true;
                }
            }
            if (!dropped) {
                // Give up on exactness rather than lose the shape: fan the rest.
                for (int i = 1; i + 1 < idx.size(); ++i)
                    out << quint16(idx[0]) << quint16(idx[i]) << quint16(idx[i + 1]);
                return out;
            }
        }
    }
    if (idx.size() == 3)
        out << quint16(idx[0]) << quint16(idx[1]) << quint16(idx[2]);
    return out;
}

StatePolygon::StatePolygon(const QString& name, QPolygonF vert, QPolygonF uv, QObject* parent)
    : QObject(parent), m_vert(std::move(vert)), m_uv(std::move(uv))
{
    setObjectName(name);
}

const QList<quint16>& StatePolygon::triangles() const
{
    // Empty stands for "not worked out yet", so an outline of fewer than three points is tried
    // again on each call.
    if (m_triangles.isEmpty())
        m_triangles = triangulate(m_vert);
    return m_triangles;
}

void StatePolygon::setTint(const QColor& c)
{
    if (c == m_tint)
        return;
    m_tint = c;
    emit tintChanged();
}

void StatePolygon::setModColor(const QColor& c)
{
    if (c == m_modColor)
        return;
    m_modColor = c;
    emit modColorChanged();
}

// Builds the named animation from its spec as a child of this polygon and keeps it for reuse. Key
// changes therefore stay with this polygon and last into later plays. An unknown name gives null.
QVariantAnimation* StatePolygon::makeAnimation(const QString& name)
{
    for (const AnimSpec& s : animSpecs()) {
        if (name != QLatin1String(s.name))
            continue;
        auto* a = new QVariantAnimation(this);
        a->setObjectName(name);
        a->setDuration(s.ms);
        for (const auto& [step, c] : s.keys)
            a->setKeyValueAt(step, c);
        connect(a, &QVariantAnimation::valueChanged, this, [this, a](const QVariant& v) {
            // Values from an animation that is not the playing one are dropped, so a stopped one
            // cannot overwrite the tint.
            if (m_playing == a)
                setTint(v.value<QColor>());
        });
        connect(a, &QAbstractAnimation::finished, this, [this, a, name] {
            if (m_playing != a)
                return;
            setTint(a->keyValues().last().second.value<QColor>());
            // Cleared before the signal, so a handler can call play() again without its new
            // animation being forgotten here.
            m_playing = nullptr;
            emit animationFinished(name);
        });
        m_anims.insert(name, a);
        return a;
    }
    return nullptr;
}

QVariantAnimation* StatePolygon::animation(const QString& name)
{
    if (QVariantAnimation* a = m_anims.value(name))
        return a;
    return makeAnimation(name);
}

void StatePolygon::setAnimationKey(const QString& name, int key, const QColor& c)
{
    QVariantAnimation* a = animation(name);
    if (!a)
        return;
    const auto keys = a->keyValues();
    if (key < 0 || key >= keys.size())
        return;
    // The index is turned into the step of that key, so the colour there is replaced and no key is
    // added.
    a->setKeyValueAt(keys[key].first, c);
}

QColor StatePolygon::animationKey(const QString& name, int key) const
{
    // Reading a key may have to create the animation first, which a const method cannot do
    // directly.
    auto* self = const_cast<StatePolygon*>(this);
    QVariantAnimation* a = self->animation(name);
    if (!a)
        return {};
    const auto keys = a->keyValues();
    return key >= 0 && key < keys.size() ? keys[key].second.value<QColor>() : QColor();
}

void StatePolygon::play(const QString& name)
{
    QVariantAnimation* a = animation(name);
    if (!a)
        return;
    stopAnimation();
    // Set before start(), or the handler would drop a value reported during the start.
    m_playing = a;
    a->start();
    // The first key is applied outright, since valueChanged is not emitted when the value stays
    // the same.
    setTint(a->keyValues().first().second.value<QColor>());
}

void StatePolygon::stopAnimation()
{
    // m_playing is emptied before stop(), so nothing sent while stopping changes the tint or
    // reports a finish. The tint stays where it was.
    QVariantAnimation* a = m_playing;
    m_playing = nullptr;
    if (a)
        a->stop();
}

QString StatePolygon::currentAnimation() const
{
    return m_playing ? m_playing->objectName() : QString();
}

// Copies the triangles if they are already made, and the current colours. Animations and their
// changed keys are left behind, so the copy makes its own from the specs.
StatePolygon* StatePolygon::clone(QObject* parent) const
{
    auto* p = new StatePolygon(objectName(), m_vert, m_uv, parent);
    p->m_triangles = m_triangles;
    p->m_tint = m_tint;
    p->m_modColor = m_modColor;
    p->m_population = m_population;
    p->m_territory = m_territory;
    return p;
}

StateBase::StateBase(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

void StateBase::setX(qreal v)
{
    if (v == m_pos.x())
        return;
    m_pos.setX(v);
    emit changed();
}

void StateBase::setY(qreal v)
{
    if (v == m_pos.y())
        return;
    m_pos.setY(v);
    emit changed();
}

void StateBase::setOpacity(qreal v)
{
    // Clamped before the comparison, so setting 1.5 on a full opacity of 1 emits nothing.
    v = qBound<qreal>(0, v, 1);
    if (v == m_opacity)
        return;
    m_opacity = v;
    emit changed();
}

QList<StatePolygon*> StateBase::polygons() const
{
    return findChildren<StatePolygon*>(QString(), Qt::FindDirectChildrenOnly);
}

StateBase* StateBase::clone(QObject* parent) const
{
    // Built without a parent and attached once its polygons are in, so the new parent receives a
    // complete state.
    auto* b = new StateBase(objectName(), nullptr);
    b->m_pos = m_pos;
    b->m_opacity = m_opacity;
    for (StatePolygon* p : polygons())
        p->clone(b);
    b->setParent(parent);
    return b;
}

}  // namespace fs
