/*
 * Runs the map effects of the exclusion mode on the screen's own state bases. countrySetBack lays
 * dark copies into the back layer, records where each base belongs, shifts the bases right and
 * leaves it to moveBack to slide them home. exclude later reads those recorded places to send off
 * a coloured copy and darkens the state left behind. Both find a state by its base's object name,
 * so that name has to match the one passed to exclude.
 */
#include "quiz/ExclusionMap.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>

#include "core/Tags.h"
#include "core/WaitAnimation.h"
#include "data/MapArt.h"
#include "camera/MapScreen.h"
#include "map/StateMapItem.h"
#include "quiz/ModeRules.h"

namespace fs {
namespace {

// With no start value, each slide and fade begins from what the base holds once the wait is over.
QPropertyAnimation* tween(QObject* target, const char* prop, double to, int ms)
{
    auto* a = new QPropertyAnimation(target, prop);
    a->setEndValue(to);
    a->setDuration(ms);
    a->setEasingCurve(QEasingCurve::OutSine);
    return a;
}
}  // namespace

using namespace quiz::exclusion;

ExclusionMap::ExclusionMap(MapScreen* screen) : QObject(screen), m_screen(screen) {}

StateBase* ExclusionMap::copyBase(StateBase* base, QObject* layer)
{
    // A complete copy: the polygons keep their tags, as a state's own would.
    StateBase* copy = m_screen->cloneBase(base, nullptr);
    if (auto* l = qobject_cast<PolygonLayer*>(layer))
        l->addBase(copy);
    return copy;
}

void ExclusionMap::countrySetBack(QRandomGenerator& rng)
{
    StateMapItem* map = m_screen ? m_screen->map() : nullptr;
    // A second run would record the shifted x as home and move every base right again. Without a
    // map m_set stays false, so a later call can still do the work.
    if (m_set || !map)
        return;
    m_set = true;
    const QColor dark = silhouetteColor(m_screen->styleSettings().colors()[1]);
    PolygonLayer* back = map->backMapLayer();
    back->setTexturePath(QString::fromLatin1(mapart::kTexturePath));
    for (StateBase* b : map->mapPlane()->bases()) {
        // Cloned before the state is shifted and made transparent, so the silhouette marks its
        // place.
        StateBase* s = copyBase(b, back);
        for (StatePolygon* p : s->polygons()) {
            p->setTint(dark);
            p->setModColor(dark);
        }
        m_home.insert(b->objectName(), b->x());
        m_slideMs.insert(b->objectName(), quiz::exclusion::slideMs(rng));
        b->setX(b->x() + kSlideOffset);
        b->setOpacity(0);
    }
    moveBack();
}

void ExclusionMap::moveBack()
{
    // One group on the animation clock: the wait, then every base's own slide and fade.
    auto* group = new QSequentialAnimationGroup(this);
    group->addAnimation(new WaitAnimation(kSlideDelayMs, nullptr));
    auto* slides = new QParallelAnimationGroup;
    for (StateBase* b : m_screen->map()->mapPlane()->bases()) {
        const int r = m_slideMs.value(b->objectName());
        slides->addAnimation(tween(b, "x", b->x() - kSlideOffset, r));
        slides->addAnimation(tween(b, "opacity", 1.0, fadeMs(r)));
    }
    group->addAnimation(slides);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void ExclusionMap::exclude(const QString& state)
{
    StateBase* base = m_screen ? m_screen->stateBase(state) : nullptr;
    if (!base)
        return;
    StateBase* copy = copyBase(base, m_screen->map()->mapPlane());  // added last: above all states
    // The state may be found while it is still fading in, so its copy is made opaque.
    copy->setOpacity(1);
    m_copies << copy;
    // A state found during the slide-in is still right of its place, so the recorded x is used;
    // the current one serves only if none was recorded.
    const double home = m_home.value(state, base->x());
    auto* run = new QVariantAnimation(copy);
    run->setStartValue(0.0);
    run->setEndValue(1.0);
    run->setDuration(kCopyMs);
    run->setEasingCurve(QEasingCurve::OutSine);
    connect(run, &QVariantAnimation::valueChanged, copy, [copy, home](const QVariant& v) {
        const CopyPose pose = copyPose(v.toDouble());
        copy->setX(home + pose.dx);
        copy->setOpacity(pose.opacity);
    });
    // The copy leaves the list at once but is deleted later, because run is its child and is still
    // emitting this signal.
    connect(run, &QAbstractAnimation::finished, copy, [this, copy] {
        m_copies.removeAll(copy);
        copy->deleteLater();
    });
    run->start();
    // Only the look changes here: a slide-in still under way carries the darkened state home.
    for (StatePolygon* p : base->polygons()) {
        p->stopAnimation();
        p->setTint(excludedColor());
        m_screen->addTag(p, tags::correctAnswer);
    }
}

QList<StateBase*> ExclusionMap::slidingCopies() const
{
    QList<StateBase*> out;
    for (const QPointer<StateBase>& c : m_copies)
        if (c)
            out << c;
    return out;
}

}  // namespace fs
