#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QUrl>

namespace fs {

// The flag mode's question (`flagShow`): a state's flag, large, at the overlay's flag anchor. Its
// frame keeps the picture's own proportions; once a frame has laid the picture out, the long
// shadow is put under it at 3.2 x 4.01 of the picture's size and "flagIn" plays. Its look is
// FlagShow.qml.
class FlagShowItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString state READ state NOTIFY flagChanged)
    // What the flag shows, in words (never the state's name).
    Q_PROPERTY(QString description READ description NOTIFY flagChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY flagChanged)
    Q_PROPERTY(qreal aspect READ aspect NOTIFY flagChanged)
    Q_PROPERTY(QRectF shadowRect READ shadowRect NOTIFY shadowChanged)
    Q_PROPERTY(QQuickItem* picture MEMBER m_picture NOTIFY partsChanged)
    Q_PROPERTY(QObject* flagIn MEMBER m_flagIn NOTIFY partsChanged)
public:
    explicit FlagShowItem(QQuickItem* parent = nullptr);

    QString state() const { return m_state; }
    QString description() const;
    QUrl source() const { return m_source; }
    qreal aspect() const { return m_aspect; }
    QRectF shadowRect() const { return m_shadow; }
    QQuickItem* picture() const { return m_picture; }

    // Loads the state's single flag picture and sets the frame's aspect from it.
    void setFlag(const QString& state, const QString& postal);
    // Puts the shadow under the laid-out picture and plays "flagIn"; run after a frame was drawn.
    void placeShadow();
    // The picture's laid-out rectangle in this item.
    QRectF pictureRect() const;

signals:
    void flagChanged();
    void shadowChanged();
    void partsChanged();

private:
    void updateShadow();

    QString m_state;
    QUrl m_source;
    qreal m_aspect = 1.5;
    QRectF m_shadow;
    bool m_placed = false;
    QPointer<QQuickItem> m_picture;
    QPointer<QObject> m_flagIn;
};

}  // namespace fs
