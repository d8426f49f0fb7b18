#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

class QAbstractAnimation;
#include <QAnimationGroup>

#include "explore/ExploreMarkerModel.h"

namespace fs {

// A mark on the explore map, in map units, drawn by a Repeater from its layer's model (each
// kind's QML file makes required the roles it takes): a state's name, a state's flag or a city's
// icon. It stands at its place (a name hangs as its size says) and reports itself to the
// screen's marks, which pop flags and icons in with the west-to-east wave when their option is
// chosen; QML draws it and reports a press on its tap area.
class ExploreMarker : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fs::ExploreMarkerModel::Kind kind MEMBER m_kind NOTIFY fieldsChanged)
    Q_PROPERTY(QString key MEMBER m_key NOTIFY fieldsChanged)          // state or city key
    Q_PROPERTY(QString code MEMBER m_code NOTIFY fieldsChanged)        // lower-case postal code
    Q_PROPERTY(QPointF place READ place WRITE setPlace NOTIFY fieldsChanged)
    Q_PROPERTY(double per MEMBER m_per NOTIFY fieldsChanged)           // a state's size figure
    Q_PROPERTY(QRect frame MEMBER m_frame NOTIFY fieldsChanged)        // flag sheet frame
    Q_PROPERTY(bool capital MEMBER m_capital NOTIFY fieldsChanged)
    Q_PROPERTY(double delay MEMBER m_delay NOTIFY fieldsChanged)       // seconds
    Q_PROPERTY(double scaleSet MEMBER m_scaleSet NOTIFY fieldsChanged) // full scale
    // The part the map's style colours (none: the mark keeps its colours).
    Q_PROPERTY(QQuickItem* tinted MEMBER m_tinted NOTIFY tintedChanged)
    Q_PROPERTY(double flagScale READ flagScale CONSTANT)
    Q_PROPERTY(QColor capitalDot READ capitalDot CONSTANT)
public:
    // Flag markers: the sheet frame drawn at this size; the pop-in overshoots and settles.
    static constexpr double kFlagScale = 0.26;
    static constexpr int kPopMs = 500;

    explicit ExploreMarker(QQuickItem* parent = nullptr);

    ExploreMarkerModel::Kind kind() const { return m_kind; }
    QString key() const { return m_key; }
    QString code() const { return m_code; }
    QPointF place() const { return m_place; }
    void setPlace(QPointF p);
    bool capital() const { return m_capital; }
    QQuickItem* tinted() const { return m_tinted; }
    double flagScale() const { return kFlagScale; }
    QColor capitalDot() const;
    double delay() const { return m_delay; }
    double scaleSet() const { return m_scaleSet; }

    void setZero();
    // Scale 0 to scaleSet in 0.5 s after `delay`: back-out for flags, cubic-out for cities.
    void popIn(bool overshoot);
    QAbstractAnimation* popAnimation() const { return m_pop; }

    // The tap area was pressed (primary button or a touch) at a point of the scene; the
    // accessibility press passes none and counts as a press on the marker itself.
    Q_INVOKABLE void press(QPointF scenePoint = QPointF(-1, -1));

signals:
    void fieldsChanged();
    void tintedChanged();
    void pressed(QPointF scenePoint);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void stand();
    ExploreMarkerModel::Kind m_kind = ExploreMarkerModel::Kind::Flag;
    QString m_key, m_code;
    QPointF m_place;
    double m_per = 0;
    QRect m_frame;
    bool m_capital = false;
    double m_delay = 0;
    double m_scaleSet = 1;
    QPointer<QQuickItem> m_tinted;
    QPointer<QAbstractAnimation> m_pop;
};

// The big flag: a state's flag large with its name, growing out of `startPos`. QML hands over
// `content` (the box that scales), `backdrop`, `namePlate` with its Scale transform
// `namePlateScale`, and `nameLabel`; the close button calls close().
class BigFlag : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF startPos MEMBER m_start NOTIFY fieldsChanged)
    Q_PROPERTY(QUrl picture MEMBER m_picture NOTIFY fieldsChanged)
    Q_PROPERTY(double ratio MEMBER m_ratio NOTIFY fieldsChanged)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantMap parts MEMBER m_parts NOTIFY fieldsChanged)
public:
    explicit BigFlag(QQuickItem* parent = nullptr);

    QPointF startPos() const { return m_start; }
    QAnimationGroup* opening() const { return m_opening; }
    // The pivot at startPos and the four tweens of the table.
    void appear();
    Q_INVOKABLE void fitName();
    Q_INVOKABLE void close();

signals:
    void fieldsChanged();

private:
    QObject* part(const char* name) const;
    QPointF m_start{300, 300};
    QUrl m_picture;
    double m_ratio = 1.5;
    QString m_name;
    QVariantMap m_parts;
    QPointer<QAnimationGroup> m_opening;
};

}  // namespace fs
