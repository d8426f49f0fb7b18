#pragma once
#include <QPointer>
#include <QQuickItem>

#include "explore/ExploreRules.h"

class QAbstractAnimation;

namespace fs {

class ExploreScreen;

// The side list that slides in from the right edge, laid out as on a phone and grown by its
// scale (the screen's layout scale) from its top left corner. It watches every pointer event inside its
// rectangle (without taking it) for a swipe to the right: a short one snaps back, one past a
// third of its width throws it out. It also slides its search bar in and out.
//
// QML sets `screen`, `openButton` (enabled again once a swipe or tap settles), `searchBar` and
// `listBelow` (the element after the search bar, which moves down to make room).
class ListPanel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fs::ExploreScreen* screen MEMBER m_screen NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* openButton MEMBER m_openButton NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* searchBar MEMBER m_searchBar NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* listBelow MEMBER m_listBelow NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* chooser MEMBER m_chooser NOTIFY partsChanged)
    Q_PROPERTY(double listPos READ listPos NOTIFY marksChanged)
    Q_PROPERTY(bool backMark READ backMark NOTIFY marksChanged)
    Q_PROPERTY(bool forwardMark READ forwardMark NOTIFY marksChanged)
    Q_PROPERTY(bool searchActive READ searchActive NOTIFY searchActiveChanged)
public:
    static constexpr int kOpenMs = 300;
    static constexpr int kRecordMs = 350;
    static constexpr double kListY = 56, kListYSearching = 96;
    static constexpr int kSearchSlideMs = 300, kSearchShowMs = 150, kSearchEndMs = 320;
    static constexpr int kChooserHideMs = 50;

    explicit ListPanel(QQuickItem* parent = nullptr);

    double listPos() const { return m_swipe.openX; }
    bool backMark() const { return m_swipe.mark == explore::PanelSwipe::Mark::Back; }
    bool forwardMark() const { return m_swipe.mark == explore::PanelSwipe::Mark::Forward; }
    bool searchActive() const { return m_searchActive; }

    // The open-list button.
    Q_INVOKABLE void open();
    // The close button: out as a long swipe throws it, for players who cannot swipe (a mouse,
    // the keyboard, a screen reader).
    Q_INVOKABLE void close();
    Q_INVOKABLE void showSearch();
    Q_INVOKABLE void hideSearch();
    // A button of the option chooser: switches the option, hides the chooser 0.05 s later.
    Q_INVOKABLE void chooseOption(const QString& option);
    // The screen changed size: an open panel stays at the right edge, a closed one beyond it.
    Q_INVOKABLE void relayout(double parentWidth);
    // A press somewhere on the screen (scene point): hides an empty search bar it misses.
    Q_INVOKABLE void screenPressed(QPointF scenePoint);
    // Its width as seen in its parent: drawn as on a phone, grown by its scale.
    double seenWidth() const;

signals:
    void partsChanged();
    void marksChanged();
    void searchActiveChanged();

protected:
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // Returns true when the event moved the panel (and should not reach the rows any more).
    bool pointer(QEvent::Type type, QPointF scenePoint);
    void moveTo(double x, int ms);
    void wait(int ms, std::function<void()> fn);
    void slideList(double from, double to);
    // Remembers the open place and size the swipe measures from.
    void recordOpen();

    QPointer<ExploreScreen> m_screen;
    QPointer<QQuickItem> m_openButton, m_searchBar, m_listBelow, m_chooser;
    explore::PanelSwipe m_swipe;
    bool m_swiping = false;
    bool m_searchActive = false;
    QPointer<QAbstractAnimation> m_move;
};

}  // namespace fs
