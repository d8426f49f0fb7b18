/*
 * Pins how the map camera turns finger, wheel and button input into position and zoom. Raw touches
 * go to the camera for tap, drag or pinch bookkeeping, while pans and zooms come in as drag and
 * pinch events, sent by the tests themselves, by the gesture recognizer or by the zoom buttons.
 * Glides, flights and button series run on the clock of TestDriver, so those tests build the
 * driver first and advance it by hand. Position is in map units, and zoom is map units per screen
 * unit: a larger zoom shows more map. The remaining tests check the pure functions for aspect,
 * zoom curve, button step and free area.
 */
#include <QSignalSpy>
#include <QVariantAnimation>
#include <QTest>
#include <cmath>

#include "TestDriver.h"
#include "camera/CameraFlight.h"
#include "camera/CameraInput.h"
#include "camera/GestureRecognizer.h"
#include "camera/MapCamera.h"
#include "camera/ZoomButtonsController.h"
#include "camera/ZoomLimits.h"

using fs::MapCamera;
using Gesture = fs::MapCamera::Gesture;

namespace {
// A camera that can roam: wide limits, centre anchor, 400 x 800 screen units.
void roomy(MapCamera& c, double zoom = 1.0)
{
    c.setLimits({-100000, -100000, 200000, 200000});
    c.setCentreAnchor(true);
    c.setVisibleSize({400, 800});
    c.setZoom(zoom);
    c.setPosition({1000, 1000});
}

// Plays a finger script on the camera: "d0" down, "m0" a one-pixel move, "u0" up (finger 0).
void play(MapCamera& c, const QString& script)
{
    // Where each scripted finger is now, so that a move continues from that finger's last point.
    QHash<int, QPointF> at;
    for (const QString& tok : script.split(' ', Qt::SkipEmptyParts)) {
        const int f = tok.mid(1).toInt();
        switch (tok[0].toLatin1()) {
        case 'd':
            // Fingers start 50 units apart by number: finger 0 at x 100, finger 1 at x 150.
            at[f] = QPointF(100 + 50 * f, 300);
            c.touchDown(f, at[f]);
            break;
        case 'm':
            at[f] += QPointF(1, 0);
            // Only the raw motion is sent, with no drag event, so a script settles what kind of
            // gesture it was without panning the map.
            c.touchMotion(f, at[f], {1, 0});
            break;
        case 'u':
            // A finger that never went down has no entry, and value() then gives (0, 0) without
            // adding one; the "u4" script relies on this.
            c.touchUp(f, at.value(f));
            break;
        }
    }
}

// One finger motion as it reaches the camera: the raw motion, then the recognizer's drag.
void slide(MapCamera& c, QPointF rel)
{
    // The raw motion updates the pointer and the gesture, and the drag event is what pans.
    // Starting from the camera's own pointer makes repeated slides one continuous path.
    c.touchMotion(0, c.pointerScreen() + rel, rel);
    c.dragEvent(rel);
}

// Advances n frames of 16 ms each, so 400 frames are 6.4 s.
void frames(TestDriver& d, int n)
{
    for (int i = 0; i < n; ++i)
        d.advance(16);
}
}  // namespace

// There are no data members: each slot builds its own objects, so no state passes from one test to
// the next. A slot whose name ends in _data supplies the rows for the slot it is named after.
// Where a driver is used it is declared before the camera, and is therefore destroyed after it.
class TstCamera : public QObject
{
    Q_OBJECT
private slots:
    // The position means the view's top-left corner or its centre, depending on the anchor, so the
    // same limits allow different ranges. A refused move must return false and leave the camera
    // where it was.
    void clampedMove_data()
    {
        QTest::addColumn<bool>("centre");
        QTest::addColumn<QSizeF>("visible");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("request");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QPointF>("expected");
        // Limits are (0, 0)-(1000, 1000); the camera starts at (7, 7).
        QTest::newRow("top-left inside") << false << QSizeF(100, 100) << 1.0 << QPointF(500, 500) << true << QPointF(500, 500);
        // The view is 100 wide and high, so its top-left corner can go no further than 1000 - 100
        // = 900.
        QTest::newRow("top-left past both maxima") << false << QSizeF(100, 100) << 1.0 << QPointF(950, 2000) << true << QPointF(900, 900);
        QTest::newRow("top-left below minima") << false << QSizeF(100, 100) << 1.0 << QPointF(-5, -20) << true << QPointF(0, 0);
        // With the centre as anchor half the view, 50, must stay inside on either side, which
        // gives the range 50 to 950.
        QTest::newRow("centre below minima") << true << QSizeF(100, 100) << 1.0 << QPointF(0, 0) << true << QPointF(50, 50);
        QTest::newRow("centre past maxima") << true << QSizeF(100, 100) << 1.0 << QPointF(2000, 2000) << true << QPointF(950, 950);
        // 100 screen units at zoom 4 cover 400 map units, half of which is 200: x is raised from 0
        // to 200 and y lowered from 990 to 1000 - 200 = 800.
        QTest::newRow("zoom widens the view") << true << QSizeF(100, 100) << 4.0 << QPointF(0, 990) << true << QPointF(200, 800);
        // 100 x 11 = 1100 map units, more than the 1000 there are on both axes.
        QTest::newRow("too wide is refused") << true << QSizeF(100, 100) << 11.0 << QPointF(500, 500) << false << QPointF(7, 7);
        // The width leaves no slack and the height does not fit, so the move is refused whole.
        // With the same width and a height that fits, as in the next row, it goes through with x
        // held at 0, the only place left.
        QTest::newRow("exactly wide and too tall is refused") << false << QSizeF(1000, 1100) << 1.0 << QPointF(500, 500) << false << QPointF(7, 7);
        QTest::newRow("exactly wide, short enough") << false << QSizeF(1000, 100) << 1.0 << QPointF(500, 500) << true << QPointF(0, 500);
        // Being too tall alone does not refuse the move: x is free to go to 300, and y is held so
        // that the view's top edge lies on the limit's top.
        QTest::newRow("only too tall, top-left: pinned to top") << false << QSizeF(100, 1100) << 1.0 << QPointF(300, 300) << true << QPointF(300, 0);
        // The same pinning seen from the centre: half of 1100 is 550, which puts the top edge at
        // 0.
        QTest::newRow("only too tall, centre: pinned to top") << true << QSizeF(100, 1100) << 1.0 << QPointF(300, 300) << true << QPointF(300, 550);
    }
    void clampedMove()
    {
        QFETCH(bool, centre);
        QFETCH(QSizeF, visible);
        QFETCH(double, zoom);
        QFETCH(QPointF, request);
        QFETCH(bool, moved);
        QFETCH(QPointF, expected);
        MapCamera c;
        c.setLimits({0, 0, 1000, 1000});
        c.setCentreAnchor(centre);
        c.setVisibleSize(visible);
        c.setZoom(zoom);
        c.setPosition({7, 7});
        QCOMPARE(c.setPositionClamped(request), moved);
        QCOMPARE(c.position(), expected);
    }

    // A step multiplies the zoom by spread / (spread + change): 200 / 160 = 1.25 for a change of
    // -40, and 200 / 240 = 1 / 1.2 for +40.
    void zoomStep_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("spread");
        QTest::addColumn<double>("change");
        QTest::addColumn<double>("expected");
        // MIN_ZOOM 0.4, MAX_ZOOM 6.2; pinch centre (300, 100) on a 400 x 800 centre-anchored view.
        QTest::newRow("wheel down") << 1.0 << 200.0 << -40.0 << 1.25;
        QTest::newRow("wheel up") << 1.0 << 200.0 << 40.0 << 1.0 / 1.2;
        // 5.6 x 1.25 would be 7.0, so the step ends on the bound instead.
        QTest::newRow("wheel down near MAX_ZOOM clamps") << 5.6 << 200.0 << -40.0 << 6.2;
        QTest::newRow("wheel up at MIN_ZOOM stays") << 0.4 << 200.0 << 40.0 << 0.4;
        // 8 / 1.2 is about 6.67, still above MAX_ZOOM. A step towards the range is not cut to the
        // bound, so a zoom that starts outside comes back gradually.
        QTest::newRow("above range, moving back: free") << 8.0 << 200.0 << 40.0 << 8.0 / 1.2;
        // A step further away from the range does not go to 10 but snaps back to 6.2.
        QTest::newRow("above range, moving out: to the bound") << 8.0 << 200.0 << -40.0 << 6.2;
        // The same freedom below the range: 0.2 x 1.25 = 0.25 is kept although it is under
        // MIN_ZOOM.
        QTest::newRow("below range, moving back: free") << 0.2 << 200.0 << -40.0 << 0.25;
        QTest::newRow("zero spread ignored") << 1.0 << 0.0 << 40.0 << 1.0;
        // Here spread + change is 0, which would be the divisor; such a step must leave the zoom
        // alone.
        QTest::newRow("change past the spread ignored") << 1.0 << 200.0 << -200.0 << 1.0;
        QTest::newRow("negative spread ignored") << 1.0 << -200.0 << 40.0 << 1.0;
    }
    void zoomStep()
    {
        QFETCH(double, zoom);
        QFETCH(double, spread);
        QFETCH(double, change);
        QFETCH(double, expected);
        MapCamera c;
        roomy(c, zoom);
        const QPointF centre(300, 100);
        // Taken before the step, as the reference for the point that must stay put.
        const QPointF under = c.screenToMap(centre);
        QSignalSpy changed(&c, &MapCamera::viewChanged);
        c.zoomStep(centre, spread, change);
        QVERIFY(qAbs(c.zoom() - expected) < 1e-9);
        // The map point under the pinch stays under it.
        QVERIFY(QLineF(c.screenToMap(centre), under).length() < 1e-9);
        // A step that ends on the same zoom must stay silent, and one that changes it must notify
        // exactly once, although it adjusts both zoom and position.
        QCOMPARE(changed.count(), c.zoom() == zoom ? 0 : 1);
    }

    // When the wider view would not fit the limits, the step must be dropped as a whole: 2.4 x
    // 1.25 = 3.0, and 400 x 3.0 = 1200 of the 1000 available. A zoom changed without its matching
    // position would make the map jump.
    void refusedZoomOutChangesNothing()
    {
        MapCamera c;
        c.setLimits({0, 0, 1000, 1000});
        c.setVisibleSize({400, 400});
        c.setZoom(2.4);  // view 960 wide: one wheel step out would make it 1200
        c.setPosition({500, 500});
        QSignalSpy changed(&c, &MapCamera::viewChanged);
        c.pinchEvent({10, 10}, 200, -40);
        QCOMPARE(c.zoom(), 2.4);
        QCOMPARE(c.position(), QPointF(500, 500));
        QCOMPARE(changed.count(), 0);
    }

    // Mode 0 for the zoom gesture turns pinches off. A movement gesture of 2 ignores this drag,
    // and 1 lets it pan.
    void gestureGates()
    {
        MapCamera c;
        roomy(c);
        c.setZoomGesture(0);
        c.pinchEvent({200, 400}, 200, -40);
        QCOMPARE(c.zoom(), 1.0);
        c.setMovementGesture(2);
        c.dragEvent({10, 0});
        QCOMPARE(c.position(), QPointF(1000, 1000));
        c.setMovementGesture(1);
        c.setZoom(2.0);
        c.dragEvent({10, -5});  // the map follows the finger: position moves against it, x zoom
        QCOMPARE(c.position(), QPointF(980, 1010));
    }

    // A tap counts once, when the last finger lifts, and only if nothing moved. The glide flag is
    // set only when the gesture in force at the last release was a drag.
    void tapDragPinch_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("glide");
        QTest::addColumn<Gesture>("state");
        QTest::newRow("tap") << "d0 u0" << 1 << false << Gesture::Touch;
        QTest::newRow("one-pixel move") << "d0 m0 u0" << 0 << true << Gesture::Drag;
        QTest::newRow("two fingers, no motion, first lifts first") << "d0 d1 u0 u1" << 1 << false << Gesture::Touch;
        // The order in which two still fingers lift must not matter, nor may each of them count as
        // its own tap.
        QTest::newRow("two fingers, no motion, last lifts first") << "d0 d1 u1 u0" << 1 << false << Gesture::Touch;
        QTest::newRow("pinch") << "d0 d1 m0 m1 u0 u1" << 0 << false << Gesture::Zoom;
        // The motion with two fingers down makes it a pinch; once one has lifted, the other's
        // motion turns it into a drag, so the release glides.
        QTest::newRow("pinch, then one finger drags") << "d0 d1 m0 u0 m1 u1" << 0 << true << Gesture::Drag;
        // The second touch down clears both the glide and the old drag state, so it can count as a
        // tap of its own.
        QTest::newRow("drag, then a tap stops the glide") << "d0 m0 u0 d0 u0" << 1 << false << Gesture::Touch;
        QTest::newRow("pinch during a glide stops it") << "d0 m0 u0 d0 d1 m1 u0 u1" << 0 << false << Gesture::Zoom;
        // The release must not bring the finger count below zero, nor be taken for a tap.
        QTest::newRow("release of an unknown finger") << "u4" << 0 << false << Gesture::None;
    }
    void tapDragPinch()
    {
        QFETCH(QString, script);
        QFETCH(int, clicks);
        QFETCH(bool, glide);
        QFETCH(Gesture, state);
        MapCamera c;
        roomy(c);
        QSignalSpy clicked(&c, &MapCamera::clickOnMap);
        play(c, script);
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(c.smoothMove(), glide);
        QCOMPARE(c.gesture(), state);
        QCOMPARE(c.fingersDown(), 0);
    }

    // After a cancel the late releases belong to fingers the camera no longer knows, so they give
    // no click, and no frames are left running.
    void cancelForgetsFingersWithoutATap()
    {
        TestDriver driver;
        MapCamera c;
        roomy(c);
        QSignalSpy clicked(&c, &MapCamera::clickOnMap);
        play(c, "d0 d1");
        c.cancelTouches();
        play(c, "u0 u1");
        QCOMPARE(clicked.count(), 0);
        driver.advance(16);
        QVERIFY(!c.animating());
    }

    // Listeners such as a running flight must hear of the input before the camera acts on it, so
    // that they let go first. Six input calls of different kinds give six announcements.
    void inputIsAnnouncedBeforeEveryStep()
    {
        MapCamera c;
        roomy(c);
        int calls = 0;
        QPointF seenPosition;
        connect(&c, &MapCamera::inputArrived, this, [&] {
            ++calls;
            seenPosition = c.position();
        });
        c.touchDown(0, {10, 10});
        c.touchMotion(0, {20, 10}, {10, 0});
        c.dragEvent({10, 0});
        QCOMPARE(seenPosition, QPointF(1000, 1000));  // announced before the pan moved it
        c.pinchEvent({10, 10}, 200, 40);
        c.wheelSeen({10, 10});
        c.touchUp(0, {20, 10});
        QCOMPARE(calls, 6);
    }

    // A flight eases the position (and the zoom when asked) to its target on the clock, and
    // any input that reaches the camera stops it where it is.
    void flightEasesAndStopsOnInput_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("none") << QString();
        QTest::newRow("finger down") << "down";
        QTest::newRow("drag") << "drag";
        QTest::newRow("pinch") << "pinch";
        QTest::newRow("wheel") << "wheel";
    }
    void flightEasesAndStopsOnInput()
    {
        QFETCH(QString, input);
        TestDriver driver;
        MapCamera c;
        roomy(c, 2.0);
        fs::CameraFlight flight(&c);
        QSignalSpy arrived(&flight, &fs::CameraFlight::arrived);
        flight.fly({2000, 1400}, 1000, QEasingCurve::InOutCubic, 4.0);
        // Without this turn the advance below could pass before the animation is on the clock.
        QCoreApplication::processEvents();  // a started animation joins the timer with the next event turn
        driver.advance(250, 250);
        // Under way, position and zoom at the same point of the curve (the quiz core's test
        // pins the curve itself).
        const double t = (c.position().x() - 1000) / 1000;
        // The fraction of the way covered, read back from x. The wide range only shows that the
        // flight has started and is not yet halfway.
        QVERIFY2(t > 0.01 && t < 0.5, qPrintable(QString::number(t)));
        QCOMPARE(c.position().y(), 1000 + 400 * t);
        // The zoom runs from 2 to 4 and y from 1000 to 1400, so both must follow from the fraction
        // read off x.
        QCOMPARE(c.zoom(), 2 + 2 * t);
        const double zoomThen = c.zoom();
        if (input.isEmpty()) {
            driver.advance(1000);
            QCOMPARE(c.position(), QPointF(2000, 1400));
            QCOMPARE(c.zoom(), 4.0);
            QCOMPARE(arrived.count(), 1);
            QVERIFY(!flight.running());
            return;
        }
        // The drag and the pinch carry no movement (200 / (200 + 0) = 1), so they change nothing
        // themselves, and any later change could only come from the flight.
        if (input == "down")
            c.touchDown(0, {10, 10});
        else if (input == "drag")
            c.dragEvent({0, 0});
        else if (input == "pinch")
            c.pinchEvent({200, 400}, 200, 0);
        else
            c.wheelSeen({10, 10});
        QVERIFY(!flight.running());
        const QPointF at = c.position();
        driver.advance(1000);
        QCOMPARE(c.position(), at);
        QCOMPARE(c.zoom(), zoomThen);
        // A flight that was cut short has not arrived, so whoever waits for the arrival must not
        // be told so.
        QCOMPARE(arrived.count(), 0);
    }

    // Each frame averages the old velocity with the one just measured. The sign is that of the
    // finger, opposite to the change in position. The camera's frame() is called directly here,
    // with seconds, so no driver is needed.
    void velocityAveragesAndClamps()
    {
        MapCamera c;
        roomy(c);
        c.touchDown(0, {0, 0});
        c.dragEvent({-10, 0});  // position +10
        c.frame(0.02);
        QCOMPARE(c.velocity(), QPointF(-250, 0));  // (0 + -10 / 0.02) / 2
        c.dragEvent({-10, 0});
        c.frame(0.02);
        QCOMPARE(c.velocity(), QPointF(-375, 0));  // (-250 + -500) / 2
        // Nothing can be measured over no time: the division by the frame's length would be by
        // zero.
        c.frame(0.0);  // a zero-length frame changes nothing
        QCOMPARE(c.velocity(), QPointF(-375, 0));
        c.dragEvent({0, 5000});
        c.frame(0.01);
        // In x the average is (-375 + 0) / 2. In y it is (0 + 500000) / 2, cut to 10000; the cut
        // comes after the averaging, since a sample cut first would give 5000.
        QCOMPARE(c.velocity(), QPointF(-187.5, 10000));  // clamped per component
    }

    // The glide's speed falls by e^(-5t), so equal frames of 16 ms must shrink each step by the
    // same factor, exp(-0.08) or about 0.923.
    void glideDecaysOnTheClockAndStops()
    {
        TestDriver driver;
        MapCamera c;
        roomy(c);
        c.touchDown(0, {0, 0});
        QVERIFY(c.animating());
        // Several slides with a frame after each build up the averaged velocity that the release
        // starts from.
        for (int i = 0; i < 6; ++i) {
            slide(c, {-8, -4});
            driver.advance(16);
        }
        c.touchUp(0, {0, 0});
        QVERIFY(c.smoothMove());
        const double k = std::exp(-5 * 0.016);
        QPointF last = c.position();
        driver.advance(16);
        QPointF step = c.position() - last;
        QVERIFY(step.x() > 0 && qAbs(step.y() * 2 - step.x()) < 1e-9);  // keeps the drag's way
        for (int i = 0; i < 20; ++i) {
            last = c.position();
            driver.advance(16);
            const QPointF next = c.position() - last;
            QVERIFY(qAbs(next.x() - step.x() * k) < 1e-9);
            step = next;
        }
        frames(driver, 400);  // 6.4 s: e^-32 of the speed is left
        QVERIFY(!c.animating());
        // Once the glide has ended the camera must stay quiet: further frames may not announce a
        // view that has not changed.
        QSignalSpy changed(&c, &MapCamera::viewChanged);
        frames(driver, 10);
        QCOMPARE(changed.count(), 0);
    }

    void fingerDownStopsTheGlide()
    {
        TestDriver driver;
        MapCamera c;
        roomy(c);
        c.touchDown(0, {0, 0});
        for (int i = 0; i < 4; ++i) {
            slide(c, {-20, 0});
            driver.advance(16);
        }
        c.touchUp(0, {0, 0});
        frames(driver, 3);
        c.touchDown(0, {0, 0});
        const QPointF held = c.position();
        frames(driver, 5);
        QCOMPARE(c.position(), held);
        // The held finger keeps the map still, and the old speed must be gone too, or the release
        // below could start the glide again.
        QCOMPARE(c.velocity(), QPointF());
        c.touchUp(0, {0, 0});  // a tap: no glide, no frames
        driver.advance(16);
        QVERIFY(!c.animating());
    }

    // The centre can reach 1000 - 50 = 950. The drags bring it from 900 to 940, and the glide has
    // only 10 units left to run.
    void glideStopsAtTheLimits()
    {
        TestDriver driver;
        MapCamera c;
        c.setLimits({0, 0, 1000, 1000});
        c.setVisibleSize({100, 100});
        c.setPosition({900, 500});
        c.touchDown(0, {0, 0});
        for (int i = 0; i < 4; ++i) {
            slide(c, {-10, 0});
            driver.advance(16);
        }
        c.touchUp(0, {0, 0});
        frames(driver, 20);
        QCOMPARE(c.position(), QPointF(950, 500));  // the edge, and what is drawn is the position
        // After 20 frames, 0.32 s, decay alone would still leave e^-1.6, about a fifth of the
        // speed, so it is the edge that ended the glide.
        QVERIFY(!c.animating());
    }

    // With the centre anchor the middle of the 400 x 800 screen shows the position itself, and
    // every other point lies its distance from the middle times the zoom away: (37, 612) is
    // (592.5, 1530) on the map. With the top-left anchor the screen's origin shows the position.
    void conversionRoundTrip()
    {
        MapCamera c;
        roomy(c, 2.5);
        const QPointF s(37, 612);
        QCOMPARE(c.screenToMap({200, 400}), QPointF(1000, 1000));
        QCOMPARE(c.screenToMap(s), QPointF(1000 + (37 - 200) * 2.5, 1000 + (612 - 400) * 2.5));
        QVERIFY(QLineF(c.mapToScreen(c.screenToMap(s)), s).length() < 1e-9);
        c.setCentreAnchor(false);
        QCOMPARE(c.screenToMap({0, 0}), QPointF(1000, 1000));
    }

    void recognizerPinchKeepsFingersOnTheMap()
    {
        // Two fingers spread from 100 to 150 apart: the camera must magnify by 100 / 150.
        fs::GestureRecognizer r;
        MapCamera c;
        roomy(c, 3.0);
        QObject::connect(&r, &fs::GestureRecognizer::pinch, &c, &MapCamera::pinchEvent);
        QSignalSpy drags(&r, &fs::GestureRecognizer::drag);
        r.touchDown(0, {100, 400});
        r.touchDown(1, {200, 400});
        r.touchMotion(1, {250, 400});
        // 3.0 x 100 / 150 = 2.0.
        QVERIFY(qAbs(c.zoom() - 2.0) < 1e-9);
        QCOMPARE(drags.count(), 0);
        r.touchUp(0);
        r.touchMotion(1, {260, 410});
        QCOMPARE(drags.count(), 1);
        // After the pinch the remaining finger's drag is measured from its own last point, (250,
        // 400), so the map does not jump when the other one lifts.
        QCOMPARE(drags.at(0).at(1).toPointF(), QPointF(10, 10));
    }

    // A notch is 120 wheel units and becomes one pinch with spread 200 and change 40 either way.
    // Smaller turns add up until they make a notch, and a turn of 240 gives two pinches: 1 + 0 + 1
    // + 2 = 4.
    void wheelStepsArePinches()
    {
        fs::GestureRecognizer r;
        QSignalSpy pinches(&r, &fs::GestureRecognizer::pinch);
        r.wheel({5, 6}, -120);
        r.wheel({5, 6}, 60);  // half a notch up: nothing yet
        r.wheel({5, 6}, 60);
        r.wheel({5, 6}, 240);
        QCOMPARE(pinches.count(), 4);
        QCOMPARE(pinches.at(0).at(2).toDouble(), -40.0);  // wheel down: farther
        QCOMPARE(pinches.at(1).at(2).toDouble(), 40.0);
        QCOMPARE(pinches.at(0).at(0).toPointF(), QPointF(5, 6));
        QCOMPARE(pinches.at(0).at(1).toDouble(), 200.0);
    }

    // The ratio is mapped to 0 at a square and 1 at the extreme, held there beyond it. Portrait
    // gives (1 - 1080 / 2340) / (1 - 0.2) = 0.6731, landscape (2340 / 1080 - 1) / (5 - 1) =
    // 0.2917. A square counts as landscape.
    void aspectRemaps_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("t");
        QTest::newRow("1080x2340") << QSizeF(1080, 2340) << false << 0.6731;
        QTest::newRow("2340x1080") << QSizeF(2340, 1080) << true << 0.2917;
        QTest::newRow("square") << QSizeF(900, 900) << true << 0.0;
        QTest::newRow("taller than 1:5") << QSizeF(100, 1000) << false << 1.0;
        QTest::newRow("wider than 5:1") << QSizeF(6000, 1000) << true << 1.0;
    }
    void aspectRemaps()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, landscape);
        QFETCH(double, t);
        const fs::CurveInput in = fs::curveInputFor(size.width() / size.height());
        QCOMPARE(in.landscape, landscape);
        // The expected values are rounded to four decimals, hence the tolerance of half a unit in
        // the last one.
        QVERIFY2(qAbs(in.t - t) < 5e-5, qPrintable(QString::number(in.t)));
    }

    void statesFitEveryScreen_data()
    {
        QTest::addColumn<QSizeF>("size");
        for (QSizeF s : {QSizeF(450, 800), QSizeF(412, 915), QSizeF(360, 800), QSizeF(1080, 2340),
                         QSizeF(1080, 2520), QSizeF(800, 1280), QSizeF(1024, 1366), QSizeF(1000, 1000)}) {
            QTest::newRow(qPrintable(QString("%1x%2").arg(s.width()).arg(s.height()))) << s;
            QTest::newRow(qPrintable(QString("%1x%2").arg(s.height()).arg(s.width()))) << s.transposed();
        }
    }
    // The limits set for a screen must leave the whole box of the states visible at the starting
    // zoom, 0.6 of the maximum, as well as at the maximum itself, for each size in both
    // orientations.
    void statesFitEveryScreen()
    {
        QFETCH(QSizeF, size);
        MapCamera c;
        c.setVisibleSize(size);
        fs::applyZoomLimits(&c, size);
        QCOMPARE(c.zoom(), 0.6 * c.maxZoom());
        const QPointF centre = fs::kStatesBounds.center();
        // Worked out anew at each call, because the loop changes zoom and position in between.
        auto view = [&] { return QRectF(c.screenToMap({0, 0}), c.viewExtent()); };
        for (double share : {0.6, 1.0}) {
            c.setZoom(share * c.maxZoom());
            // Starts away from the centre, so that the clamped move has to do the work.
            c.setPosition({0, 0});
            QVERIFY(c.setPositionClamped(centre));  // a pan at this zoom is never refused
            QVERIFY2(view().contains(fs::kStatesBounds), qPrintable(QString("zoom share %1").arg(share)));
        }
        // Zoomed in all the way, every corner of the states' box can be brought to the centre.
        c.setZoom(c.minZoom());
        for (QPointF p : {fs::kStatesBounds.topLeft(), fs::kStatesBounds.bottomRight(),
                          fs::kStatesBounds.topRight(), fs::kStatesBounds.bottomLeft()}) {
            QVERIFY(c.setPositionClamped(p));
            // An exact match means that the clamp did not hold the corner back.
            QCOMPARE(c.position(), p);
        }
    }

    // Between two points the curve is a straight line: 0.25 lies halfway from 4 to 2, and 0.75
    // halfway from 2 to 3. Outside the points it keeps the nearest end, and NaN reads as the first
    // point.
    void zoomCurveReadsItsEnds()
    {
        const fs::ZoomCurve curve{{{0.0, 4.0}, {0.5, 2.0}, {1.0, 3.0}}};
        QCOMPARE(curve.at(-1.0), 4.0);
        QCOMPARE(curve.at(0.25), 3.0);
        QCOMPARE(curve.at(0.75), 2.5);
        QCOMPARE(curve.at(7.0), 3.0);
        QCOMPARE(curve.at(std::nan("")), 4.0);
    }

    // The room the states are framed in: the largest part of the view, clear of the controls,
    // for the states' proportions (width 3 : height 2 here).
    void freeAreaLeavesOutTheControls_data()
    {
        QTest::addColumn<QList<QRectF>>("keepOff");
        QTest::addColumn<QRectF>("free");
        const QRectF view(0, 0, 900, 500);
        QTest::newRow("nothing over the map") << QList<QRectF>{} << view;
        QTest::newRow("controls off the view") << QList<QRectF>{{-50, 0, 40, 40}} << view;
        // A column down the right edge: the room left of it, the full height.
        QTest::newRow("side column") << QList<QRectF>{{800, 60, 100, 440}} << QRectF(0, 0, 800, 500);
        // A top row across: under it. A flag in the top-left corner of a wide view: the map
        // takes the column beside it rather than the shorter room under it.
        QTest::newRow("top row") << QList<QRectF>{{0, 0, 900, 100}} << QRectF(0, 100, 900, 400);
        // The column of 700 x 500 holds the states at 700 x 467, the 900 x 350 room under the flag
        // only at 525 x 350. The comparison is by the size of the fitted shape, not by area alone.
        QTest::newRow("flag in a corner") << QList<QRectF>{{0, 0, 200, 150}} << QRectF(200, 0, 700, 500);
        // Buttons in three corners: the full-height column between them shows the states larger
        // than the full-width band under the top ones.
        QTest::newRow("buttons in corners") << QList<QRectF>{{0, 0, 100, 60}, {800, 0, 100, 60}, {0, 440, 100, 60}}
                                            << QRectF(100, 0, 700, 500);
        // A control that covers the view entirely leaves an empty rectangle, which callers have to
        // expect.
        QTest::newRow("no room") << QList<QRectF>{{-10, -10, 920, 520}} << QRectF();
    }
    void freeAreaLeavesOutTheControls()
    {
        QFETCH(QList<QRectF>, keepOff);
        QFETCH(QRectF, free);
        QCOMPARE(fs::freeAreaFor(QRectF(0, 0, 900, 500), keepOff, QSizeF(300, 200)), free);
        // Each control grown by the gap keeps the room that much further off.
        if (keepOff.size() == 1 && free == QRectF(0, 0, 800, 500))
            QCOMPARE(fs::freeAreaFor(QRectF(0, 0, 900, 500), keepOff, QSizeF(300, 200), 6), QRectF(0, 0, 794, 500));
    }

    // The step falls by 0.0024 per pixel of the longer side: from 2600 to 3000 it drops by 0.96,
    // from 2.0 to 1.04. At 4000 the line would give -1.36, which would swap zooming in and out, so
    // it is held at 0.5.
    void buttonStep_data()
    {
        QTest::addColumn<double>("longerSide");
        QTest::addColumn<double>("step");
        QTest::newRow("1920") << 1920.0 << 3.632;
        QTest::newRow("2340") << 2340.0 << 2.624;
        QTest::newRow("2600") << 2600.0 << 2.0;
        QTest::newRow("3000 still positive") << 3000.0 << 1.04;
        QTest::newRow("4000 kept at the minimum") << 4000.0 << 0.5;
    }
    void buttonStep()
    {
        QFETCH(double, longerSide);
        QFETCH(double, step);
        QVERIFY(qAbs(fs::zoomButtonStep(longerSide) - step) < 1e-9);
    }

    // The longer window side of 1920 gives a step of 3.632, so each pinch multiplies the zoom by
    // 200 / 203.632 inwards or 200 / 196.368 outwards. One press makes 18 of them.
    void buttonSeries_data()
    {
        QTest::addColumn<bool>("zoomIn");
        QTest::addColumn<int>("presses");
        QTest::addColumn<double>("startZoom");
        QTest::addColumn<int>("pinches");
        QTest::addColumn<double>("factor");
        QTest::newRow("in") << true << 1 << 2.0 << 18 << std::pow(200.0 / 203.632, 18);
        QTest::newRow("out") << false << 1 << 2.0 << 18 << std::pow(200.0 / 196.368, 18);
        // A second press does not replace or restart the first series; both run to their end, 36
        // pinches in all.
        QTest::newRow("two presses run alongside") << true << 2 << 2.0 << 36 << std::pow(200.0 / 203.632, 36);
        // The pinches are still sent at the bound, but the camera keeps its zoom.
        QTest::newRow("in at MIN_ZOOM") << true << 1 << 0.4 << 18 << 1.0;
    }
    void buttonSeries()
    {
        QFETCH(bool, zoomIn);
        QFETCH(int, presses);
        QFETCH(double, startZoom);
        QFETCH(int, pinches);
        QFETCH(double, factor);
        TestDriver driver;
        MapCamera c;
        fs::CameraInput input;
        fs::ZoomButtonsController buttons;
        // Keeps the input from putting its own zoom limits on the camera, so that the start zoom
        // and the wide limits set by roomy() hold.
        input.setApplyZoomLimits(false);
        input.setCamera(&c);
        input.setSize({400, 800});
        roomy(c, startZoom);
        buttons.setInput(&input);
        buttons.setWindowPixels({1080, 1920});
        QSignalSpy seen(&input, &fs::CameraInput::pinched);
        // The frame loop is already running when a button is pressed (its press feedback
        // animates); a start from a stopped clock would fold the first frames into one.
        QVariantAnimation busy;
        busy.setDuration(1000);
        busy.setLoopCount(-1);
        busy.start();
        driver.advance(32);
        for (int i = 0; i < presses; ++i)
            zoomIn ? buttons.zoomIn() : buttons.zoomOut();
        // 60 frames a second: 17, 17, 16 ms make 50 ms every three frames.
        for (int i = 0; i < 8; ++i) {
            driver.advance(17, 17);
            driver.advance(17, 17);
            driver.advance(16, 16);
        }
        QCOMPARE(seen.count(), pinches);
        // The eight rounds of 50 ms, 400 ms in all, must be enough for every series to finish.
        QCOMPARE(buttons.running(), 0);
        QCOMPARE(seen.at(0).at(0).toPointF(), QPointF(200, 400));
        QVERIFY2(qAbs(c.zoom() / startZoom - factor) < 1e-9, qPrintable(QString::number(c.zoom() / startZoom)));
        QCOMPARE(c.position(), QPointF(1000, 1000));  // about the centre: nothing slides
    }
};

QTEST_MAIN(TstCamera)
#include "tst_camera.moc"
