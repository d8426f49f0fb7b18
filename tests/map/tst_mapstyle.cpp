/*
 * Checks the map's colours from text to tint. Colour texts are read into the colours of a
 * StyleSettings, a MapScreen receives these through setStyleSettings, and a styling call then
 * paints the states, background, shadow and labels, whose colours the tests read back. The flat
 * style gives all states one colour, while the many-colour style deals them out from a palette of
 * 60. The settings have to be set before the styling call that is meant to show them.
 */
#include <QSet>

#include "map/MapTestSupport.h"
#include "map/MapStyle.h"

using namespace fs;

// Lets a StyleSettings travel in a QVariant, which the test data column and QFETCH need. The macro
// has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(fs::StyleSettings)

namespace {

QList<StatePolygon*> statePolygons(MapScreen* s)
{
    QList<StatePolygon*> out;
    for (QObject* o : s->tagged("states"))
        out << qobject_cast<StatePolygon*>(o);
    return out;
}

// An invalid colour means that the map has no shadow picture: value(0) gives null on an empty
// list. When there is a base, its first polygon speaks for the whole shadow.
QColor shadowTint(MapScreen* s)
{
    return s->map()->imageBack()->bases().value(0) ? s->map()->imageBack()->bases()[0]->polygons()[0]->tint()
                                                   : QColor();
}

StyleSettings settings(bool many, QStringList style = StyleSettings::defaultMapStyle(), bool shadow = true)
{
    StyleSettings s;
    s.color256 = many;
    // The entries go by position: 0 states, 1 back map, 2 background rectangle, 3 shadow, 4
    // labels.
    s.mapStyle = style;
    s.shadow = shadow;
    return s;
}

}  // namespace

class TstMapStyle : public QObject
{
    Q_OBJECT
private slots:
    void colorTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("six digits") << "#ebd497" << QColor(0xeb, 0xd4, 0x97, 0xff);
        // In the text alpha comes first, while QColor's constructor takes it last: e7 is the alpha
        // and 18, 59, 6b are red, green and blue.
        QTest::newRow("alpha first") << "#e718596b" << QColor(0x18, 0x59, 0x6b, 0xe7);
        QTest::newRow("no hash, alpha first") << "b8ffffff" << QColor(0xff, 0xff, 0xff, 0xb8);
        QTest::newRow("no hash") << "e0e8e9" << QColor(0xe0, 0xe8, 0xe9);
        // QColor's own parser takes the three-digit form, but this one must not.
        QTest::newRow("too short") << "#fff" << QColor();
        QTest::newRow("not hex") << "#zzzzzz" << QColor();
        QTest::newRow("empty") << "" << QColor();
        // A number reader takes these; a colour text does not.
        QTest::newRow("0x inside") << "#0x1234" << QColor();
        // Like its neighbours, this text has six characters once a leading hash is dropped, so its
        // length cannot rule it out and the characters themselves must be checked.
        QTest::newRow("blank inside") << "# 12345" << QColor();
        QTest::newRow("plus sign") << "+12345" << QColor();
        QTest::newRow("trailing blank") << "12345 " << QColor();
    }
    void colorTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        const QColor c = parseColorText(text);
        // An invalid QColor reads as opaque black, so comparing rgba alone would let a failed
        // parse pass for black.
        QCOMPARE(c.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(c.rgba(), expected.rgba());
    }

    void unreadableStyleEntriesFallBackToDefaults()
    {
        // Entry 1 cannot be read and entry 4 is absent from the list. Both must come out as the
        // default for their own position, and neither may disturb entry 0.
        StyleSettings s = settings(false, {"#010203", "junk"});
        const auto c = s.colors();
        QCOMPARE(c[0], QColor(1, 2, 3));
        QCOMPARE(c[1], parseColorText("#bbcfd7"));
        QCOMPARE(c[4], parseColorText("#464646"));
    }

    void flatStyleDefaults()
    {
        MapFixture f;
        QVERIFY(f.screen);
        QObject label;
        // A plain object with a dynamic property is enough here, because the styling has to reach
        // it through its tag and set the colour by property name.
        label.setProperty("color", QColor(Qt::red));
        f.screen->addTag(&label, "textLabel");
        f.screen->setStyleSettings(settings(false));
        f.screen->setColorStyle();

        const QList<StatePolygon*> ps = statePolygons(f.screen);
        QCOMPARE(ps.size(), f.screen->states().size());
        for (StatePolygon* p : ps) {
            QCOMPARE(p->tint(), QColor("#ebd497"));
            // modColor has to follow the tint; a check on the tint alone would miss a stale one.
            QCOMPARE(p->modColor(), QColor("#ebd497"));
        }
        QCOMPARE(f.screen->map()->rectBack()->color(), QColor("#80c2d2"));
        QCOMPARE(label.property("color").value<QColor>(), QColor("#464646"));
        for (QObject* o : f.screen->tagged("backMap"))
            QCOMPARE(o->property("tint").value<QColor>(), QColor("#bbcfd7"));
    }

    void manyColourStyleFollowsPaletteThenShuffles()
    {
        MapFixture f;
        QVERIFY(f.screen);
        f.screen->setStyleSettings(settings(true));
        // A freshly opened screen styled once: state k gets palette entry k.
        f.screen->setColorStyle();
        const auto& base = ColorStyle::basePalette();
        const QList<StatePolygon*> ps = statePolygons(f.screen);
        for (int k = 0; k < ps.size(); ++k)
            QCOMPARE(ps[k]->tint(), base[k]);
        QCOMPARE(base[0], QColor(235, 125, 131));
        QCOMPARE(base[1], QColor(175, 161, 163));
        QCOMPARE(base[49], QColor(214, 182, 173));
        QCOMPARE(base[59], QColor(230, 230, 230));
        QCOMPARE(f.screen->map()->rectBack()->color(), parseColorText("c0e0dd"));
        // Without a shadow picture the tint is invalid and b8 is compared with itself, so the line
        // only tests maps that have one.
        QCOMPARE(shadowTint(f.screen).isValid() ? shadowTint(f.screen).alpha() : 0xb8, 0xb8);

        // Later applications use the shuffled palette: a permutation of the same 60 colours.
        QList<QColor> before;
        for (StatePolygon* p : ps)
            before << p->tint();
        bool differs = false;
        // A shuffle can by chance leave the states' colours as they were, so up to three rounds
        // are allowed before the test gives up. One changed state is enough to stop.
        for (int round = 0; round < 3 && !differs; ++round) {
            f.screen->colorMap256();
            for (int k = 0; k < ps.size(); ++k)
                differs |= ps[k]->tint() != before[k];
        }
        QVERIFY(differs);
        QSet<QRgb> all, now;
        for (const QColor& c : base)
            all.insert(c.rgb());
        for (const QColor& c : f.screen->colorStyle().palette())
            now.insert(c.rgb());
        // Compared as sets because the order is just what a shuffle changes; a colour lost or a
        // foreign one added would still show.
        QCOMPARE(now, all);
        for (StatePolygon* p : ps) {
            QVERIFY(all.contains(p->tint().rgb()));
            QCOMPARE(p->modColor(), p->tint());
        }
    }

    void answeredStatesKeepTheirColour_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("kept");
        QTest::newRow("quiz") << int(StyleVariant::Quiz) << true;
        QTest::newRow("four flags") << int(StyleVariant::FourFlags) << false;
    }
    void answeredStatesKeepTheirColour()
    {
        QFETCH(int, variant);
        QFETCH(bool, kept);
        MapFixture f;
        QVERIFY(f.screen);
        f.screen->setStyleVariant(StyleVariant(variant));
        StatePolygon* p = statePolygons(f.screen).first();
        const QColor green(40, 200, 60);
        p->setTint(green);
        // The tag is what marks the state as answered. The green tint is only there to tell
        // whether styling has painted over it.
        f.screen->addTag(p, "CorrectAnswer");
        // Going through both styles twice shows that the outcome holds after each switch as well
        // as on the first styling. With four flags the green must be gone from the first round on.
        for (bool many : {false, true, false, true}) {
            f.screen->setStyleSettings(settings(many));
            f.screen->customColorMap();
            QCOMPARE(p->tint() == green, kept);
        }
    }

    void shadowAndItsTint()
    {
        MapFixture f;
        QVERIFY(f.screen);
        f.screen->setStyleSettings(settings(false, {"#ebd497", "#bbcfd7", "#80c2d2", "#e718596b", "#464646"}, false));
        f.screen->setColorStyle();
        PolygonLayer* shadow = f.screen->map()->imageBack();
        QVERIFY(!shadow->isVisible());
        QVERIFY(f.screen->map()->rectBack()->isVisible());
        // Shows the shadow without a new styling call, although the settings still say it is off.
        f.screen->shadowShow(true);
        QVERIFY(shadow->isVisible());
        if (shadow->bases().isEmpty())
            QSKIP("no shadow picture");
        QCOMPARE(shadowTint(f.screen).rgba(), qRgba(0x18, 0x59, 0x6b, 0xe7));
    }

    // The start-up preload tints the pictures in the colours a map opens in: every picture of a
    // freshly styled map is in its role's opening tint, where the settings tell one.
    void mapOpensInItsRolesOpeningTints_data()
    {
        QTest::addColumn<StyleSettings>("style");
        QTest::newRow("flat defaults") << settings(false);
        QTest::newRow("flat, own colours") << settings(false, {"#102030", "#405060", "#708090", "#a0b0c0d0", "#000000"});
        QTest::newRow("many colours") << settings(true);
    }
    void mapOpensInItsRolesOpeningTints()
    {
        QFETCH(StyleSettings, style);
        MapFixture f;
        QVERIFY(f.screen);
        f.screen->setStyleSettings(style);
        f.screen->setColorStyle();
        int told = 0;
        for (PolygonLayer* l : f.screen->map()->polygonLayers()) {
            // The role comes from the layer's picture path. An invalid tint means that the
            // settings alone do not tell this role's colour, and such layers are passed over
            // below.
            const QColor tint = style.openingTint(mapart::roleOf(l->texturePath()));
            for (StateBase* b : l->bases())
                for (StatePolygon* p : b->polygons())
                    if (tint.isValid()) {
                        QCOMPARE(p->tint(), tint);
                        ++told;
                    }
        }
        // Guards against a pass in which nothing was compared. The many-colour style needs fewer
        // matches, since its states take their colours from the palette and share no single
        // opening tint.
        QVERIFY(told >= (style.color256 ? 4 : 54));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its generated moc code has to be included
// after it; without that the test would not link.
QTEST_MAIN(TstMapStyle)
#include "tst_mapstyle.moc"
