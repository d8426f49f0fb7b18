#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QUrl>

namespace fs {

// A hint pop-up (`flagDetailBanner2`): the flag, name and capital of a wrongly picked state,
// opened where the player acted. It plays its animation "move" once and then removes itself;
// several can be open at once. Its look and the animation are HintFlagPopup.qml.
class HintFlagItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString countrL MEMBER countrL NOTIFY fieldsChanged)
    Q_PROPERTY(QString capL MEMBER capL NOTIFY fieldsChanged)
    Q_PROPERTY(QString flagTex MEMBER flagTex NOTIFY fieldsChanged)
    Q_PROPERTY(QUrl flagSource READ flagSource NOTIFY flagChanged)
    Q_PROPERTY(QRect flagFrame READ flagFrame NOTIFY flagChanged)
    Q_PROPERTY(qreal flagY READ flagY NOTIFY flagChanged)
    Q_PROPERTY(QQuickItem* nameLabel MEMBER m_nameLabel NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* capLabel MEMBER m_capLabel NOTIFY partsChanged)
    // Size of the pop-up's box in its own (unscaled) units, set by its layout, and where the box
    // goes relative to the pop-up's origin so that it stays in the free map area.
    Q_PROPERTY(QSizeF boxSize READ boxSize WRITE setBoxSize NOTIFY placeChanged)
    Q_PROPERTY(QPointF boxOffset READ boxOffset NOTIFY placeChanged)
    // Where the pointer to the spot leaves the box: the box's point nearest the spot, in the
    // pop-up's own units from its origin (the spot itself when the box covers it).
    Q_PROPERTY(QPointF tailStart READ tailStart NOTIFY placeChanged)
    // The key-frame animation "move"; its end removes the pop-up.
    Q_PROPERTY(QObject* move MEMBER m_move NOTIFY partsChanged)
public:
    static constexpr qreal kScale = 0.6;

    explicit HintFlagItem(QQuickItem* parent = nullptr);

    QString countrL, capL, flagTex;

    QUrl flagSource() const { return m_source; }
    QRect flagFrame() const { return m_frame; }
    qreal flagY() const { return m_flagY; }

    // Fills the labels and the flag, fits every pop-up label on the screen at the end of the
    // frame and plays "move" once.
    Q_INVOKABLE void setFlag();
    // The fitting of every `flagLabel` label of the current screen.
    static void fitAllLabels();

    // The area the box must stay in, the rects it must keep off and those of the states it must
    // leave seen, in the parent's coordinates (the pop-up's position is the spot it belongs to).
    void setPlacement(const QRectF& free, const QList<QRectF>& keepClear, const QList<QRectF>& avoid = {});
    QSizeF boxSize() const { return m_boxSize; }
    void setBoxSize(const QSizeF& s);
    QPointF boxOffset() const { return m_boxOffset; }
    QPointF tailStart() const;
    // The box as seen in the parent's coordinates.
    QRectF boxRect() const;

signals:
    void fieldsChanged();
    void flagChanged();
    void partsChanged();
    void placeChanged();

private:
    void place();

    QRect m_frame;
    QUrl m_source;
    qreal m_flagY = 0;
    QSizeF m_boxSize;
    QPointF m_boxOffset;
    QRectF m_free;
    QList<QRectF> m_keepClear;
    QList<QRectF> m_avoid;
    QPointer<QQuickItem> m_nameLabel, m_capLabel;
    QPointer<QObject> m_move;
};

}  // namespace fs
