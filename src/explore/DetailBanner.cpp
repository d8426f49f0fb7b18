/*
 * Runs a detail banner on the map: it unfolds its parts, keeps itself beside an anchor item and
 * opens the article of its entity. open() starts the tweens, defers the font fitting and places
 * the banner; after that each viewSynced from the map calls follow() again. The parts are looked
 * up by name in m_parts, and the owner supplies the screen, the unit and the removal on close().
 */
#include "explore/DetailBanner.h"

#include <QAnimationGroup>

#include "core/Announce.h"
#include "explore/ArticleLookup.h"
#include "explore/ExploreRules.h"
#include "camera/MapScreen.h"
#include "explore/ExploreFocus.h"
#include "explore/ExploreText.h"
#include "explore/Tween.h"
#include "map/StateMapItem.h"

namespace fs {

DetailBanner::DetailBanner(QQuickItem* parent) : QQuickItem(parent) {}

DetailBanner::~DetailBanner() = default;  // the lookup, a child, drops its request

double DetailBanner::shadowScale() const
{
    return m_stateBanner ? explore::shadowScale(m_ratio) : 1.0;
}

void DetailBanner::setShear(double s)
{
    if (s == m_shear)
        return;
    m_shear = s;
    emit shearChanged();
}

void DetailBanner::setEmptyNode(QQuickItem* n)
{
    if (n == m_anchor)
        return;
    m_anchor = n;
    emit fieldsChanged();
    follow();
}

void DetailBanner::setFlag(const QUrl& picture, double ratio)
{
    m_flag = picture;
    // A ratio of zero or less falls back to 1.5, so shadowScale() does not work from a meaningless
    // shape.
    m_ratio = ratio > 0 ? ratio : 1.5;
    emit fieldsChanged();
}

void DetailBanner::setMap(StateMapItem* map)
{
    // Drops the link to the previous map, which would otherwise go on moving the banner.
    disconnect(m_viewConn);
    m_map = map;
    if (map)
        m_viewConn = connect(map, &StateMapItem::viewSynced, this, &DetailBanner::follow);
    follow();
}

QObject* DetailBanner::part(const char* name) const
{
    // A name not in m_parts gives a null pointer.
    return m_parts.value(QString::fromLatin1(name)).value<QObject*>();
}

void DetailBanner::open()
{
    using explore::TweenStep;
    // An unfinished opening is removed first, so two groups never drive the same properties.
    if (m_opening)
        m_opening->stop();
    delete m_opening.data();
    QList<TweenStep> steps{
        {part("bodyScale"), "yScale", 0.0, 1.0, 200, 0},
        {part("infoScale"), "xScale", 0.0, 1.0, 200, 100},
        {part("nameScale"), "xScale", 0.0, 1.0, 200, 200},
        {part("titleScale"), "xScale", 0.5, 1.0, 300, 400},
        {part("title"), "opacity", 0.0, 1.0, 300, 400},
        {part("lineScale"), "xScale", 0.5, 1.0, 300, 300},
        {part("line"), "opacity", 0.0, 1.0, 300, 300},
        {part("shadow"), "opacity", 0.0, 1.0, 450, 200},
        {part("shadowScale"), "xScale", 0.0, shadowScale(), 450, 0},
        {part("shadowScale"), "yScale", 0.0, 1.0, 450, 0},
    };
    // Only a state banner moves the flag parts; the last step animates this item's own shear down
    // to 0.
    if (m_stateBanner) {
        steps << TweenStep{part("flagScale"), "xScale", 0.0, 1.0, 200, 300}
              << TweenStep{part("flagPicture"), "opacity", 0.5, 1.0, 200, 300}
              // The leaning flag swings upright as it unfolds, and rests flat.
              << TweenStep{this, "shear", kShear, 0.0, 400, 300};
    }
    m_opening = explore::tweenGroup(steps, QEasingCurve::OutQuad, this);
    m_opening->start();
    // At the end of the frame, once the labels are laid out.
    if (m_owner)
        m_owner->screen()->deferred([this] { fitFonts(); }, this);
    // Places the banner now, without waiting for the next view change.
    follow();
    announce(m_announcer);
}

void DetailBanner::fitFonts()
{
    explore::applyTextFit(m_titleLabel, explore::bannerTitleFit(explore::lineCount(m_titleLabel)));
    explore::applyTextFit(m_lineLabel, explore::bannerLineFit(explore::lineCount(m_lineLabel)));
    // A name of one long word ("Калифорния") would run under the close button.
    explore::shrinkToWidth(m_titleLabel, kMinFontSize);
    explore::shrinkToWidth(m_lineLabel, kMinFontSize);
}

void DetailBanner::follow()
{
    // The setters call this while the banner is still being set up, so it does nothing until
    // anchor, map and parent are all there.
    if (!m_anchor || !m_map || !parentItem())
        return;
    const QPointF anchor = m_anchor->mapToScene(QPointF());
    // The borders' distances from the scene's left edge are added: -400 and 500 give 900. A
    // missing border counts as 0.
    const double lx = m_map->borderLeft() ? m_map->borderLeft()->mapToScene(QPointF()).x() : 0;
    const double rx = m_map->borderRight() ? m_map->borderRight()->mapToScene(QPointF()).x() : 0;
    const double unit = m_owner ? m_owner->unit() : 1.0;
    const QPointF p = explore::bannerPosition(anchor, m_offsetSafe, std::abs(lx) + std::abs(rx), unit);
    setPosition(p);
}

void DetailBanner::close()
{
    // The owner's call comes last because it removes this banner; nothing after it may use a
    // member.
    if (m_opening)
        m_opening->stop();
    setVisible(false);
    if (m_owner)
        m_owner->clearFlagDetail();  // also removes this banner and its anchor
}

void DetailBanner::showBigFlag(QPointF scenePoint)
{
    if (m_owner)
        m_owner->showBigCountryFlag(m_flag, m_name, scenePoint);
}

bool DetailBanner::lookupBusy() const
{
    return m_lookup && m_lookup->busy();
}

void DetailBanner::openArticle()
{
    // Created on first use and then reused, so the signal is connected once.
    if (!m_lookup) {
        m_lookup = new ArticleLookup(this);
        connect(m_lookup, &ArticleLookup::finished, this, &DetailBanner::lookupChanged);
    }
    m_lookup->start(m_entity, m_language);
    // The lookup signals only its end, so its start is announced here for readers of lookupBusy().
    emit lookupChanged();
}

}  // namespace fs
