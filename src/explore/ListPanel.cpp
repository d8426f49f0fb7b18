/*
 * Slides a side list in and out at its parent's right edge, by button or by swipe. The mouse
 * handlers and the child filter both feed pointer(), where m_swipe works out the positions, and
 * moveTo() keeps a single slide running in m_move. The swipe measures from what recordOpen()
 * stored, so that runs once the panel is in place. Delayed steps go through wait(), which does
 * nothing until the screen is set.
 */
#include "explore/ListPanel.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTouchEvent>

#include "explore/ExploreScreen.h"
#include "explore/Tween.h"

namespace fs {

ListPanel::ListPanel(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag childMouseEventFilter() is not called, and without the accepted button the
    // panel's own mouse handlers are not.
    setFiltersChildMouseEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    // Grown with the screen from its top left corner: it is seen seenWidth() wide. A new scale
    // or width (which may follow the screen's after it) keeps it at the edge.
    setTransformOrigin(TopLeft);
    const auto keepEdge = [this] {
        if (parentItem())
            relayout(parentItem()->width());
    };
    connect(this, &QQuickItem::scaleChanged, this, keepEdge);
    connect(this, &QQuickItem::widthChanged, this, keepEdge);
}

double ListPanel::seenWidth() const
{
    // width() leaves the scale out: a panel 300 wide at scale 1.5 covers 450 of its parent.
    return width() * scale();
}

void ListPanel::recordOpen()
{
    m_swipe.openX = x();
    m_swipe.width = seenWidth();
    m_swipe.unit = scale();
}

void ListPanel::wait(int ms, std::function<void()> fn)
{
    if (m_screen)
        m_screen->after(ms, std::move(fn), this);
}

void ListPanel::moveTo(double x, int ms)
{
    // Two animations on x would overwrite each other. The old one deletes itself when stopped, and
    // the QPointer then clears itself.
    if (m_move)
        m_move->stop();
    m_move = explore::tween({this, "x", this->x(), x, ms, 0}, QEasingCurve::InOutCubic, this);
    m_move->start(QAbstractAnimation::DeleteWhenStopped);
}

void ListPanel::open()
{
    if (m_openButton)
        m_openButton->setEnabled(false);
    setVisible(true);
    // From its closed place just beyond the right edge; a panel already open (a screen reader
    // still reaches the open button under it) stays where it is instead of moving on left.
    const double closedX = parentItem() ? parentItem()->width() : x();
    // With a parent 800 wide and a panel seen 300 wide, the target is 500.
    moveTo(closedX - seenWidth(), kOpenMs);
    // Runs 50 ms after the slide's 300 ms, so x() is the resting place and not one on the way.
    wait(kRecordMs, [this] {
        recordOpen();
        emit marksChanged();
    });
    if (m_screen)
        m_screen->lists()->setSearchText(QString());
    if (m_searchBar)
        m_searchBar->setVisible(false);
    if (m_listBelow)
        m_listBelow->setY(kListY);
    if (m_searchActive) {
        m_searchActive = false;
        emit searchActiveChanged();
    }
}

void ListPanel::close()
{
    if (!isVisible())
        return;
    // The parent's width puts the panel's left edge just outside. Without a parent it moves right
    // by its own seen width.
    moveTo(parentItem() ? parentItem()->width() : x() + seenWidth(), explore::PanelSwipe::kOutMs);
    wait(explore::PanelSwipe::kHideMs, [this] { setVisible(false); });
    wait(explore::PanelSwipe::kSettleMs, [this] {
        if (m_openButton)
            m_openButton->setEnabled(true);
    });
}

void ListPanel::slideList(double from, double to)
{
    if (!m_listBelow)
        return;
    explore::tween({m_listBelow, "y", from, to, kSearchSlideMs, 0}, QEasingCurve::OutSine, this)
        ->start(QAbstractAnimation::DeleteWhenStopped);
}

void ListPanel::showSearch()
{
    if (m_searchActive)
        return;
    m_searchActive = true;
    emit searchActiveChanged();
    slideList(kListY, kListYSearching);
    wait(kSearchShowMs, [this] {
        // open() may have reset the search during the wait, and the bar must then stay hidden.
        if (m_searchBar && m_searchActive)
            m_searchBar->setVisible(true);
    });
}

void ListPanel::hideSearch()
{
    // The bar shows only 150 ms after showSearch() and is hidden at once below, so a call while
    // the search is still opening or already closing does nothing.
    if (!m_searchActive || !m_searchBar || !m_searchBar->isVisible())
        return;
    slideList(kListYSearching, kListY);
    m_searchBar->setVisible(false);
    // The flag stays set until 20 ms after the slide ends, which keeps showSearch() from starting
    // an opposite slide on the same list.
    wait(kSearchEndMs, [this] {
        m_searchActive = false;
        emit searchActiveChanged();
    });
}

void ListPanel::chooseOption(const QString& option)
{
    if (m_screen)
        m_screen->_on_OptionButtListFlag_item_selected(option);
    wait(kChooserHideMs, [this] {
        if (m_chooser)
            m_chooser->setVisible(false);
    });
}

void ListPanel::relayout(double parentWidth)
{
    // A running slide aims at a place worked out from the old width, so it must not go on. If the
    // parent grows from 800 to 1000, an open panel seen 300 wide goes to 700 and a closed one to
    // 1000.
    if (m_move)
        m_move->stop();
    if (isVisible()) {
        setX(parentWidth - seenWidth());
        recordOpen();
    } else {
        setX(parentWidth);
    }
}

void ListPanel::screenPressed(QPointF scenePoint)
{
    if (!m_searchBar || !m_screen || !m_screen->lists()->searchText().isEmpty())
        return;
    // Both the bar and the press are compared in scene coordinates, so the panel's position and
    // scale are accounted for.
    const QRectF bar = m_searchBar->mapRectToScene(m_searchBar->boundingRect());
    if (!bar.contains(scenePoint))
        hideSearch();
}

bool ListPanel::pointer(QEvent::Type type, QPointF scenePoint)
{
    const QPointF p = mapFromScene(scenePoint);
    // The swipe is measured in the panel's parent, which does not move with the panel.
    const QPointF q = mapToItem(parentItem(), p);
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin) {
        m_swipe.press(q);
        m_swiping = false;
        return false;
    }
    if (type == QEvent::MouseMove || type == QEvent::TouchUpdate) {
        if (const std::optional<double> nx = m_swipe.drag(q)) {
            if (m_move)
                m_move->stop();
            setX(*nx);
            m_swiping = true;
            emit marksChanged();
        }
        // Once the panel has moved, later moves count as part of the swipe even when drag() gives
        // no new place.
        return m_swiping;
    }
    if (type == QEvent::MouseButtonRelease || type == QEvent::TouchEnd) {
        // Read before release(), so the choices below use the mark as the drag left it.
        const bool forward = forwardMark();
        const std::optional<double> to = m_swipe.release();
        if (to) {
            moveTo(*to, forward ? explore::PanelSwipe::kOutMs : explore::PanelSwipe::kBackMs);
            if (forward)
                wait(explore::PanelSwipe::kHideMs, [this] { setVisible(false); });
        }
        wait(explore::PanelSwipe::kSettleMs, [this] {
            emit marksChanged();
            if (m_openButton)
                m_openButton->setEnabled(true);
        });
        const bool swiped = std::exchange(m_swiping, false);
        return swiped;
    }
    return false;
}

bool ListPanel::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        // The six types listed are all pointer events, which makes this cast valid. Only the first
        // touch point steers the swipe.
        auto* pe = static_cast<QPointerEvent*>(event);
        if (pe->points().isEmpty())
            return false;
        const bool took = pointer(event->type(), pe->points().first().scenePosition());
        // Once the panel moves, the rows under the finger lose the press: no row tap at the end.
        if (took && (event->type() == QEvent::MouseMove || event->type() == QEvent::TouchUpdate)) {
            // As the grabber, the panel gets the following mouse moves and the release in its own
            // handlers.
            grabMouse();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void ListPanel::mousePressEvent(QMouseEvent* e)
{
    pointer(QEvent::MouseButtonPress, e->scenePosition());
    // An accepted press makes the panel the grabber, so a swipe can also start where no row takes
    // the mouse.
    e->accept();
}

void ListPanel::mouseMoveEvent(QMouseEvent* e)
{
    pointer(QEvent::MouseMove, e->scenePosition());
}

void ListPanel::mouseReleaseEvent(QMouseEvent* e)
{
    pointer(QEvent::MouseButtonRelease, e->scenePosition());
}

}  // namespace fs
