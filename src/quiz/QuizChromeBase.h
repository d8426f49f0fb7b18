#pragma once
#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include "camera/MapCamera.h"
#include "map/StateMapItem.h"

Q_MOC_INCLUDE("quiz/FlagBar.h")
Q_MOC_INCLUDE("quiz/QuizScreen.h")

namespace fs {
class FlagBarItem;
class QuizScreen;

// The shared look of every quiz screen (QuizChrome.qml): map, camera, time panel, side bar,
// zoom buttons, hint layer and back button, plus the optional parts a mode asks for (question
// line, flag anchor, answer-button area, drop-menu button). The chrome names its parts here;
// the quiz screen it sits in adopts them when it is complete and drives them.
class QuizChromeBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The quiz screen the chrome sits in (its parent item).
    Q_PROPERTY(fs::QuizScreen* screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(fs::StateMapItem* map MEMBER m_map NOTIFY partsChanged)
    Q_PROPERTY(fs::MapCamera* camera MEMBER m_camera NOTIFY partsChanged)
    // The safe-area container; flights, pop-ups and tap points are in its coordinates.
    Q_PROPERTY(QQuickItem* overlay MEMBER m_overlay NOTIFY partsChanged)
    Q_PROPERTY(fs::FlagBarItem* sideBar MEMBER m_bar NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* hintLayer MEMBER m_hintLayer NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* hintComponent MEMBER m_hintComponent NOTIFY partsChanged)
    // The free map area hint pop-ups open in (below the top row); the whole overlay if unset.
    Q_PROPERTY(QQuickItem* hintArea MEMBER m_hintArea NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* questionLabel MEMBER m_labName NOTIFY partsChanged)
    Q_PROPERTY(QObject* questionAnimation MEMBER m_animPl NOTIFY partsChanged)
    Q_PROPERTY(QObject* yesSound MEMBER m_yes NOTIFY partsChanged)
    Q_PROPERTY(QObject* noSound MEMBER m_no NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* zoomButtons MEMBER m_zoomBut NOTIFY partsChanged)
    Q_PROPERTY(QObject* handOverElement MEMBER m_handOver NOTIFY partsChanged)
    // Where a mode puts its shown flag, its answer buttons, and the drop menu its button.
    Q_PROPERTY(QQuickItem* flagAnchor MEMBER m_flagAnchor NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* answerArea MEMBER m_answerArea NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* dropMenuArea MEMBER m_dropMenuArea NOTIFY partsChanged)
    // The focused element whose name a screen reader speaks (the screen's `spoken`).
    Q_PROPERTY(QQuickItem* statusItem MEMBER m_status NOTIFY partsChanged)
    // Shown anew to have a reader speak the status wherever the focus is.
    Q_PROPERTY(QQuickItem* announcerItem MEMBER m_announcer NOTIFY partsChanged)
    // The colour the green of a right answer starts from.
    Q_PROPERTY(QColor colorFill MEMBER m_colorFill NOTIFY partsChanged)
    // How much larger than on a phone the chrome is drawn (ScreenLayout.scale): the quiz fits
    // its question and captions at this scale.
    Q_PROPERTY(qreal unit MEMBER m_unit NOTIFY unitChanged)
public:
    explicit QuizChromeBase(QQuickItem* parent = nullptr);

    QuizScreen* screen() const;

    QPointer<StateMapItem> m_map;
    QPointer<MapCamera> m_camera;
    QPointer<QQuickItem> m_overlay, m_hintLayer, m_hintArea, m_labName, m_zoomBut, m_flagAnchor, m_answerArea,
        m_dropMenuArea, m_status, m_announcer;
    QPointer<FlagBarItem> m_bar;
    QPointer<QQmlComponent> m_hintComponent;
    QPointer<QObject> m_animPl, m_yes, m_no, m_handOver;
    QColor m_colorFill;
    qreal m_unit = 1;

signals:
    void screenChanged();
    void partsChanged();
    void unitChanged();

protected:
    // Fills the screen, and follows its size at once (not through anchors, which settle only
    // after the parts inside have laid themselves out on the screen's first size).
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void fillParent();
    QMetaObject::Connection m_widthConn, m_heightConn;
};

}  // namespace fs
