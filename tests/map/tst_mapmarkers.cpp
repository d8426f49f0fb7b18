/*
 * Checks the markers a MapScreen puts on its map: answer pointers, hint pointers and capital
 * icons. A test asks the screen for a marker by state name, finds it again through its tag, and
 * steps the fixture's driver by milliseconds to watch it appear, run out or give way to another.
 * Lifetimes are followed through QPointer, so settle has to run before a test expects a removed
 * marker to be gone.
 */
#include <QPointer>

#include "map/MapMarkers.h"
#include "map/MapTestSupport.h"

using namespace fs;

namespace {

// The result has one entry per tagged object, and an object of another class becomes a null entry,
// so size() counts tags and not successful casts. Callers take value(0), which gives null on an
// empty list where first() would assert.
QList<CirclePointer*> pointers(MapScreen* s, const QString& tag)
{
    QList<CirclePointer*> out;
    for (QObject* o : s->tagged(tag))
        out << qobject_cast<CirclePointer*>(o);
    return out;
}

// deleteLater only queues an event, and a test that has not returned to the event loop would still
// see the object through its QPointer. Sending DeferredDelete with a null receiver carries out the
// queued deletions for all objects of this thread. The zero step adds no time, so the millisecond
// sums in the tests still hold.
void settle(QuickFixture& f)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.driver.advance(0);
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the rows for the slot of the same name, which then runs once per row.
class TstMapMarkers : public QObject
{
    Q_OBJECT
private slots:
    void onlySmallStatesGetPointers_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("shown");
        for (const char* s : {"Connecticut", "Delaware", "Hawaii", "Rhode Island"})
            QTest::newRow(s) << s << true;
        for (const char* s : {"Texas", "New Jersey", "Alaska"})
            QTest::newRow(s) << s << false;
    }
    void onlySmallStatesGetPointers()
    {
        REQUIRE_REAL_MAP();
        QFETCH(QString, state);
        QFETCH(bool, shown);
        MapFixture f;
        f.screen->circlePointer(state, fs::Answer::Wrong);
        f.screen->circlePointerHint(state, fs::Answer::Wrong);
        QCOMPARE(pointers(f.screen, "circlePointer").size(), shown ? 1 : 0);
        QCOMPARE(pointers(f.screen, "circlePointerHint").size(), shown ? 1 : 0);
    }

    void wrongAnswerPointerIsRedOnTheStateForOneSecond()
    {
        REQUIRE_REAL_MAP();
        MapFixture f;
        const StateRecord* ri = f.screen->record("Rhode Island");
        f.screen->circlePointer("Rhode Island", fs::Answer::Wrong);
        QPointer<CirclePointer> p = pointers(f.screen, "circlePointer").value(0);
        QVERIFY(p);
        QCOMPARE(p->parentItem(), f.screen->map()->mapLayer("flag"));
        // Only y goes through abs: the record may hold it as a negative number, while the marker
        // sits at its magnitude.
        QCOMPARE(p->position(), QPointF(ri->ctrx, std::abs(ri->ctry)));
        QCOMPARE(p->outer()->tint(), QColor(249, 53, 44));
        // 990 ms is just short of the second and 30 more make 1020, so the pointer's end is pinned
        // between the two.
        f.driver.advance(990);
        QVERIFY(p);
        f.driver.advance(30);
        settle(f);
        QVERIFY(!p);
        QVERIFY(f.screen->tagged("circlePointer").isEmpty());
    }

    void rightAnswerPointerKeepsThePicturesColours()
    {
        REQUIRE_REAL_MAP();
        MapFixture f;
        f.screen->circlePointer("Delaware", fs::Answer::Right);
        CirclePointer* p = pointers(f.screen, "circlePointer").value(0);
        QCOMPARE(p->outer()->tint(), QColor(Qt::white));
        // Both ring pictures loaded: a missing one draws nothing.
        QCOMPARE(p->outer()->pictureSize().width(), CirclePointer::kSize);
        QCOMPARE(p->inner()->pictureSize().width(), CirclePointer::kSize);
    }

    void secondPointerReplacesTheFirstAndStartsItsSecondAnew()
    {
        REQUIRE_REAL_MAP();
        MapFixture f;
        f.screen->circlePointer("Hawaii", fs::Answer::Wrong);
        QPointer<CirclePointer> first = pointers(f.screen, "circlePointer").value(0);
        f.driver.advance(600);
        f.screen->circlePointer("Hawaii", fs::Answer::Wrong);
        // The new pointer must already be the first under the tag, although the old one may still
        // be waiting for deletion. If this read returned the old one, the two checks after settle
        // could not both hold.
        QPointer<CirclePointer> second = pointers(f.screen, "circlePointer").value(0);
        settle(f);
        QVERIFY(!first);
        QVERIFY(second);
        QCOMPARE(f.screen->tagged("circlePointer").size(), 1);
        // Only 900 ms of the second pointer's own time have passed. An end time left over from the
        // first would have fallen 400 ms after the replacement and removed it by now; the 120 ms
        // below bring its own total to 1020.
        f.driver.advance(900);  // 1.5 s after the first
        QVERIFY(second);
        f.driver.advance(120);
        settle(f);
        QVERIFY(!second);
    }

    void hintPointerBlinksUntilReplaced()
    {
        REQUIRE_REAL_MAP();
        MapFixture f;
        f.screen->circlePointerHint("Connecticut", fs::Answer::Wrong);
        QPointer<CirclePointer> hint = pointers(f.screen, "circlePointerHint").value(0);
        QVERIFY(hint);
        QCOMPARE(hint->outer()->tint(), QColor(249, 53, 44));
        f.driver.advance(5000);
        QVERIFY(hint);
        QCOMPARE(hint->blinkAnimation()->state(), QAbstractAnimation::Running);
        f.screen->circlePointer("Connecticut", fs::Answer::Right);  // an answer pointer leaves the hint alone
        QVERIFY(hint);
        // The new hint is for another state, so a hint is replaced across the whole map and not
        // per state.
        f.screen->circlePointerHint("Delaware", fs::Answer::Wrong);
        settle(f);
        QVERIFY(!hint);
        QCOMPARE(f.screen->tagged("circlePointerHint").size(), 1);
    }

    // The four appearing tweens: outer at once, inner 0.1 s later, each 0.2 s.
    void pointerAppears_data()
    {
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("outerScale");
        QTest::addColumn<double>("outerOpacity");
        QTest::addColumn<double>("innerScale");
        QTest::addColumn<double>("innerOpacity");
        QTest::newRow("start") << 0 << 0.0 << 0.0 << 0.0 << 0.0;
        // A negative number means the value is not compared in this row, because its tween is
        // under way. The outer ring runs from 0 to 200 ms and the inner from 100 to 300, so 96 is
        // before the inner starts, 240 is between the two ends and 340 is after both.
        QTest::newRow("inner still waiting") << 96 << -1.0 << -1.0 << 0.0 << 0.0;
        QTest::newRow("outer done") << 240 << 1.0 << 0.8 << -1.0 << -1.0;
        QTest::newRow("both done") << 340 << 1.0 << 0.8 << 0.6 << 0.6;
    }
    void pointerAppears()
    {
        REQUIRE_REAL_MAP();
        QFETCH(int, ms);
        QFETCH(double, outerScale);
        QFETCH(double, outerOpacity);
        QFETCH(double, innerScale);
        QFETCH(double, innerOpacity);
        MapFixture f;
        f.screen->circlePointer("Rhode Island", fs::Answer::Right);
        CirclePointer* p = pointers(f.screen, "circlePointer").value(0);
        if (ms)
            f.driver.advance(ms);
        auto check = [](double got, double want) { return want < 0 || qAbs(got - want) < 1e-6; };
        QVERIFY2(check(p->outer()->scale(), outerScale), qPrintable(QString::number(p->outer()->scale())));
        QVERIFY(check(p->outer()->opacity(), outerOpacity));
        QVERIFY2(check(p->inner()->scale(), innerScale), qPrintable(QString::number(p->inner()->scale())));
        QVERIFY(check(p->inner()->opacity(), innerOpacity));
        // The upper limit lies above the final scale of 1, which leaves room for a tween that
        // overshoots before it settles.
        if (ms == 96)  // under way
            QVERIFY(p->outer()->scale() > 0.3 && p->outer()->scale() < 1.2);
    }

    void capitalIconReplacesTheLastAndGrowsToAFifth()
    {
        REQUIRE_REAL_MAP();
        MapFixture f;
        f.screen->capitalIcon("Alabama");
        QPointer<QObject> first = f.screen->tagged("capitalIcon").value(0);
        f.screen->capitalIcon("Alaska");
        settle(f);
        QVERIFY(!first);
        QCOMPARE(f.screen->tagged("capitalIcon").size(), 1);
        auto* icon = qobject_cast<CapitalIcon*>(f.screen->tagged("capitalIcon").first());
        QCOMPARE(icon->parentItem(), f.screen->map()->mapLayer("capital"));
        QCOMPARE(icon->position(), QPointF(1262.86865234375, 1202.03173828125));  // Juneau, y made positive
        QVERIFY(!icon->pictureSize().isEmpty());
        QCOMPARE(icon->scale(), 0.0);
        // 112 and 144 ms make 256, by which time the icon must be at its full 0.2. The long step
        // after that shows that it neither goes on growing nor is taken away.
        f.driver.advance(112);
        QVERIFY(icon->scale() > 0.1);
        f.driver.advance(144);
        QCOMPARE(icon->scale(), 0.2);
        f.driver.advance(3000);
        QCOMPARE(icon->scale(), 0.2);
    }
};

QTEST_MAIN(TstMapMarkers)
#include "tst_mapmarkers.moc"
