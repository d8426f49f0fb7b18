/*
 * Drives a small QML scene, a map camera and its input area beneath a button and the zoom buttons,
 * with made-up touch, mouse, wheel and key events, and checks what they do to the camera. The
 * tests build a fresh scene on the stack, so position and zoom do not carry over from one test to
 * the next. Pointer and key events go to the window rather than to an item, which leaves Qt Quick
 * to decide who receives them. Expected moves are given in screen pixels times the zoom, because
 * the zoom counts map units per pixel.
 */
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "TestDriver.h"
#include "camera/CameraInput.h"
#include "camera/MapCamera.h"
#include "camera/ZoomButtonsController.h"

using fs::MapCamera;

namespace {
// A map area with a control over it and the zoom buttons, as a map screen lays them out.
const char* kScene = R"(
import QtQuick
import QtQuick.Controls
import FiftyStates
import FiftyStates.Camera
Item {
    width: 450; height: 800
    property alias camera: cam
    property alias clicks: control.clicks
    MapCamera { id: cam }
    CameraInput { id: input; objectName: "input"; anchors.fill: parent; camera: cam }
    Button {
        id: control
        property int clicks: 0
        objectName: "control"
        x: 20; y: 20; width: 160; height: 80
        text: "Back"
        onClicked: clicks++
    }
    ZoomButtons { objectName: "zoomButtons"; input: input; anchors.right: parent.right; anchors.bottom: parent.bottom }
}
)";

struct Scene
{
    // Builds the scene in an order that matters: the import path before the component is compiled,
    // the root under the window's content item before the camera is looked up, and the limits
    // before the position they apply to.
    Scene()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent comp(&engine);
        comp.setData(kScene, QUrl("qrc:/camera_scene.qml"));
        root.reset(qobject_cast<QQuickItem*>(comp.create()));
        if (!root)
            qWarning() << comp.errors();
        // Same size as the root item, which sits at the window's origin, so window, scene and root
        // coordinates are the same numbers in the tests.
        window.resize(450, 800);
        root->setParentItem(window.contentItem());
        window.show();
        camera = root->property("camera").value<MapCamera*>();
        // Wide limits so the tests see the raw moves; the real limits have their own tests.
        camera->setLimits({-100000, -100000, 200000, 200000});
        camera->setPosition({1500, 1500});
        // Grabbing renders a frame synchronously, so the scene has been drawn once before the
        // first event arrives.
        window.grabWindow();
    }
    ~Scene() { root.reset(); }

    // Qt Quick holds touch moves back until the next frame; a move counts once it is drawn.
    void move(int id, QPoint to)
    {
        // The temporary touch sequence sends its event when the statement ends, so the move is
        // already queued when the frame below is asked for. Calls chained in one statement travel
        // in one event.
        QTest::touchEvent(&window, touch).move(id, to, &window);
        QEvent frame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &frame);
    }

    QQuickItem* item(const char* name) { return root->findChild<QQuickItem*>(name); }
    QPoint centreOf(const char* name)
    {
        // For names that exist in the scene; the item is used without a check. The control at (20,
        // 20) with a size of 160 by 80 gives (100, 60).
        QQuickItem* i = item(name);
        return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
    }

    // Declared first, so it is built before the engine and the window and outlives both.
    TestDriver driver;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    MapCamera* camera = nullptr;
    QPointingDevice* touch = QTest::createTouchDevice();
};
}  // namespace

class TstCameraInput : public QObject
{
    Q_OBJECT
private slots:
    void touchTapAndDrag()
    {
        Scene s;
        QVERIFY(s.camera);
        QSignalSpy clicked(s.camera, &MapCamera::clickOnMap);
        const double z = s.camera->zoom();
        QTest::touchEvent(&s.window, s.touch).press(0, {300, 500}, &s.window);
        QTest::touchEvent(&s.window, s.touch).release(0, {300, 500}, &s.window);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(s.camera->pointerScreen(), QPointF(300, 500));
        QCOMPARE(s.camera->pointerMap(), s.camera->screenToMap({300, 500}));

        const QPointF start = s.camera->position();
        QTest::touchEvent(&s.window, s.touch).press(0, {300, 500}, &s.window);
        // Two moves, 10 pixels and then on to (30, -20) from the press. The expected position
        // counts the whole way, so the pixels that turn a tap into a drag must not be lost.
        s.move(0, {310, 500});
        s.move(0, {330, 480});
        QTest::touchEvent(&s.window, s.touch).release(0, {330, 480}, &s.window);
        QCOMPARE(clicked.count(), 1);
        // The view moves against the finger. At a zoom of 3, for example, a drag by (30, -20)
        // would change the position by (-90, 60).
        QCOMPARE(s.camera->position(), start - QPointF(30, -20) * z);  // the map followed
        QVERIFY(s.camera->smoothMove());
    }

    void twoFingerPinchAndTwoFingerTap()
    {
        Scene s;
        QSignalSpy clicked(s.camera, &MapCamera::clickOnMap);
        s.camera->setZoom(3.0);
        // Both presses are chained into one event, so the two fingers land together, 100 pixels
        // apart.
        QTest::touchEvent(&s.window, s.touch).press(0, {100, 400}, &s.window).press(1, {200, 400}, &s.window);
        s.move(1, {300, 400});
        // The distance grows from 100 to 200 pixels, so the zoom becomes 3.0 * 100 / 200 = 1.5:
        // fewer map units per pixel, a closer view.
        QVERIFY(qAbs(s.camera->zoom() - 1.5) < 1e-9);  // fingers twice as far apart
        QTest::touchEvent(&s.window, s.touch).release(0, {100, 400}, &s.window).release(1, {300, 400}, &s.window);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!s.camera->smoothMove());

        QTest::touchEvent(&s.window, s.touch).press(0, {100, 400}, &s.window).press(1, {200, 400}, &s.window);
        // Lifting the first finger must not click yet; the tap counts once, when the last finger
        // is up.
        QTest::touchEvent(&s.window, s.touch).release(0, {100, 400}, &s.window);
        QCOMPARE(clicked.count(), 0);
        QTest::touchEvent(&s.window, s.touch).release(1, {200, 400}, &s.window);
        QCOMPARE(clicked.count(), 1);
    }

    void mouseIsOneFinger()
    {
        Scene s;
        QSignalSpy clicked(s.camera, &MapCamera::clickOnMap);
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, {250, 600});
        QCOMPARE(clicked.count(), 1);
        // The right button is no finger: the count stays at 1.
        QTest::mouseClick(&s.window, Qt::RightButton, {}, {250, 600});
        QCOMPARE(clicked.count(), 1);

        const QPointF start = s.camera->position();
        QTest::mousePress(&s.window, Qt::LeftButton, {}, {250, 600});
        QTest::mouseMove(&s.window, {251, 600});
        QTest::mouseRelease(&s.window, Qt::LeftButton, {}, {251, 600});
        QCOMPARE(clicked.count(), 1);  // a one-pixel move is no tap
        // One pixel right is one zoom's worth of map units left, so there is no dead zone that
        // swallows small drags.
        QCOMPARE(s.camera->position(), start - QPointF(s.camera->zoom(), 0));
    }

    void wheelZoomsAboutThePointer()
    {
        Scene s;
        s.camera->setMaxZoom(6.2);
        // Close enough to the maximum that one notch outwards runs into it. The zoom then has to
        // stop at exactly 6.2.
        s.camera->setZoom(5.6);
        const QPointF at(120, 650);
        const QPointF under = s.camera->screenToMap(at);
        QWheelEvent down(at, s.window.mapToGlobal(at), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&s.window, &down);
        QCOMPARE(s.camera->zoom(), 6.2);
        // The map point under the pointer must hold still even for the shortened step; shifting
        // the view by the full step's factor would let it drift.
        QVERIFY(QLineF(s.camera->screenToMap(at), under).length() < 1e-9);
        QWheelEvent up(at, s.window.mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&s.window, &up);
        // The step back starts from the clamped 6.2, giving about 5.167; nothing of the cut-off
        // part is remembered.
        QVERIFY(qAbs(s.camera->zoom() - 6.2 / 1.2) < 1e-9);
    }

    // Keyboard play: + and - zoom as a wheel step at the centre, arrows look that way by a tenth
    // of the view, whichever control has focus; a text field keeps the keys it types.
    void keyboardZoomAndPan()
    {
        Scene s;
        s.camera->setMaxZoom(6.2);
        s.camera->setZoom(3.0);
        // Active focus needs an active window; without this the key clicks would not reach the
        // focused item.
        s.window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&s.window));
        auto* control = s.root->findChild<QQuickItem*>("control");
        control->forceActiveFocus();
        const QPointF centre(225, 400);
        for (int notch : {120, -120}) {
            s.camera->setZoom(3.0);
            QTest::keyClick(&s.window, notch > 0 ? Qt::Key_Plus : Qt::Key_Minus);
            const double byKey = s.camera->zoom();
            s.camera->setZoom(3.0);
            QWheelEvent wheel(centre, s.window.mapToGlobal(centre), {}, {0, notch}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&s.window, &wheel);
            // Guards the comparison below, which would also hold if key and wheel both did
            // nothing.
            QVERIFY(byKey != 3.0);
            QCOMPARE(byKey, s.camera->zoom());
        }
        s.camera->setZoom(3.0);

        const QPointF before = s.camera->position();
        QTest::keyClick(&s.window, Qt::Key_Left);
        QTest::keyClick(&s.window, Qt::Key_Down);
        // A tenth of 450 by 800 is 45 by 80 pixels; at zoom 3.0 that is 135 map units left and 240
        // down, with y growing downwards.
        QVERIFY(QLineF(s.camera->position(), before + QPointF(-45 * 3.0, 80 * 3.0)).length() < 1e-6);

        QTest::keyClick(&s.window, Qt::Key_Space);
        // Space still presses the focused button, so the map's key handling leaves other keys
        // alone.
        QCOMPARE(s.root->property("clicks").toInt(), 1);

        QQmlComponent field(&s.engine);
        field.setData("import QtQuick\nTextInput { width: 100; height: 30 }", QUrl());
        auto* input = qobject_cast<QQuickItem*>(field.create());
        // Gives the field a place in the window, so it can take focus, but no owner; hence the
        // delete at the end.
        input->setParentItem(s.root.get());
        input->forceActiveFocus();
        QTest::keyClick(&s.window, Qt::Key_Minus);
        QCOMPARE(input->property("text").toString(), QString("-"));
        QVERIFY(qAbs(s.camera->zoom() - 3.0) < 1e-9);
        delete input;
    }

    void controlOverTheMapKeepsItsInput()
    {
        Scene s;
        QSignalSpy clicked(s.camera, &MapCamera::clickOnMap);
        const QPoint b = s.centreOf("control");
        const QPointF start = s.camera->position();
        QTest::touchEvent(&s.window, s.touch).press(0, b, &s.window);
        s.move(0, b + QPoint(5, 0));
        QTest::touchEvent(&s.window, s.touch).release(0, b + QPoint(5, 0), &s.window);
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, b);
        // One click from the touch, which slid 5 pixels but stayed on the button, and one from the
        // mouse.
        QCOMPARE(s.root->property("clicks").toInt(), 2);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(s.camera->position(), start);
        QCOMPARE(s.camera->fingersDown(), 0);
    }

    void zoomButtonsAndResize()
    {
        Scene s;
        const double maxZoom = s.camera->maxZoom();
        const double z0 = s.camera->zoom();
        QCOMPARE(z0, 0.6 * maxZoom);
        auto* ctl = s.item("zoomButtons")->findChild<fs::ZoomButtonsController*>();
        QVERIFY(ctl && ctl->step() > 0);
        QTest::mouseClick(&s.window, Qt::LeftButton, {}, s.centreOf("zoomInButton"));
        // Lets the zoom started by the button run out, so that no animation is left to disturb the
        // resize below.
        s.driver.advance(400);
        QVERIFY(s.camera->zoom() < z0 * 0.95);
        QCOMPARE(ctl->running(), 0);

        s.window.resize(800, 450);
        // The root has a fixed size of its own and does not follow the window, so both are
        // resized.
        s.root->setSize({800, 450});
        QVERIFY(s.camera->maxZoom() != maxZoom);
        // The resize brings a new maximum and puts the zoom back to 0.6 of it, dropping what the
        // button had changed.
        QCOMPARE(s.camera->zoom(), 0.6 * s.camera->maxZoom());
        QCOMPARE(s.camera->visibleSize(), QSizeF(800, 450));
        QCOMPARE(s.item("input")->property("aspect").toDouble(), 800.0 / 450.0);
    }
};

QTEST_MAIN(TstCameraInput)
#include "tst_camerainput.moc"
