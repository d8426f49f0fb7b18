#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>

#include <QAnimationGroup>

namespace fs {

class ArticleLookup;
class ExploreFocus;
class StateMapItem;

// A detail banner beside a focused place: the state banner (flag, name, capital, big-flag and
// article buttons) or the value banner (a name and one value). It opens with a staggered
// animation, follows its anchor marker whenever the view moves, and closes on its button.
//
// QML hands over its animated parts in `parts`: the Scale transforms "bodyScale", "infoScale",
// "nameScale", "flagScale", "titleScale", "lineScale", "shadowScale" and the items "flagPicture",
// "title", "line", "shadow"; `titleLabel` and `lineLabel` are the texts fitted by line count.
class DetailBanner : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString countryName MEMBER m_name NOTIFY fieldsChanged)
    Q_PROPERTY(QString secondText MEMBER m_second NOTIFY fieldsChanged)
    Q_PROPERTY(bool unitShown MEMBER m_unit NOTIFY fieldsChanged)
    Q_PROPERTY(bool stateBanner MEMBER m_stateBanner NOTIFY fieldsChanged)
    Q_PROPERTY(QUrl flagTexture MEMBER m_flag NOTIFY fieldsChanged)
    Q_PROPERTY(double flagRatio READ flagRatio NOTIFY fieldsChanged)
    Q_PROPERTY(double shadowScale READ shadowScale NOTIFY fieldsChanged)
    // The flag holder's lean: kShear as the banner opens, upright (0) once its opening ends.
    Q_PROPERTY(double shear READ shear WRITE setShear NOTIFY shearChanged)
    Q_PROPERTY(QQuickItem* emptyNode READ emptyNode WRITE setEmptyNode NOTIFY fieldsChanged)
    Q_PROPERTY(QPointF offsetSafe MEMBER m_offsetSafe NOTIFY fieldsChanged)
    Q_PROPERTY(QVariantMap parts MEMBER m_parts NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* titleLabel MEMBER m_titleLabel NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* lineLabel MEMBER m_lineLabel NOTIFY partsChanged)
    // A hidden notification of what the banner says, shown as it opens: a reader speaks it, so
    // a state chosen in the list by keys is heard as a tap's banner is seen.
    Q_PROPERTY(QQuickItem* announcer MEMBER m_announcer NOTIFY partsChanged)
    Q_PROPERTY(bool lookupBusy READ lookupBusy NOTIFY lookupChanged)
    // The article lookup's state ("w" of the record) and language (localWiki at creation).
    Q_PROPERTY(QString entityId MEMBER m_entity NOTIFY fieldsChanged)
    Q_PROPERTY(QString siteLanguage MEMBER m_language NOTIFY fieldsChanged)
public:
    // The flag holder leans as it swings in: a point y units down is drawn 0.407 y further left.
    static constexpr double kShear = -0.407;
    // The flag picture's width for a height of 128 keeps its proportions.
    static constexpr double kFlagHeight = 128;
    // The smallest a banner's text gets when a single word is wider than its label.
    static constexpr int kMinFontSize = 22;

    explicit DetailBanner(QQuickItem* parent = nullptr);
    ~DetailBanner() override;

    QString countryName() const { return m_name; }
    double shear() const { return m_shear; }
    void setShear(double s);
    double flagRatio() const { return m_ratio; }
    double shadowScale() const;
    QQuickItem* emptyNode() const { return m_anchor; }
    void setEmptyNode(QQuickItem* n);
    void setFlag(const QUrl& picture, double ratio);
    void setMap(StateMapItem* map);
    // What opened it: its scale, its close and its flag's big flag go through it.
    void setOwner(ExploreFocus* f) { m_owner = f; }
    QAnimationGroup* opening() const { return m_opening; }
    bool lookupBusy() const;
    ArticleLookup* lookup() const { return m_lookup; }

    // Sets every animated part to its start and plays the opening; fits the fonts once the
    // labels are laid out.
    Q_INVOKABLE void open();
    Q_INVOKABLE void fitFonts();
    // Puts the banner at its anchor's place now.
    Q_INVOKABLE void follow();
    // The close button.
    Q_INVOKABLE void close();
    // The flag button, pressed at a scene point: the big flag of this state grows from there.
    Q_INVOKABLE void showBigFlag(QPointF scenePoint = QPointF(-1, -1));
    // The article button.
    Q_INVOKABLE void openArticle();

signals:
    void fieldsChanged();
    // Apart from fieldsChanged: the view sets these while it is built, and a write that told
    // every text bound to the fields would re-enter the text binding being evaluated.
    void partsChanged();
    void lookupChanged();
    void shearChanged();

private:
    QObject* part(const char* name) const;

    QString m_name, m_second, m_entity, m_language;
    bool m_unit = false;
    bool m_stateBanner = true;
    QUrl m_flag;
    double m_ratio = 1.5;
    double m_shear = kShear;
    QPointer<QQuickItem> m_anchor;
    QPointer<StateMapItem> m_map;
    QPointer<ExploreFocus> m_owner;
    QMetaObject::Connection m_viewConn;
    QPointF m_offsetSafe;
    QVariantMap m_parts;
    QPointer<QQuickItem> m_titleLabel, m_lineLabel, m_announcer;
    QPointer<QAnimationGroup> m_opening;
    ArticleLookup* m_lookup = nullptr;
};

}  // namespace fs
