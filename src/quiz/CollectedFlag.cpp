/*
 * Flies a won flag from the overlay into its side bar slot, then lets presses open and close it.
 * moveTween starts the flight from the flag's current position as one group. When the fade in that
 * group ends, handOver moves the flag into the slot, and updateFlightPosition finishes the path in
 * the slot's coordinates. The button comes on only after that; from then on checkBut toggles the
 * flag, runs swell and tells the current screen which state to show or to clear.
 */
#include "quiz/CollectedFlag.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

#include "core/GameScreen.h"
#include "data/FlagImages.h"
#include "core/ScreenOps.h"
#include "quiz/LabelFit.h"
#include "quiz/QuizRules.h"
#include "core/Tags.h"

namespace fs {

QUrl CollectedFlagItem::flagSource() const
{
    return m_code.isEmpty() ? QUrl() : stateFlagUrl(m_code);
}

namespace {

// No start value is set here, so a tween runs from whatever the property holds when it starts.
// swell relies on this to turn round midway; moveTween sets its own start values.
QPropertyAnimation* tween(QObject* target, const char* prop, const QVariant& to, int ms, QEasingCurve::Type curve)
{
    auto* a = new QPropertyAnimation(target, prop);
    a->setEndValue(to);
    a->setDuration(ms);
    a->setEasingCurve(curve);
    return a;
}
}  // namespace

CollectedFlagItem::CollectedFlagItem(QQuickItem* parent) : QQuickItem(parent)
{
    setOpacity(0);
    setSize(kStartSize);
}

CollectedFlagItem::~CollectedFlagItem() = default;

void CollectedFlagItem::componentComplete()
{
    QQuickItem::componentComplete();
}

void CollectedFlagItem::setCountryName(const QString& n)
{
    if (n == m_countryName)
        return;
    m_countryName = n;
    emit textChanged();
}

void CollectedFlagItem::setCapName(const QString& n)
{
    if (n == m_capName)
        return;
    m_capName = n;
    emit textChanged();
}

void CollectedFlagItem::setFlagCode(const QString& code)
{
    if (code == m_code)
        return;
    m_code = code;
    emit flagCodeChanged();
}

GameScreen* CollectedFlagItem::screen() const
{
    for (QQuickItem* p = parentItem(); p; p = p->parentItem())
        if (auto* s = qobject_cast<GameScreen*>(p))
            return s;
    return GameScreen::current();
}

void CollectedFlagItem::setButtonEnabled(bool on)
{
    if (on == m_buttonEnabled)
        return;
    m_buttonEnabled = on;
    emit buttonEnabledChanged();
}

// The stored names stay untranslated: they are the translation keys here, and showInfo passes one
// on as it is. The setters only store and signal, so call this after them.
void CollectedFlagItem::setText()
{
    if (m_nameLabel)
        m_nameLabel->setProperty("text", QCoreApplication::translate("states", m_countryName.toUtf8().constData()));
    if (m_capLabel)
        m_capLabel->setProperty("text", QCoreApplication::translate("cities", m_capName.toUtf8().constData()));
}

void CollectedFlagItem::updateTextSize()
{
    // Both judged at their initial fonts, before either changes.
    const int nameLines = quiz::lineCount(m_nameLabel);
    const int capLines = quiz::lineCount(m_capLabel);
    quiz::applyFontFit(m_nameLabel, quiz::collectedNameFont(nameLines));
    quiz::applyFontFit(m_capLabel, quiz::collectedCapitalFont(capLines));
}

void CollectedFlagItem::moveTween(QQuickItem* slot, const QRectF& /*slotRect*/, const QPointF& target, QQuickItem* overlay)
{
    m_slot = slot;
    m_overlay = overlay;
    m_start = position();
    m_target = target;
    emit slotChanged();

    auto* group = new QParallelAnimationGroup(this);
    // Progress is animated rather than the position itself, so the rest of the path can be
    // re-anchored to the slot midway. This must stay the group's first animation, because handOver
    // fetches it with animationAt(0).
    auto* pos = new QVariantAnimation;
    pos->setStartValue(0.0);
    pos->setEndValue(1.0);
    pos->setDuration(kFlightMs);
    pos->setEasingCurve(QEasingCurve::OutQuint);
    connect(pos, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { updateFlightPosition(v.toReal()); });
    group->addAnimation(pos);

    auto* fade = tween(this, "opacity", 1.0, kFadeMs, QEasingCurve::OutQuint);
    fade->setStartValue(0.4);
    group->addAnimation(fade);
    // The first of the four to finish: the flag moves into its slot.
    connect(fade, &QAbstractAnimation::finished, this, &CollectedFlagItem::handOver);
    m_fade = fade;

    auto* size = tween(this, "width", kRestSize.width(), kFlightMs, QEasingCurve::OutQuint);
    size->setStartValue(kStartSize.width());
    group->addAnimation(size);
    setHeight(kRestSize.height());

    // Without a slot the flag flies to its target and stays in the overlay: handOver finds no
    // holder and leaves the button off.
    if (slot) {
        auto* open = tween(slot, "height", kSlotHeight, kSlotOpenMs, QEasingCurve::OutQuint);
        open->setStartValue(0.0);
        group->addAnimation(open);
    }
    connect(group, &QAbstractAnimation::stateChanged, this, &CollectedFlagItem::flightChanged);
    // Set before the start, so a flightChanged listener that asks flightRunning at once gets true.
    m_flight = group;
    setOpacity(0.4);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

bool CollectedFlagItem::flightRunning() const
{
    return m_flight && m_flight->state() == QAbstractAnimation::Running;
}

void CollectedFlagItem::updateFlightPosition(qreal p)
{
    if (!m_landed) {
        setPosition(m_start + (m_target - m_start) * p);
        return;
    }
    // In the slot the flag finishes the same eased path, now relative to the slot, so it
    // follows the slot wherever the list has scrolled meanwhile.
    const qreal rest = 1.0 - m_handProgress;
    // k falls from 1 at the hand-over to 0 at the end of the flight. The fade ends at 200 of 500
    // ms, where OutQuint gives 1 - 0.6^5 = 0.92; at p = 0.96 half of the remaining 0.08 is left,
    // so k is 0.5. The guard avoids a division by zero if the path was already complete.
    const qreal k = rest > 1e-6 ? (1.0 - p) / rest : 0.0;
    setPosition(m_handStart * k);
}

void CollectedFlagItem::handOver()
{
    QQuickItem* holder = m_slot && !m_slot->childItems().isEmpty() ? m_slot->childItems().first() : m_slot.data();
    if (!holder || m_landed)
        return;
    // Reparenting inside one frame is atomic for the scene graph: the flag is drawn at the same
    // place in the frame before and after, so no stand-in copy is needed.
    const QPointF here = holder->mapFromItem(parentItem(), position());
    m_handProgress = 1.0;
    if (auto* pos = m_flight ? qobject_cast<QVariantAnimation*>(m_flight->animationAt(0)) : nullptr)
        m_handProgress = pos->currentValue().toReal();
    m_handStart = here;
    m_landed = true;
    setParentItem(holder);
    setScale(1);  // the holder is drawn at the bar's scale
    setPosition(here);
    // checkBut ignores presses until this has run, so a flag cannot be opened while it is still in
    // the overlay.
    if (GameScreen* s = screen())
        s->afterFrame([this] { setButtonEnabled(true); }, this);
    else
        setButtonEnabled(true);
}

void CollectedFlagItem::swell(bool open)
{
    // The click lock lasts 200 ms but a full swell 500 (200 of delay plus 300), so a press can
    // arrive midway. The old group must go first, or both would drive the same scale and fold.
    if (m_swell) {
        m_swell->stop();
        delete m_swell.data();
    }
    auto* group = new QParallelAnimationGroup(this);
    const auto curve = QEasingCurve::InOutQuad;
    // Opening grows the slot and unfolds the strip 200 ms later; closing folds the strip and
    // shrinks the slot 200 ms later, the same steps in reverse.
    if (m_slot) {
        auto* s = tween(m_slot, "scale", open ? kSwell : 1.0, kSwellMs, curve);
        if (open) {
            group->addAnimation(s);
        } else {
            auto* seq = new QSequentialAnimationGroup;
            seq->addPause(kSwellDelayMs);
            seq->addAnimation(s);
            group->addAnimation(seq);
        }
    }
    if (m_strip) {
        auto* f = tween(m_strip, "fold", open ? 1.0 : 0.0, kSwellMs, curve);
        if (open) {
            auto* seq = new QSequentialAnimationGroup;
            seq->addPause(kSwellDelayMs);
            seq->addAnimation(f);
            group->addAnimation(seq);
        } else {
            group->addAnimation(f);
        }
    }
    m_swell = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void CollectedFlagItem::checkBut()
{
    if (!m_buttonEnabled || m_clickLock)
        return;
    m_clickLock = true;
    GameScreen* s = screen();
    if (s)
        s->after(kClickLockMs, [this] { m_clickLock = false; }, this);
    // This flag's own tag goes before the tagged flags are closed. Otherwise tweenOut would reset
    // m_actBut here too, and the toggle below would open the flag again instead of closing it.
    if (s && s->hasTag(this, tags::flagDetail))
        s->removeTag(this, tags::flagDetail);
    if (s) {
        const QList<QObject*> open = s->tagged(tags::flagDetail);
        for (QObject* o : open)
            if (auto* f = qobject_cast<CollectedFlagItem*>(o))
                f->tweenOut();
    }
    m_actBut = !m_actBut;
    emit actButChanged();
    if (m_actBut) {
        swell(true);
        if (s)
            s->addTag(this, tags::flagDetail);
        showInfo();
    } else {
        swell(false);
        if (auto* op = currentScreenAs<FlagDetailOp>())
            op->clearFlagDetail();
    }
}

// The detail on screen is left alone: checkBut calls this on other flags, and the pressed flag
// then replaces or clears that detail itself.
void CollectedFlagItem::tweenOut()
{
    swell(false);
    if (m_actBut) {
        m_actBut = false;
        emit actButChanged();
    }
}

void CollectedFlagItem::showInfo()
{
    if (auto* op = currentScreenAs<FlagDetailOp>())
        op->flagDetail(m_countryName);
}

}  // namespace fs
