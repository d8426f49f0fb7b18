#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QUrl>

class QAbstractAnimation;
class QParallelAnimationGroup;
class QVariantAnimation;

namespace fs {
class GameScreen;

// One won flag of the side bar. Flies from where the player acted into its slot, then can be
// pressed to swell its slot, unfold a strip with the state's name and capital and show the state
// on the map. Its look (flag picture, strip, labels, press area) is CollectedFlag.qml; the
// behaviour and every timing live here.
class CollectedFlagItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString countryName READ countryName WRITE setCountryName NOTIFY textChanged)
    Q_PROPERTY(QString capName READ capName WRITE setCapName NOTIFY textChanged)
    Q_PROPERTY(bool actBut READ actBut NOTIFY actButChanged)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY buttonEnabledChanged)
    // The state's lower-case postal code; its flag is flagSource.
    Q_PROPERTY(QString flagCode READ flagCode WRITE setFlagCode NOTIFY flagCodeChanged)
    Q_PROPERTY(QUrl flagSource READ flagSource NOTIFY flagCodeChanged)
    // Parts of the look the behaviour drives, set by the QML file.
    Q_PROPERTY(QQuickItem* infoStrip MEMBER m_strip NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* nameLabel MEMBER m_nameLabel NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* capLabel MEMBER m_capLabel NOTIFY partsChanged)
    // The slot the flag flies into (its first child holds the flag once landed).
    Q_PROPERTY(QQuickItem* slotItem READ slotItem NOTIFY slotChanged)
public:
    static constexpr int kClickLockMs = 200;
    static constexpr int kFlightMs = 500;
    static constexpr int kFadeMs = 200;
    static constexpr int kSlotOpenMs = 400;
    static constexpr int kSwellMs = 300;
    static constexpr int kSwellDelayMs = 200;
    static constexpr qreal kSlotHeight = 70;
    static constexpr qreal kSwell = 1.3;
    static constexpr QSizeF kStartSize{10, 60};
    static constexpr QSizeF kRestSize{80, 60};

    explicit CollectedFlagItem(QQuickItem* parent = nullptr);
    ~CollectedFlagItem() override;

    QString countryName() const { return m_countryName; }
    void setCountryName(const QString& n);
    QString capName() const { return m_capName; }
    void setCapName(const QString& n);
    bool actBut() const { return m_actBut; }
    bool buttonEnabled() const { return m_buttonEnabled; }
    bool clickLocked() const { return m_clickLock; }
    QString flagCode() const { return m_code; }
    void setFlagCode(const QString& code);
    QUrl flagSource() const;
    QQuickItem* slotItem() const { return m_slot; }
    QQuickItem* infoStrip() const { return m_strip; }

    // The flight: position, opacity, size and the slot's opening all start together. `target`
    // and `overlay` are overlay coordinates; `slotRect` is carried along unused.
    void moveTween(QQuickItem* slot, const QRectF& slotRect, const QPointF& target, QQuickItem* overlay);
    bool flightRunning() const;
    bool landed() const { return m_landed; }

    // The press area's action: open or close.
    Q_INVOKABLE void checkBut();
    // Closes without telling the screen.
    void tweenOut();
    void showInfo();
    void setText();
    void updateTextSize();

signals:
    void textChanged();
    void actButChanged();
    void buttonEnabledChanged();
    void flagCodeChanged();
    void partsChanged();
    void slotChanged();
    // Any flight animation started or stopped (the auto-scroll reads this).
    void flightChanged();

protected:
    void componentComplete() override;

private:
    GameScreen* screen() const;
    void handOver();
    void updateFlightPosition(qreal progress);
    void swell(bool open);
    void setButtonEnabled(bool on);

    QString m_countryName, m_capName;
    bool m_actBut = false;
    bool m_clickLock = false;
    bool m_buttonEnabled = false;
    bool m_landed = false;
    QString m_code;
    QPointer<QQuickItem> m_strip, m_nameLabel, m_capLabel;
    QPointer<QQuickItem> m_slot, m_overlay;
    QPointF m_start, m_target;   // overlay coordinates while flying
    QPointF m_handStart;         // holder coordinates at the hand-over
    qreal m_handProgress = 0;    // flight progress at the hand-over
    QPointer<QParallelAnimationGroup> m_flight;
    QPointer<QVariantAnimation> m_fade;
    QPointer<QParallelAnimationGroup> m_swell;
};

}  // namespace fs
