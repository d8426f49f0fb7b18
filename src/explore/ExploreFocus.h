#pragma once
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace fs {

class CameraFlight;
class MapScreen;
class UsCityClass;

// What the explore map shows of one place: the focus on a state or a city (the camera's flight
// there, the state's red highlight, the capital's icon), its detail banner (a state's flag and
// capital, a value, or a city's state) and the big flag. QML hands over the banner layer, the
// safe area and the components; the screen asks it on taps, rows, options and resizes.
class ExploreFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the explore screen")
    Q_PROPERTY(QQuickItem* banners MEMBER m_banners NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* safeArea MEMBER m_safeArea NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* stateBannerComponent MEMBER m_stateBannerComp NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* valueBannerComponent MEMBER m_valueBannerComp NOTIFY partsChanged)
    Q_PROPERTY(QQmlComponent* bigFlagComponent MEMBER m_bigFlagComp NOTIFY partsChanged)
    // The state shown red, remembered while its banner is closed.
    Q_PROPERTY(QString highlighted READ highlighted NOTIFY highlightChanged)
    Q_PROPERTY(bool flightRunning READ flightRunning NOTIFY flightChanged)
public:
    ExploreFocus(MapScreen* screen, const UsCityClass& cities);

    MapScreen* screen() const { return m_screen; }
    QString highlighted() const { return m_highlighted; }
    bool flightRunning() const;
    // How much larger than on a phone the banners are drawn; an open one grows at once.
    qreal unit() const { return m_unit; }
    void setUnit(qreal unit);

    // Focus on a place (`place` says where the ask came from: "map" or "but", a row), each with
    // its banner: a state's flag and capital (with the capital's icon), none for a flag, a city's
    // state, a state's population or area.
    void flagDetail(const QString& state, const QString& place);
    void flagDetailFlag(const QString& state, const QString& place);
    void flagDetailCity(const QString& city, const QString& place);
    void flagDetailPopulation(const QString& state, const QString& place);
    void flagDetailTerritory(const QString& state, const QString& place);
    // The banners and their anchors go.
    void clearFlag();
    // Also the capital's icon; the highlighted state takes its colour back but stays remembered.
    void clearFlagDetail();
    // The red highlight is forgotten (a style recoloured every state).
    void forgetHighlight();

    // Flies the camera straight to a map point; any camera input stops it where it is.
    void setCamPositionMove(QPointF target);
    void clearTween();
    // After a resize: the open banner's place back where a focus puts it, the banner beside it.
    void refocus();

    // The big flag over the interface, growing from `from` (a scene point), else the middle.
    void showBigStateFlag(const QString& code, const QString& state, QPointF from = QPointF(-1, -1));
    void showBigCountryFlag(const QUrl& picture, const QString& name, QPointF from = QPointF(-1, -1));

    // A highlighted state's colour, which a tap's flash ends on.
    static QColor highlightColor() { return QColor::fromRgbF(1, 0, 0); }
    // The state's full-size flag picture and its width / height.
    static QUrl flagPicture(const QString& code, double* ratio);

signals:
    void partsChanged();
    void highlightChanged();
    void flightChanged();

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

    MapScreen* m_screen;
    const UsCityClass& m_cities;
    QString m_highlighted;
    CameraFlight* m_flight = nullptr;
    qreal m_unit = 1;
    QPointer<QQuickItem> m_banners, m_safeArea;
    QPointer<QQmlComponent> m_stateBannerComp, m_valueBannerComp, m_bigFlagComp;
};

}  // namespace fs
