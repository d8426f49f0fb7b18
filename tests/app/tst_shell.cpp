#include <QPointer>
#include <QSignalSpy>

#include "QuickFixture.h"
#include "core/ScreenOps.h"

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
