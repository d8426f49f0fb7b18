#pragma once
#include <QPointer>
#include <memory>

#include "core/Answer.h"
#include "core/GameScreen.h"
#include "core/ScreenOps.h"
#include "data/StateTable.h"
#include "map/ColorPicking.h"
#include "map/MapStyle.h"
#include "map/StatePolygon.h"
#include "map/StateMapItem.h"
#include "camera/MapCamera.h"

namespace fs {

class CirclePointer;
class CapitalIcon;

// Base of every map screen: builds the state map from its own copy of the state table, styles
// it, picks the state under a tap through the colour-ID image and places the markers. A screen
// acts on a picked state by overriding stateClicked().
//
// QML sets `map` (the StateMapItem) and `camera`; the map is built when the component is
// complete: states, colour-ID image, style, then onMapReady() for the screen's own set-up.
class MapScreen : public fs::GameScreen, public ClickOnMapOp, public MapStyleOp
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(fs::ClickOnMapOp fs::MapStyleOp)
    Q_PROPERTY(fs::StateMapItem* map READ map WRITE setMap NOTIFY mapChanged)
    Q_PROPERTY(fs::MapCamera* camera READ camera WRITE setCamera NOTIFY cameraChanged)
    Q_PROPERTY(fs::Modes::StyleVariant styleVariant READ styleVariant WRITE setStyleVariant NOTIFY styleVariantChanged)
    Q_PROPERTY(bool explorePicking MEMBER m_explorePicking NOTIFY explorePickingChanged)
    Q_PROPERTY(QString lastPicked READ lastPicked NOTIFY statePicked)
public:
    // Taps within this long of the last accepted one are ignored on the explore map.
    static constexpr int kExploreTapLockMs = 200;
    // States this small ("per") get circle pointers.
    static constexpr double kSmallStatePer = 6;

    explicit MapScreen(QQuickItem* parent = nullptr);
    ~MapScreen() override;

    StateMapItem* map() const { return m_map; }
    void setMap(StateMapItem* m);
    MapCamera* camera() const { return m_camera; }
    void setCamera(MapCamera* c);
    StyleVariant styleVariant() const { return m_style.variant(); }
    void setStyleVariant(StyleVariant v);
    bool explorePicking() const { return m_explorePicking; }
    void setExplorePicking(bool on) { m_explorePicking = on; }

    const UsStateClass& states() const { return m_states; }
    const StateRecord* record(const QString& state) const { return m_states.find(state); }
    Q_INVOKABLE fs::StateBase* stateBase(const QString& state) const;
    Q_INVOKABLE fs::StatePolygon* polygon(const QString& state) const;  // the base's first polygon
    QList<StatePolygon*> polygons(const QString& state) const;
    // A complete copy of a state's base: its polygons in their colours of the moment, and the
    // base and every polygon in the groups of the original (a copied state restyles as one).
    StateBase* cloneBase(const StateBase* base, QObject* parent);
    const ColorIdImage& idImage() const { return m_idImage; }
    ColorStyle& colorStyle() { return m_style; }

    // The style settings ("color256", "shadow", "mapStyle"): the live ones unless a test set its own.
    StyleSettings styleSettings() const;
    void setStyleSettings(const StyleSettings& s);

    // Builds the map once (called from componentComplete; idempotent).
    void buildMap();
    void createIDImage();
    Q_INVOKABLE void setColorStyle();
    // MapStyleOp
    Q_INVOKABLE void customColorMap() override;
    Q_INVOKABLE void colorMap256() override;
    Q_INVOKABLE void shadowShow(bool show) override;
    // ClickOnMapOp: picks at the camera's pointer.
    Q_INVOKABLE void clickOnMap() override;
    // Picks at a map point: the first state in table order whose colour ID is under it.
    Q_INVOKABLE void getColorID(QPointF mapPos);
    // Picks a state as a tap on its centre would, on the copy of the map nearest the view: for
    // players who name the state from the keyboard or a screen reader.
    Q_INVOKABLE void pickState(const QString& state);
    // The state under a map point without acting on it ("" for none).
    Q_INVOKABLE QString stateAt(QPointF mapPos) const;

    // Markers.
    void circlePointer(const QString& state, Answer kind);
    void circlePointerHint(const QString& state, Answer kind);
    // The hint pointer on a small state that is asked, in its own colours, steady (the state
    // itself pulses) and seen at least kAskedPointerPx wide whatever the zoom: the state alone
    // would be a few pixels.
    static constexpr qreal kAskedPointerPx = 48;
    void askedPointer(const QString& state);
    // Points at a state named from the keyboard, whatever its size, until the next call; an
    // empty name takes the pointer away.
    void namedPointer(const QString& state);
    Q_INVOKABLE void capitalIcon(const QString& state);

signals:
    void mapChanged();
    void cameraChanged();
    void styleVariantChanged();
    void explorePickingChanged();
    void statePicked(const QString& state);
    void mapReady();

protected:
    void componentComplete() override;
    // The screen's action on a picked state.
    virtual void stateClicked(const QString& state);
    void picked(const QString& state);
    // After the map is built and styled: the screen's own set-up.
    virtual void onMapReady() {}
    // Whether taps are picked through the colour-ID image (a screen whose answers come some
    // other way does not load it).
    virtual bool needsColorIdImage() const { return true; }

private:
    QString lastPicked() const { return m_lastPicked; }
    void placePointer(const QString& state, Answer kind, const QString& tag);
    CirclePointer* makePointer(const StateRecord& state, Answer kind, const QString& tag, bool blink = true);

    friend class MapScreenTargets;

    UsStateClass m_states;
    ColorIdLookup m_lookup;
    ColorIdImage m_idImage;
    std::shared_ptr<const void> m_opening;  // the map pictures made for the first frame, held
    ColorStyle m_style;
    std::unique_ptr<StyleSettings> m_settings;
    QPointer<StateMapItem> m_map;
    QPointer<MapCamera> m_camera;
    QMetaObject::Connection m_tapConn, m_inputConn;
    bool m_built = false;
    bool m_explorePicking = false;
    bool m_tapLocked = false;
    QString m_lastPicked;
};

}  // namespace fs
