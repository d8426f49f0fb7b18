#pragma once
// Layer explore: the explore map screen, its lists, search, banners, markers and article lookup.
// Calls core, data, map and camera; opens screens through core's navigation.
// The explore layer: the free map `us2dMap` with its five list options, colourings, lists and
// search, detail banners with the article link, flag markers, city icons and the big flag. It
// builds on the map and camera layers and core; nothing below includes it.

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QVariantAnimation>
#include <QVariantList>

#include "core/ScreenOps.h"
#include "data/CityTable.h"
#include "data/FlagSheets.h"
#include "explore/ExploreColourings.h"
#include "explore/ExploreFocus.h"
#include "explore/ExploreLists.h"
#include "explore/ExploreMarkerLayers.h"
#include "explore/ListPanel.h"
#include "camera/MapScreen.h"

namespace fs {

// The explore screen. QML lays out the parts and hands them over (`zoomButtons`,
// `handOverElement`, and to its controllers the banner layer and components), and draws the
// marks from `marks`' models; the screen does what a tap, a row or an option asks, through its
// controllers: `lists` (the side lists and search), `colourings`, `marks` and `placeFocus` (the
// focused place, its banner, the flight there and the big flag).
class ExploreScreen : public fs::MapScreen, public ClearTweenOp, public ShowInterAdOp, public FlagDetailOp
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(fs::ClickOnMapOp fs::MapStyleOp fs::ClearTweenOp fs::ShowInterAdOp fs::FlagDetailOp)
    Q_PROPERTY(QString optionState READ optionState NOTIFY optionChanged)
    Q_PROPERTY(QString shownList READ shownList NOTIFY optionChanged)
    Q_PROPERTY(QString optionTitle READ optionTitle NOTIFY optionChanged)
    Q_PROPERTY(bool canNotClick READ canNotClick NOTIFY canNotClickChanged)
    Q_PROPERTY(bool namesOn READ namesOn WRITE setNamesOn NOTIFY namesChanged)
    Q_PROPERTY(bool namesToggleShown READ namesToggleShown NOTIFY namesChanged)
    Q_PROPERTY(QColor colorFill MEMBER m_colorFill NOTIFY partsChanged)
    // The population, area and progress colourings.
    Q_PROPERTY(fs::ExploreColourings* colourings READ colourings CONSTANT)
    Q_PROPERTY(fs::ListPanel* listPanel MEMBER m_panel NOTIFY partsChanged)
    // The name labels, flag markers and city icons in the map's layers.
    Q_PROPERTY(fs::ExploreMarkerLayers* marks READ marks CONSTANT)
    // The focused place, its banner, the flight there and the big flag.
    Q_PROPERTY(fs::ExploreFocus* placeFocus READ placeFocus CONSTANT)
    Q_PROPERTY(QQuickItem* zoomButtons MEMBER m_zoomBut NOTIFY partsChanged)
    // How much larger than on a phone the screen's controls, list and banners are drawn
    // (ScreenLayout.scale of the safe area).
    Q_PROPERTY(qreal unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(QObject* handOverElement MEMBER m_handOver NOTIFY partsChanged)
    // The side lists and their search.
    Q_PROPERTY(fs::ExploreLists* lists READ lists CONSTANT)
    // "list/key" of the one row that carries the selection mark.
    Q_PROPERTY(QString pickedRow READ pickedRow NOTIFY pickedRowChanged)
    // How far the population and area bars have grown towards their targets, 0..1.
    Q_PROPERTY(double barGrowth READ barGrowth NOTIFY barGrowthChanged)
public:
    static inline const QStringList kOptions{"states", "cities", "flags", "population", "territory", "your progress"};
    static constexpr int kTapBlockMs = kExploreTapLockMs;
    // Bars fill in 0.5 s after 0.2 s.
    static constexpr int kBarDelayMs = 200, kBarMs = 500;

    explicit ExploreScreen(QQuickItem* parent = nullptr);
    ~ExploreScreen() override;

    QString optionState() const { return m_option; }
    QString shownList() const;
    QString optionTitle() const;
    bool canNotClick() const { return m_canNotClick; }
    bool namesOn() const { return m_namesOn; }
    void setNamesOn(bool on);
    bool namesToggleShown() const { return m_namesToggleShown; }
    const UsCityClass& cities() const { return m_cities; }
    ListPanel* listPanel() const { return m_panel; }
    qreal unit() const { return m_unit; }
    void setUnit(qreal unit);

    ExploreLists* lists() const { return m_lists; }
    QString pickedRow() const { return m_pickedRow; }
    double barGrowth() const { return m_barGrowth; }

    ExploreColourings* colourings() const { return m_colourings; }
    ExploreMarkerLayers* marks() const { return m_marks; }
    ExploreFocus* placeFocus() const { return m_focus; }

    // The option chooser.
    Q_INVOKABLE void _on_OptionButtListFlag_item_selected(const QString& option);
    // Styles: the explore copies recolour every state and forget the highlight.
    Q_INVOKABLE void customColorMap() override;
    Q_INVOKABLE void colorMap256() override;
    Q_INVOKABLE void colorPopulationMap();
    // Each state in the colour of its class of the player's answers, over every mode.
    Q_INVOKABLE void colorProgressMap();
    Q_INVOKABLE void colorTerritoryMap();
    // ClickOnMapOp: the 0.2 s tap block, then picking.
    Q_INVOKABLE void clickOnMap() override;
    // ClearTweenOp: any camera input stops the flight where it is.
    Q_INVOKABLE void clearTween() override;
    // The zoom buttons: one pinch each at the centre of the view.
    Q_INVOKABLE void _on_ButtonZoomIn_pressed();
    Q_INVOKABLE void _on_ButtonZoomOut_pressed();
    // ShowInterAdOp: leave for the main menu through the hand-over.
    Q_INVOKABLE void showInterAd() override;

    // A state picked on the map: it flashes green, then the option's focus.
    Q_INVOKABLE void colorClickedCountry(const QString& state, int answer = 1);
    // FlagDetailOp: a state's banner, as a tap on the map opens it; all banners close.
    void flagDetail(const QString& state) override;
    Q_INVOKABLE void clearFlagDetail() override;
    // The states list's row: the state's banner.
    void selectCountry(const QString& state);
    // A row's button: moves the selection mark, then calls the focus operation of its list.
    Q_INVOKABLE void pressRow(const QString& list, const QString& key);

    // Fits a list row's name by its line count (resizable fonts for 2, 3 and 4 or more lines).
    Q_INVOKABLE void fitRow(QQuickItem* label) const;

    // A QML file of the game's module, or an empty url when it is not there (yet).
    Q_INVOKABLE QUrl screenPart(const QString& file) const;
    // An option's translated name in title case.
    Q_INVOKABLE QString titleOf(const QString& option) const;

signals:
    void optionChanged();
    void canNotClickChanged();
    void namesChanged();
    void partsChanged();
    void pickedRowChanged();
    void barGrowthChanged();
    void unitChanged();

protected:
    void onMapReady() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void stateClicked(const QString& state) override;

private:
    void setCanNotClick(bool on);
    // Map taps (and rows) are ignored for ms; afterwards they count again where the option allows.
    void startTapBlock(int ms);
    void setBarGrowth(double g);

    UsCityClass m_cities;
    UsFlagSheetClass m_flagSheet;
    QString m_option = QStringLiteral("states");
    bool m_canNotClick = false;
    bool m_namesOn = true;
    bool m_namesToggleShown = true;
    QColor m_colorFill = QColor(255, 251, 230);
    ExploreColourings* m_colourings = nullptr;
    ExploreLists* m_lists = nullptr;
    QString m_pickedRow;
    double m_barGrowth = 1;
    QPointer<QVariantAnimation> m_bars;
    bool m_refocusQueued = false;
    QPointer<QObject> m_tapWait;
    QPointer<QQuickItem> m_zoomBut;
    QPointer<QObject> m_handOver;
    QPointer<ListPanel> m_panel;
    ExploreMarkerLayers* m_marks = nullptr;
    ExploreFocus* m_focus = nullptr;
    qreal m_unit = 1;
};

}  // namespace fs
