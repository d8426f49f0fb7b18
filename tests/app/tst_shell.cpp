#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <QSettings>
#include <QScreen>

#include "QuickFixture.h"
#include "ads/Platform.h"
#include "app/AppIdentity.h"
#include "app/SingleInstance.h"
#include "app/WindowPlacement.h"
#include "core/ScreenOps.h"
#include "data/FlagImages.h"

class TstShell : public QObject
{
    Q_OBJECT
private slots:
    void switchDestroysOldScreenAndItsWaits()
    {
        QuickFixture f;
        QPointer<fs::GameScreen> first = f.open("mainMenu");
        QVERIFY(first);
        bool fired = false;
        bool deferredFired = false;
        first->after(500, [&] { fired = true; });
        first->deferred([&] { deferredFired = true; });
        QPointer<QObject> child = new QObject(first);

        f.switcher->openNow("someScreenNotBuiltYet");
        QVERIFY(!first);
        QVERIFY(!child);
        f.driver.advance(1000);
        QVERIFY(!fired);
        QVERIFY(!deferredFired);
        QCOMPARE(f.switcher->currentName(), QString("someScreenNotBuiltYet"));
        QCOMPARE(fs::GameScreen::current(), f.switcher->current());
    }

    // The state flags' sheet (5.5 MB decoded) is held while a screen that shows flags is, not
    // at the menu.
    void theFlagSheetIsHeldOnlyWhereFlagsShow()
    {
        QuickFixture f;
        QVERIFY(f.open("mainMenu"));
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!fs::FlagSheetImages::isHeld(fs::FlagSheet::States));
        QVERIFY(f.open("us2dMap"));
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(fs::FlagSheetImages::isHeld(fs::FlagSheet::States));
        QVERIFY(f.open("mainMenu"));
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(!fs::FlagSheetImages::isHeld(fs::FlagSheet::States));
    }

    void waitsRunOnTheDrivenClock()
    {
        QuickFixture f;
        auto* s = f.open("mainMenu");
        int fired = 0;
        s->after(500, [&] { ++fired; });
        f.driver.advance(480);
        QCOMPARE(fired, 0);
        f.driver.advance(40);
        QCOMPARE(fired, 1);

        // A wait begun after a quiet spell counts from its own start.
        f.driver.advance(1000);
        s->after(500, [&] { ++fired; });
        f.driver.advance(480);
        QCOMPARE(fired, 1);
        f.driver.advance(40);
        QCOMPARE(fired, 2);
    }

    void afterFrameRunsOnceAFrameIsDrawn()
    {
        QuickFixture f;
        auto* s = f.open("mainMenu");
        int fired = 0;
        s->afterFrame([&] { ++fired; });
        QCOMPARE(fired, 0);
        f.frame();
        QCoreApplication::processEvents();
        QCOMPARE(fired, 1);
        f.frame();
        QCoreApplication::processEvents();
        QCOMPARE(fired, 1);
    }

    void queuedOpenReplacesOnceFromInsideAHandler()
    {
        QuickFixture f;
        QPointer<fs::GameScreen> s = f.open("mainMenu");
        QSignalSpy changed(f.switcher.get(), &fs::ScreenSwitcher::currentChanged);
        f.switcher->open("a");
        f.switcher->open("b");  // the later request wins
        QVERIFY(s);             // still alive until control returns
        QCoreApplication::processEvents();
        QVERIFY(!s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.switcher->currentName(), QString("b"));
    }

    void missingOperationIsSkipped()
    {
        QuickFixture f;
        f.open("mainMenu");
        QVERIFY(fs::currentScreenAs<fs::ClickOnMapOp>() == nullptr);
        f.switcher.reset();
        QVERIFY(fs::currentScreenAs<fs::ClickOnMapOp>() == nullptr);
    }

    void windowIsKeptInsideTheScreen_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("expected");
        const QRect area(0, 30, 1280, 770);  // a 1280 x 800 screen under a top panel
        QTest::newRow("fits: unchanged") << QRect(100, 100, 800, 450) << QRect(100, 100, 800, 450);
        QTest::newRow("upright phone on a low screen: shrunk, aspect kept") << QRect(0, 30, 450, 800) << QRect(0, 30, 433, 770);
        QTest::newRow("half off the bottom: moved up") << QRect(200, 600, 800, 450) << QRect(200, 350, 800, 450);
        QTest::newRow("off to the left: moved in") << QRect(-900, 100, 800, 450) << QRect(0, 100, 800, 450);
        QTest::newRow("a turned 800 x 1280 window") << QRect(0, 0, 800, 1280) << QRect(0, 30, 481, 770);
    }
    void windowIsKeptInsideTheScreen()
    {
        QFETCH(QRect, window);
        QTEST(fs::platform::keptInside(window, QRect(0, 30, 1280, 770)), "expected");
    }

    void desktopWindowKeepsItsPlaceBetweenRuns()
    {
        QSettings().remove("window");
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        {
            // First start: the phone's shape in the orientation setting, on the screen.
            QWindow w;
            w.resize(450, 800);  // as the game's window starts
            fs::WindowPlacement placement(&w, fs::platform::kLandscape);
            QVERIFY(w.width() > w.height());
            QVERIFY(area.contains(w.geometry()));
            w.setGeometry(area.x() + 20, area.y() + 10, area.width() / 2, area.height() / 3);
        }
        const QRect placed(area.x() + 20, area.y() + 10, area.width() / 2, area.height() / 3);
        QCOMPARE(fs::WindowPlacement::stored(), placed);
        {
            // The next run: the player's shape wins over the orientation setting.
            QWindow w;
            w.resize(450, 800);
            fs::WindowPlacement placement(&w, fs::platform::kPortrait);
            QCOMPARE(w.geometry(), placed);
        }
        // A place stored on a screen that is gone comes back onto this one.
        QSettings().setValue("window/geometry", QRect(area.right() + 500, area.y(), area.width() * 2, area.height()));
        QWindow w;
        w.resize(450, 800);
        fs::WindowPlacement placement(&w, fs::platform::kPortrait);
        QVERIFY(area.contains(w.geometry()));
        QVERIFY(w.width() > w.height());
    }

    // The program's own start (in a process of its own, as main() runs it): the first frame is
    // the settled menu, and the map pictures' decodes wait for it.
    void firstFrameIsTheSettledMenu()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral(FS_HELPER_DIR "/helper_firstframe"));
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

    // The program's own start, command line first, leaves the game's window and controls in the
    // tree a screen reader walks (an application object made and gone before the game's took
    // the whole tree away).
    void aReaderFindsTheGameAsMainStartsIt()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QStringLiteral(FS_HELPER_DIR "/helper_readerstart"), {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

    // One game per settings folder: the real program, started beside a running game, asks it
    // for its window and ends; a game of another home is not held up; the lock goes with its game.
    void secondStartRaisesTheFirstAndEnds()
    {
        using Claim = fs::SingleInstance::Claim;
        fs::setAppIdentity();  // the game's settings folder, which names the lock
        QTemporaryDir runtime;  // the child inherits it
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        auto first = std::make_unique<fs::SingleInstance>();
        QCOMPARE(first->claim(), Claim::First);
        QSignalSpy raised(first.get(), &fs::SingleInstance::raiseRequested);

        QProcess second;
        second.start(QStringLiteral(FS_BINARY_DIR "/fifty-states"), {});
        QVERIFY(raised.wait(30000));
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("already running"));
        QCOMPARE(raised.count(), 1);

        const QByteArray home = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home + "/other");
        {
            fs::SingleInstance other;
            QCOMPARE(other.claim(), Claim::First);
        }
        qputenv("XDG_DATA_HOME", home);
        {
            fs::SingleInstance again;
            QCOMPARE(again.claim(), Claim::RaisedOther);
        }
        first.reset();
        fs::SingleInstance next;
        QCOMPARE(next.claim(), Claim::First);
    }

    void tagsForgetDestroyedElements()
    {
        fs::TagRegistry tags;
        auto* a = new QObject;
        auto* b = new QObject;
        tags.add(a, "states");
        tags.add(b, "states");
        tags.add(a, "CorrectAnswer");
        tags.add(a, "states");  // once only
        QCOMPARE(tags.members("states"), (QList<QObject*>{a, b}));
        delete a;
        QCOMPARE(tags.members("states"), QList<QObject*>{b});
        QVERIFY(tags.members("CorrectAnswer").isEmpty());
        tags.remove(b, "states");
        QVERIFY(!tags.has(b, "states"));
        tags.add(b, "circlePointer");
        QPointer<QObject> pb = b;
        tags.destroyAll("circlePointer");
        QVERIFY(tags.members("circlePointer").isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pb);
    }
};

QTEST_MAIN(TstShell)
#include "tst_shell.moc"
