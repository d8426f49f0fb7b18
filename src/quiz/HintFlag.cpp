/*
 * Fills a hint pop-up and places its box near the spot it belongs to. The item's position is that
 * spot and never changes here; place() moves only the box, through an offset in the item's own
 * scaled units. Placement is worked out again when the surroundings or the box size change, while
 * setFlag() loads the content and starts the animation that ends in the item's deletion.
 */
#include "quiz/HintFlag.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/GameScreen.h"
#include "data/FlagImages.h"
#include "data/FlagSheets.h"
#include "quiz/LabelFit.h"
#include "quiz/QuizRules.h"

namespace fs {

namespace {
const QString kLabelTag = QStringLiteral("flagLabel");
}

HintFlagItem::HintFlagItem(QQuickItem* parent) : QQuickItem(parent)
{
    setScale(kScale);
    setTransformOrigin(QQuickItem::TopLeft);
}

void HintFlagItem::setFlag()
{
    if (m_nameLabel)
        m_nameLabel->setProperty("text", QCoreApplication::translate("states", countrL.toUtf8().constData()));
    if (m_capLabel)
        m_capLabel->setProperty("text", QCoreApplication::translate("cities", capL.toUtf8().constData()));
    // The built-in table has the same frames and keys as the sheet's data file.
    m_frame = UsFlagSheetClass().frame(flagTex).rect();
    // A flag the sheet does not know has an empty frame and so gets no picture.
    m_source = m_frame.isEmpty() ? QUrl() : stateFlagUrl(flagTex);
    m_flagY = quiz::hintFlagY(m_frame.height());
    emit flagChanged();

    if (GameScreen* s = GameScreen::current()) {
        s->addTag(m_nameLabel, kLabelTag);
        s->addTag(m_capLabel, kLabelTag);
        s->deferred([] { fitAllLabels(); }, this);
    }
    // The animation is known only as a QObject, hence the connection and call by name.
    // UniqueConnection keeps a repeated setFlag() from connecting twice.
    if (m_move) {
        connect(m_move, SIGNAL(finished()), this, SLOT(deleteLater()), Qt::UniqueConnection);
        QMetaObject::invokeMethod(m_move, "start");
    } else {
        // With no animation there is no end to wait for, and the pop-up would stay open for good.
        deleteLater();
    }
}

void HintFlagItem::setPlacement(const QRectF& free, const QList<QRectF>& keepClear, const QList<QRectF>& avoid)
{
    m_free = free;
    m_keepClear = keepClear;
    m_avoid = avoid;
    place();
}

void HintFlagItem::setBoxSize(const QSizeF& s)
{
    if (s == m_boxSize)
        return;
    m_boxSize = s;
    // The labels are refitted after the pop-up opened; the box is placed again at its new size.
    place();
}

void HintFlagItem::place()
{
    const QRectF free = !m_free.isEmpty() ? m_free : parentItem() ? parentItem()->boundingRect() : QRectF();
    // The offset is divided by k below, so a scale of 0 must not get through.
    const qreal k = scale() > 0 ? scale() : 1;
    const QPointF spot = position();
    QRectF r = quiz::placeHint(spot, m_boxSize * k, free, m_keepClear, quiz::kHintGap, m_avoid);
    r.moveTopLeft(QPointF(std::round(r.x()), std::round(r.y())));  // whole pixels keep the text crisp
    // From parent units back to own units: at scale 0.6 a box 30 to the left of the spot has an
    // offset of -50.
    m_boxOffset = (r.topLeft() - spot) / k;
    emit placeChanged();
}

// The spot is the origin, so clamping 0 to the box gives the nearest point: a box from (20, -90)
// to (120, -30) gives (20, -30).
QPointF HintFlagItem::tailStart() const
{
    const QRectF box(m_boxOffset, m_boxSize);
    return {std::clamp(0.0, box.left(), box.right()), std::clamp(0.0, box.top(), box.bottom())};
}

QRectF HintFlagItem::boxRect() const
{
    const qreal k = scale();
    return QRectF(position() + m_boxOffset * k, m_boxSize * k);
}

void HintFlagItem::fitAllLabels()
{
    GameScreen* s = GameScreen::current();
    if (!s)
        return;
    for (QObject* o : s->tagged(kLabelTag)) {
        auto* label = qobject_cast<QQuickItem*>(o);
        quiz::applyFontFit(label, quiz::hintLabelFont(quiz::lineCount(label)));
    }
}

}  // namespace fs
