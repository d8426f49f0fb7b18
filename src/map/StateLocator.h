#pragma once
#include <QColor>
#include <QHash>
#include <QImage>
#include <QQuickPaintedItem>

#include "data/StateTable.h"

namespace fs {

// A small still map that shows where one state lies: the state in its own colour among its
// neighbours and the land around. Painted once per change of state or size, so it costs
// nothing at rest and needs no camera.
class StateLocator : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QColor stateColor MEMBER m_stateColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor landColor MEMBER m_landColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor aroundColor MEMBER m_aroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor seaColor MEMBER m_seaColor NOTIFY colorsChanged)
    // Corner radius of the picture.
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY colorsChanged)
public:
    // The view holds the state at most this share of its width or height, and at least this
    // much of the map around it (map units), so the neighbours tell where it is.
    static constexpr qreal kStateShare = 0.4;
    static constexpr qreal kMinViewW = 900;
    static constexpr qreal kMinViewH = 560;
    // A state whose box (its outline with the margin the map pictures keep) is drawn smaller
    // than this (pixels) gets a ring round it.
    static constexpr qreal kRingBelowPx = 40;

    explicit StateLocator(QQuickItem* parent = nullptr);
    ~StateLocator() override;  // the map pictures it drew from may go

    QString state() const { return m_state; }
    void setState(const QString& s);

    // The part of the map (map units) shown for a state's box in an item of `size`: round the
    // state, and moved inside the land around where it fits (beyond it the back map fades out).
    static QRectF viewFor(const QRectF& stateBox, const QSizeF& size);

    void paint(QPainter* painter) override;

signals:
    void stateChanged();
    void colorsChanged();

private:
    UsStateClass m_table;
    QString m_state;
    QColor m_stateColor{0xe2, 0x57, 0x4c};
    QColor m_landColor{0xeb, 0xd4, 0x97};
    QColor m_aroundColor{0xbb, 0xcf, 0xd7};
    QColor m_seaColor{0x80, 0xc2, 0xd2};
    qreal m_radius = 0;
};

}  // namespace fs
