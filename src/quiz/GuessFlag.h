#pragma once
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QAbstractAnimation;

namespace fs {

// The candidates of a four-flags question live on the map, in map units. Their motion runs
// here, on the animation clock; GuessLayer.qml draws them.

// A line from a candidate state's centre towards its flag, with a red dot at the centre. Both
// grow with `growth` from 0.01 to 1.
class GuessLine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the four-flags quiz")
    Q_PROPERTY(QPointF start READ start CONSTANT)
    Q_PROPERTY(QPointF tip READ tip NOTIFY changed)
    Q_PROPERTY(qreal length READ length NOTIFY changed)
    Q_PROPERTY(qreal angle READ angle CONSTANT)
    Q_PROPERTY(qreal dotRadius READ dotRadius NOTIFY changed)
    Q_PROPERTY(qreal growth READ growth WRITE setGrowth NOTIFY changed)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity NOTIFY changed)
public:
    GuessLine(QPointF start, QPointF end, QObject* parent = nullptr);

    QPointF start() const { return m_start; }
    QPointF end() const { return m_end; }
    QPointF tip() const { return m_start + (m_end - m_start) * m_growth; }
    qreal length() const;
    qreal angle() const;  // degrees, clockwise from the x axis
    qreal dotRadius() const;
    qreal growth() const { return m_growth; }
    void setGrowth(qreal v);
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal v);

    // Grows after its delay.
    void appear();
    // Fades out, then deletes itself.
    void fadeOut();

signals:
    void changed();

private:
    QPointF m_start, m_end;
    qreal m_growth;
    qreal m_opacity = 1;
    QPointer<QAbstractAnimation> m_anim;
};

// A candidate flag (`flagGuess`): the state's flag in a 200 x 120 box whose corner nearest the
// state meets the end of its line. It starts at the state's centre, transparent, and moves out
// to its slot. Its tap area (the painted flag) answers through the quiz's hit test.
class GuessFlag : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the four-flags quiz")
    Q_PROPERTY(QString country READ country CONSTANT)
    // What the flag shows, in words (never the state's name): what a screen reader says of it.
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(int slot READ slot CONSTANT)
    Q_PROPERTY(QUrl picture READ picture CONSTANT)
    Q_PROPERTY(QPointF position READ position WRITE setPosition NOTIFY changed)
    Q_PROPERTY(QSizeF boxSize READ boxSize CONSTANT)
    Q_PROPERTY(QRectF pictureRect READ pictureRect CONSTANT)
    Q_PROPERTY(QRectF shadowRect READ shadowRect CONSTANT)
    Q_PROPERTY(QPointF pivot READ pivot CONSTANT)
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity NOTIFY changed)
    Q_PROPERTY(qreal scale READ scale WRITE setScale NOTIFY changed)
    Q_PROPERTY(qreal wrongOpacity READ wrongOpacity WRITE setWrongOpacity NOTIFY changed)
    Q_PROPERTY(bool tapEnabled READ tapEnabled NOTIFY changed)
public:
    // `aspect` is the flag picture's width over its height; `boxScale` grows the flag box (and
    // keeps its corner on the line's end) where the map is seen too small for a 200-unit flag.
    GuessFlag(const QString& country, int slot, QPointF centre, const QUrl& picture, double aspect,
              QObject* parent = nullptr, double boxScale = 1.0);

    QString country() const { return m_country; }
    QString description() const;
    int slot() const { return m_slot; }
    QUrl picture() const { return m_pictureUrl; }
    QPointF position() const { return m_pos; }
    void setPosition(QPointF p);
    QSizeF boxSize() const;
    QRectF pictureRect() const { return m_picture; }
    QRectF shadowRect() const;
    QPointF pivot() const;
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal v);
    qreal scale() const { return m_scale; }
    void setScale(qreal v);
    qreal wrongOpacity() const { return m_wrong; }
    void setWrongOpacity(qreal v);
    bool tapEnabled() const { return m_tapEnabled; }
    void setTapEnabled(bool on);

    // The painted flag in map units, as it is drawn now (moved and scaled).
    QRectF pictureOnMap() const;
    // The painted flag in map units once it has moved out to its slot.
    QRectF pictureAtRest() const;
    // The tap area: the painted flag, grown about its centre to at least `minSide` map units.
    QRectF tapArea(qreal minSide) const;

    // Moves out to its slot, fading in, after its delay.
    void appear();
    // The press bounce, from and back to the resting scale.
    Q_INVOKABLE void pressFlag();
    // The wrong-answer flash of its overlay.
    Q_INVOKABLE void wrongAnsw();
    // Fades out, then deletes itself. Its tap area is off from the start of the fade.
    void fadeOut();

signals:
    void changed();

private:
    QString m_country;
    int m_slot;
    QPointF m_centre;
    double m_boxScale;
    QUrl m_pictureUrl;
    QPointF m_pos;
    QRectF m_picture;
    qreal m_opacity = 0;
    qreal m_scale = 1;
    qreal m_wrong = 0;
    bool m_tapEnabled = true;
    QPointer<QAbstractAnimation> m_entrance, m_bounce, m_flash, m_fade;
};

}  // namespace fs
