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
#include "explore/ExploreLists.h"
#include "explore/ExploreMarkerLayers.h"
#include "explore/ListPanel.h"
#include "camera/MapScreen.h"

namespace fs {

class CameraFlight;
class DetailBanner;

class ExploreMarker;

// The explore screen. QML lays out the parts and hands them over (`banners`, the components
// of banners and the big flag, `zoomButtons`, `handOverElement`) and draws the marks from
// `marks`' models; the screen does everything a tap, a row or an option asks.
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
    Q_PROPERTY(QQuickItem* banners MEMBER m_banners NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* safeArea MEMBER m_safeArea NOTIFY partsChanged)
    Q_PROPERTY(fs::ListPanel* listPanel MEMBER m_panel NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* stateBannerComponent MEMBER m_stateBannerComp NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* valueBannerComponent MEMBER m_valueBannerComp NOTIFY partsChanged)
    // The name labels, flag markers and city icons in the map's layers.
    Q_PROPERTY(fs::ExploreMarkerLayers* marks READ marks CONSTANT)
    Q_PROPERTY(QQmlComponent* bigFlagComponent MEMBER m_bigFlagComp NOTIFY partsChanged)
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
    Q_PROPERTY(QString highlighted READ highlighted NOTIFY highlightChanged)
    Q_PROPERTY(bool flightRunning READ flightRunning NOTIFY flightChanged)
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
    QString highlighted() const { return m_highlighted; }
    bool flightRunning() const;
    const UsCityClass& cities() const { return m_cities; }
    ListPanel* listPanel() const { return m_panel; }
    qreal unit() const { return m_unit; }
    void setUnit(qreal unit);

    ExploreLists* lists() const { return m_lists; }
    QString pickedRow() const { return m_pickedRow; }
    double barGrowth() const { return m_barGrowth; }

    ExploreColourings* colourings() const { return m_colourings; }
    ExploreMarkerLayers* marks() const { return m_marks; }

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

    // Focus (a picked state, a city icon, a list row).
    Q_INVOKABLE void colorClickedCountry(const QString& state, int answer = 1);
    Q_INVOKABLE void flagDetail(const QString& state, const QString& place);
    void flagDetail(const QString& state) override { flagDetail(state, QStringLiteral("map")); }
    Q_INVOKABLE void flagDetailFlag(const QString& state, const QString& place);
    Q_INVOKABLE void flagDetailCity(const QString& city, const QString& place);
    Q_INVOKABLE void flagDetailPopulation(const QString& state, const QString& place);
    Q_INVOKABLE void flagDetailTerritory(const QString& state, const QString& place);
    Q_INVOKABLE void selectCountry(const QString& state, const QString& flagCode = {});
    Q_INVOKABLE void selectFlag(const QString& state, const QString& flagCode = {});
    Q_INVOKABLE void selectCity(const QString& city);
    // A row's button: moves the selection mark, then calls the focus operation of its list.
    Q_INVOKABLE void pressRow(const QString& list, const QString& key);
    Q_INVOKABLE void clearFlag();
    Q_INVOKABLE void clearFlagDetail() override;
    Q_INVOKABLE void setCamPositionMove(QPointF target);

    // The big flag over the interface, growing from the point pressed (`from`, in the scene).
    Q_INVOKABLE void showBigStateFlag(const QString& code, const QString& state);
    Q_INVOKABLE void showBigCountryFlag(const QUrl& picture, const QString& name, QPointF from = QPointF(-1, -1));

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
    void highlightChanged();
    void flightChanged();
    void unitChanged();

protected:
    void onMapReady() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void stateClicked(const QString& state) override;

private:
    enum class Banner { None, State, Value };
    struct Focus
    {
        QPointF anchor;
        bool capital = false;
        bool highlight = true;
        Banner banner = Banner::None;
    };
    void focus(const QString& key, const Focus& f, const QVariantMap& fields);
    void setHighlight(const QString& state);
    void restoreHighlight();
    void forgetHighlight();
    void setCanNotClick(bool on);
    // Map taps (and rows) are ignored for ms; afterwards they count again where the option allows.
    void startTapBlock(int ms);
    void setBarGrowth(double g);
    QObject* create(QQmlComponent* c, QQuickItem* parent, const QVariantMap& props);

    UsCityClass m_cities;
    UsFlagSheetClass m_flagSheet;
    QString m_option = QStringLiteral("states");
    bool m_canNotClick = false;
    bool m_namesOn = true;
    bool m_namesToggleShown = true;
    QString m_highlighted;
    QColor m_colorFill = QColor(255, 251, 230);
    ExploreColourings* m_colourings = nullptr;
    ExploreLists* m_lists = nullptr;
    QString m_pickedRow;
    double m_barGrowth = 1;
    QPointer<QVariantAnimation> m_bars;
    CameraFlight* m_flight = nullptr;
    bool m_refocusQueued = false;
    // After a resize: the open banner's place back where a focus puts it, the banner beside it.
    void refocusBanner();
    QPointer<QObject> m_tapWait;
    QPointer<QQuickItem> m_banners, m_safeArea, m_zoomBut;
    QPointer<QQmlComponent> m_stateBannerComp, m_valueBannerComp, m_bigFlagComp;
    QPointer<QObject> m_handOver;
    QPointer<ListPanel> m_panel;
    ExploreMarkerLayers* m_marks = nullptr;
    QPointF m_pressPoint{-1, -1};
    qreal m_unit = 1;
};

}  // namespace fs
