/*
 * Animates the lines and flags of a question through their own properties: a tween writes a
 * property by name, its setter stores the value and emits changed(), and the geometry read from
 * the element follows. A QPointer holds the running animation of each kind of motion, and starting
 * that motion again first stops and deletes the old one. The geometry is computed on reading from
 * the stored position, scale and growth, so drawing and hit tests agree at any moment of a motion.
 * fadeOut() ends an element's life: it is deleted when the fade finishes.
 */
#include "quiz/GuessFlag.h"

#include <QLineF>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QtMath>

#include "core/WaitAnimation.h"
#include "quiz/AnswerRules.h"
#include "quiz/FlagDescription.h"

namespace fs {
namespace {
using namespace quiz::guess;

// The animation comes back without a parent, so the caller must put it in a group or give it one.
QPropertyAnimation* tween(QObject* target, const char* property, const QVariant& from, const QVariant& to, int ms,
                          QEasingCurve::Type curve)
{
    auto* a = new QPropertyAnimation(target, property);
    // With no start value set, a property animation starts from what the property holds when it
    // begins to run. Callers pass {} to carry on from an interrupted motion without a jump.
    if (from.isValid())
        a->setStartValue(from);
    a->setEndValue(to);
    a->setDuration(ms);
    a->setEasingCurve(curve);
    return a;
}

// A tween that starts after `delayMs`, on the animation clock.
QAbstractAnimation* afterDelay(int delayMs, QAbstractAnimation* a, QObject* parent)
{
    // The group takes ownership of both parts, so the parent given here owns the whole chain and
    // destroys it along with the element.
    auto* seq = new QSequentialAnimationGroup(parent);
    seq->addAnimation(new WaitAnimation(delayMs, seq));
    seq->addAnimation(a);
    return seq;
}

// Stopping an animation midway does not emit finished(), so a replaced fade does not delete its
// element. The immediate delete also covers an animation that had already asked for its own
// deletion when stopped; the QPointer is null afterwards, and a null pointer is harmless here.
void stop(QPointer<QAbstractAnimation>& a)
{
    if (a)
        a->stop();
    delete a.data();
}
}  // namespace

// --- line ---------------------------------------------------------------------------------------

GuessLine::GuessLine(QPointF start, QPointF end, QObject* parent)
    : QObject(parent), m_start(start), m_end(end), m_growth(kLineStart)
{
}

qreal GuessLine::length() const
{
    return QLineF(m_start, tip()).length();
}

// Taken from the fixed end points rather than the tip, so it holds still while the line grows, as
// its CONSTANT property requires. With y running down, an end 100 right of and 100 below the start
// gives 45.
qreal GuessLine::angle() const
{
    return qRadiansToDegrees(std::atan2(m_end.y() - m_start.y(), m_end.x() - m_start.x()));
}

qreal GuessLine::dotRadius() const
{
    return kDotRadius * m_growth;
}

void GuessLine::setGrowth(qreal v)
{
    // tip, length and dotRadius share the one signal, so an unchanged value must not make them all
    // be read again.
    if (v == m_growth)
        return;
    m_growth = v;
    emit changed();
}

void GuessLine::setOpacity(qreal v)
{
    if (v == m_opacity)
        return;
    m_opacity = v;
    emit changed();
}

void GuessLine::appear()
{
    stop(m_anim);
    m_anim = afterDelay(kLineDelayMs, tween(this, "growth", kLineStart, 1.0, kLineGrowMs, QEasingCurve::InSine), this);
    m_anim->start(QAbstractAnimation::DeleteWhenStopped);
}

// Growth and fade share m_anim, so a line still growing stops and fades at the length it has
// reached.
void GuessLine::fadeOut()
{
    stop(m_anim);
    auto* a = tween(this, "opacity", {}, 0.0, kFadeOutMs, QEasingCurve::OutCubic);
    a->setParent(this);
    connect(a, &QAbstractAnimation::finished, this, &QObject::deleteLater);
    m_anim = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

// --- flag ---------------------------------------------------------------------------------------

QString GuessFlag::description() const
{
    return quiz::flagDescription(m_country);
}

// The picture's rect is fixed here in the box's coordinates, relative to the flag's position.
// Moves and bounces leave it alone; pictureOnMap() applies them.
GuessFlag::GuessFlag(const QString& country, int slot, QPointF centre, const QUrl& picture, double aspect,
                     QObject* parent, double boxScale)
    : QObject(parent), m_country(country), m_slot(slot), m_centre(centre), m_boxScale(boxScale), m_pictureUrl(picture),
      m_pos(centre), m_picture(quiz::pictureInBox(quiz::kFlagBox * boxScale, aspect, quiz::guessSlot(slot).align))
{
}

QSizeF GuessFlag::boxSize() const
{
    return quiz::kFlagBox * m_boxScale;
}

QRectF GuessFlag::shadowRect() const
{
    return quiz::flagShadowRect(m_picture);
}

QPointF GuessFlag::pivot() const
{
    return quiz::flagPivot(m_picture);
}

void GuessFlag::setPosition(QPointF p)
{
    if (p == m_pos)
        return;
    m_pos = p;
    emit changed();
}

void GuessFlag::setOpacity(qreal v)
{
    if (v == m_opacity)
        return;
    m_opacity = v;
    emit changed();
}

void GuessFlag::setScale(qreal v)
{
    if (v == m_scale)
        return;
    m_scale = v;
    emit changed();
}

void GuessFlag::setWrongOpacity(qreal v)
{
    if (v == m_wrong)
        return;
    m_wrong = v;
    emit changed();
}

void GuessFlag::setTapEnabled(bool on)
{
    if (on == m_tapEnabled)
        return;
    m_tapEnabled = on;
    emit changed();
}

QRectF GuessFlag::pictureOnMap() const
{
    // Scaled about the pivot, in the box's coordinates, then placed.
    const QPointF p = pivot();
    // For a 200 x 120 picture at (0, 0) with its pivot at (100, 60), a scale of 0.9 gives a corner
    // at (10, 6) and a size of 180 x 108: the pivot stays put.
    const QRectF r(p + (m_picture.topLeft() - p) * m_scale, m_picture.size() * m_scale);
    return r.translated(m_pos);
}

// Independent of the running animations, so it can be asked before the flag has moved. The offset
// must stay the same as the end of the move in appear().
QRectF GuessFlag::pictureAtRest() const
{
    return m_picture.translated(m_centre + quiz::guessFlagOffset(m_slot, m_boxScale));
}

QRectF GuessFlag::tapArea(qreal minSide) const
{
    const QRectF r = pictureOnMap();
    // Each side is widened on its own: a 30 x 60 picture with a minimum of 44 gives 44 x 60, 7
    // units more on the left and right.
    const qreal w = std::max(r.width(), minSide), h = std::max(r.height(), minSide);
    return {r.center() - QPointF(w / 2, h / 2), QSizeF(w, h)};
}

// Position and opacity run side by side after one shared delay. Until then the flag waits at the
// state's centre, unseen, as its opacity starts at 0.
void GuessFlag::appear()
{
    stop(m_entrance);
    auto* both = new QParallelAnimationGroup;
    both->addAnimation(tween(this, "position", m_centre, m_centre + quiz::guessFlagOffset(m_slot, m_boxScale), kFlagMoveMs, QEasingCurve::OutCubic));
    both->addAnimation(tween(this, "opacity", 0.0, 1.0, kFlagMoveMs, QEasingCurve::OutCubic));
    m_entrance = afterDelay(kFlagDelayMs, both, this);
    m_entrance->start(QAbstractAnimation::DeleteWhenStopped);
}

void GuessFlag::pressFlag()
{
    // Back to the resting scale even when pressed again mid-bounce.
    stop(m_bounce);
    auto* seq = new QSequentialAnimationGroup(this);
    // Starts from the current scale, so a second press midway does not jump; the next tween's
    // fixed end of 1.0 brings the flag back to rest.
    seq->addAnimation(tween(this, "scale", {}, kBounceScale, kBounceMs, QEasingCurve::OutCubic));
    seq->addAnimation(tween(this, "scale", kBounceScale, 1.0, kBounceMs, QEasingCurve::InCubic));
    m_bounce = seq;
    seq->start(QAbstractAnimation::DeleteWhenStopped);
}

// Uses its own property and pointer, so the flash can run together with the bounce of the same
// tap.
void GuessFlag::wrongAnsw()
{
    stop(m_flash);
    auto* seq = new QSequentialAnimationGroup(this);
    seq->addAnimation(tween(this, "wrongOpacity", {}, kFlashOpacity, kFlashMs, QEasingCurve::OutCubic));
    seq->addAnimation(tween(this, "wrongOpacity", kFlashOpacity, 0.0, kFlashMs, QEasingCurve::InCubic));
    m_flash = seq;
    seq->start(QAbstractAnimation::DeleteWhenStopped);
}

void GuessFlag::fadeOut()
{
    // A vanishing flag is no answer any more.
    setTapEnabled(false);
    // The entrance also writes the opacity and would work against the fade. Bounce and flash write
    // other properties and may run on.
    stop(m_entrance);
    stop(m_fade);
    auto* a = tween(this, "opacity", {}, 0.0, kFadeOutMs, QEasingCurve::OutCubic);
    a->setParent(this);
    connect(a, &QAbstractAnimation::finished, this, &QObject::deleteLater);
    m_fade = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace fs
