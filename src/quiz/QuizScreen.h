#pragma once
#include <QPointer>
#include <QQmlComponent>

#include "core/ScreenOps.h"
#include "data/FlagSheets.h"
#include "camera/MapScreen.h"
#include "quiz/QuizCore.h"

namespace fs {
class FlagBarItem;
class CollectedFlagItem;

// Base of the quiz screens: a map screen with a QuizCore, the collected-flags side bar and the
// hint pop-ups. As it stands it is the states-by-name quiz (a state is named, the player taps
// it); the other modes derive from it and override the QuizHooks where they differ.
//
// QML sets the parts it lays out: `overlay` (the safe-area container), `sideBar`, `hintLayer`,
// `hintComponent` and `hintArea`, `questionLabel` and `questionAnimation` ("nameIn"), the two sounds,
// `zoomButtons` and `handOverElement` (ShowInterAd).
class QuizScreen : public MapScreen, public QuizHooks, public FlagDetailOp, public ShowInterAdOp
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(fs::ClickOnMapOp fs::MapStyleOp fs::FlagDetailOp fs::ShowInterAdOp)
    Q_PROPERTY(fs::QuizCore* core READ core CONSTANT)
    Q_PROPERTY(QColor colorFill READ colorFill WRITE setColorFill NOTIFY partsChanged)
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
    Q_PROPERTY(QString prevCountry READ prevCountry NOTIFY highlightChanged)
public:
    explicit QuizScreen(QQuickItem* parent = nullptr);
    ~QuizScreen() override;

    QuizCore* core() const { return m_core; }
    QColor colorFill() const { return m_core->colorFill; }
    void setColorFill(const QColor& c) { m_core->colorFill = c; }
    FlagBarItem* sideBar() const { return m_bar; }
    QQuickItem* overlay() const { return m_overlay; }

    // Shows a translation key in the question label, fits it at the end of the frame and plays
    // "nameIn".
    void createNameLabel(const QString& key, const char* context = "states");
    // Adds a collected flag for the state (from actionPoint) to the side bar.
    CollectedFlagItem* moveFlag(const QString& state);
    // The overlay point at which a map point is seen now.
    Q_INVOKABLE QPoint mapPointOnScreen(QPointF mapPoint) const;
    // Where the player acted: the pointer, in overlay coordinates cut to whole numbers.
    QPoint pointerOnOverlay() const;
    // What hint pop-ups keep clear of, in the pop-up layer's coordinates: the side bar with its
    // swollen slots and open strips, and the zoom buttons.
    QList<QRectF> hintKeepClear() const;

    // FlagDetailOp
    Q_INVOKABLE void flagDetail(const QString& state) override;
    Q_INVOKABLE void clearFlagDetail() override;
    QString prevCountry() const { return m_prevCountry; }
    QColor prevColor() const { return m_prevColor; }
    // ShowInterAdOp
    Q_INVOKABLE void showInterAd() override { m_core->showInterAd(); }
    // MapStyleOp: the many-colour style also ends the highlight memory.
    Q_INVOKABLE void colorMap256() override;

    // QuizHooks: the states-by-name behaviour.
    void showQuestion(const QString& state) override;
    void paintRight(const QString& state, const QColor& green) override;
    void paintWrong(const QString& state) override;
    void paintHint(const QString& state) override;
    Q_INVOKABLE void showHintFlag(const QString& state) override;
    void markFound(const QString& state) override;
    bool isFound(const QString& state) const override;
    void clearCirclePointers() override;
    void circlePointer(const QString& state, Answer kind) override { MapScreen::circlePointer(state, kind); }
    void circlePointerHint(const QString& state, Answer kind) override { MapScreen::circlePointerHint(state, kind); }
    void playYes() override;
    void playNo() override;
    void setZoomButtonsVisible(bool visible) override;
    MapCamera* quizCamera() const override { return camera(); }
    void handOver() override;

    // Mode hooks of the screen itself.
    // Whether right answers earn a flag in the side bar.
    virtual bool hasSideBar() const { return true; }
    // Whether the side bar's list follows a flying flag.
    virtual bool autoScroll() const { return true; }
    // Where a right answer's flag and a wrong answer's pop-up start: the tap by default.
    virtual QPoint actionPoint(const QString& state) const;

signals:
    void partsChanged();
    void highlightChanged();

protected:
    void onMapReady() override;
    void stateClicked(const QString& state) override;

private:
    QuizCore* m_core;
    UsFlagSheetClass m_flagSheet;
    QPointer<QQuickItem> m_overlay, m_hintLayer, m_hintArea, m_labName, m_zoomBut;
    QPointer<FlagBarItem> m_bar;
    QPointer<QQmlComponent> m_hintComponent;
    QPointer<QObject> m_animPl, m_yes, m_no, m_handOver;
    QString m_prevCountry;
    QColor m_prevColor;
};

}  // namespace fs
