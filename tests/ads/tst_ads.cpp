/*
 * Tests how adverts affect the screens: the area left for content, the hand-over from one screen
 * to the next, and the built-in provider's full-screen advert. Qt Test runs a test once for each
 * row of its _data slot. Most tests open the endLevel screen in a QuickFixture and drive it by
 * hand with frames, clock steps and event rounds, so each stage can be checked between them. The
 * safe-area source, the draw source and the advert service are global, so whatever sets one also
 * resets it.
 */
#include <QQmlComponent>
#include <QSignalSpy>
#include <memory>

#include "QuickFixture.h"
#include "ads/InterAdHandOver.h"
#include "ads/LocalAdProvider.h"
#include "ads/Platform.h"
#include "ads/SafeArea.h"
#include "core/Global.h"
#include "core/ScreenLayout.h"
#include "tst_ads_fake.h"

using fs::platform::SafeAreaReport;

// A device that reports a safe area and a window size in pixels.
struct NotchedPhone
{
    // The lambda copies both values, so it does not depend on the constructor's arguments. Declare
    // the phone before the fixture, so that it outlives the window.
    NotchedPhone(QRect safe, QSize px)
    {
        fs::platform::setSafeAreaSource([=](const QWindow*) { return SafeAreaReport{safe, px}; });
    }
    ~NotchedPhone() { fs::platform::setSafeAreaSource({}); }
};

class TstAds : public QObject
{
    Q_OBJECT
private slots:
    void safeRect_data()
    {
        QTest::addColumn<QRect>("safePx");
        QTest::addColumn<QSize>("windowPx");
        QTest::addColumn<QSizeF>("units");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("no cut-out fills the screen") << QRect(0, 0, 450, 800) << QSize(450, 800) << QSizeF(450, 800) << QRect(0, 0, 450, 800);
        // 450 units over 900 pixels is a factor of 0.5: y 100 becomes 50, and the height 1800
        // becomes 900.
        QTest::newRow("twice the pixels") << QRect(0, 100, 900, 1800) << QSize(900, 2000) << QSizeF(450, 1000) << QRect(0, 50, 450, 900);
        // Capped to 900 by 1600 pixels first, then halved to 450 by 800.
        QTest::newRow("larger than the window is capped") << QRect(0, 0, 5000, 9000) << QSize(900, 1600) << QSizeF(450, 800) << QRect(0, 0, 450, 800);
        // Halving gives 1.5, 448.5 and 798.5, and each is cut on its own. A width taken from the
        // cut edges would be 450 - 1 = 449, not 448.
        QTest::newRow("fractions are cut") << QRect(3, 3, 897, 1597) << QSize(900, 1600) << QSizeF(450, 800) << QRect(1, 1, 448, 798);
        // There is no scale to work out from a window of no size, so an empty rectangle is
        // expected.
        QTest::newRow("zero-size window") << QRect(0, 0, 10, 10) << QSize(0, 0) << QSizeF(450, 800) << QRect(0, 0, 0, 0);
    }
    void safeRect()
    {
        QFETCH(QRect, safePx);
        QFETCH(QSize, windowPx);
        QFETCH(QSizeF, units);
        QFETCH(QRect, expected);
        QCOMPARE(fs::safeRectUnits(safePx, windowPx, units), expected);
    }

    void containerFollowsSafeAreaAndBanner()
    {
        FakeAds ads;
        NotchedPhone phone(QRect(0, 100, 900, 1800), QSize(900, 2000));
        QuickFixture f({450, 1000});
        f.open("endLevel");
        auto* content = f.switcher->current()->findChild<fs::SafeContent*>();
        QVERIFY(content);
        // The window has 2000 pixels for 1000 units, so the 100 pixel notch takes 50 units and the
        // 1800 safe pixels give 900.
        QCOMPARE(content->position(), QPointF(0, 50));
        QCOMPARE(content->size(), QSizeF(450, 900));

        // A banner that loads while the screen is open lifts the bottom edge at once.
        ads.bannerPx = 150;
        emit ads.bannerLoaded();
        // The banner's 150 pixels are 75 units, so the height falls from 900 to 825 while the top
        // stays. safeHeight() still gives the height without the banner.
        QCOMPARE(content->y(), 50.0);
        QCOMPARE(content->height(), 825.0);
        QCOMPARE(content->safeHeight(), 900);
    }

    // A screen is built as the switcher builds it: made, hung in the window, sized, completed.
    // Its texts are laid out when they complete, which is before the container around them
    // completes: the container must have the screen's size by then, or every text is laid out
    // twice (at zero width and the smallest layout scale first), on every screen larger than a phone.
    void containerIsSizedBeforeItsViewsComplete_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone") << QSize(450, 800);
        QTest::newRow("desktop") << QSize(1920, 1080);
    }
    void containerIsSizedBeforeItsViewsComplete()
    {
        QFETCH(QSize, window);
        QuickFixture f(window);
        QQmlComponent c(&f.engine);
        // The text notes the container's width and its own font size whenever its first line is
        // laid out, so the list gets one entry for each layout pass.
        c.setData("import QtQuick\nimport FiftyStates\n"
                  "Item { property var layouts: []\n"
                  "  SafeContent { id: content\n"
                  "    ScreenLayout { id: metrics; area: content }\n"
                  "    Text { width: content.width; wrapMode: Text.WordWrap; text: 'one two three'\n"
                  "           font.pixelSize: Math.round(20 * metrics.scale)\n"
                  "           onLineLaidOut: function(line) { if (line.number === 0) layouts.push([content.width, font.pixelSize]) } } } }",
                  QUrl(QStringLiteral("qrc:/probe.qml")));
        // beginCreate() makes the objects but leaves them uncompleted, which gives the test room
        // to set parent and size before completeCreate().
        std::unique_ptr<QObject> obj(c.beginCreate(f.engine.rootContext()));
        auto* root = qobject_cast<QQuickItem*>(obj.get());
        QVERIFY2(root, qPrintable(c.errorString()));
        root->setParentItem(f.window.contentItem());
        root->setSize(f.window.size());
        c.completeCreate();
        const QVariantList layouts = root->property("layouts").toList();
        // A second entry would mean that the text was laid out before its final width or font size
        // was known.
        QCOMPARE(layouts.size(), 1);
        const QVariantList first = layouts.first().toList();
        QCOMPARE(first.value(0).toReal(), qreal(window.width()));
        QCOMPARE(first.value(1).toInt(), qRound(20 * fs::layout::scaleFor(QSizeF(window))));
    }

    // The hand-over opens its target after one drawn frame, with or without an advert.
    void handOver_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing loaded") << false << 0.9 << false;
        // The limit itself shows nothing; a draw must be greater than 0.3, as 0.31 is below.
        QTest::newRow("draw of 0.3 shows none") << true << 0.3 << false;
        QTest::newRow("draw of 0.1 shows none") << true << 0.1 << false;
        QTest::newRow("draw above 0.3 shows it") << true << 0.31 << true;
    }
    void handOver()
    {
        QFETCH(bool, loaded);
        QFETCH(double, draw);
        QFETCH(bool, shown);
        FakeAds ads;
        ads.interstitialIsLoaded = loaded;
        // A fixed draw makes the outcome of each row certain.
        fs::InterAdHandOver::setDrawSource([draw] { return draw; });
        QuickFixture f;
        f.open("endLevel");
        auto* handOver = f.switcher->current()->findChild<fs::InterAdHandOver*>();
        QVERIFY(handOver);

        handOver->showAd(fs::Screen::MenuSettings);
        // Its target must be ignored as well: the test ends on menuSettings, not on mainMenu.
        handOver->showAd(fs::Screen::MainMenu);  // a second start while one runs shows nothing more
        QCOMPARE(ads.shows, shown ? 1 : 0);
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("endLevel"));  // not before a frame is drawn
        if (shown) {
            // Frames drawn while the advert is up must not count as the one the hand-over waits
            // for.
            f.frame();
            QCoreApplication::processEvents();
            QCOMPARE(f.switcher->currentName(), QString("endLevel"));  // the advert is up
            // Closing does not switch the screen by itself; a frame drawn afterwards is still
            // needed.
            emit ads.interstitialClosed();
            QCoreApplication::processEvents();
            QCOMPARE(f.switcher->currentName(), QString("endLevel"));
        }
        f.frame();
        // Two rounds of events, so that a call queued during the first is delivered before the
        // check.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("menuSettings"));
        fs::InterAdHandOver::setDrawSource({});
    }

    void handOverEndsWhenClosedNeverComes()
    {
        FakeAds ads;
        ads.interstitialIsLoaded = true;
        // A draw well above the limit, so the advert is shown; the test never emits
        // interstitialClosed, which leaves the timeout as the only way on.
        fs::InterAdHandOver::setDrawSource([] { return 0.99; });
        QuickFixture f;
        f.open("endLevel");
        f.switcher->current()->findChild<fs::InterAdHandOver*>()->showAd(fs::Screen::MainMenu);
        QCOMPARE(ads.shows, 1);
        // Stops 100 ms short of the timeout, where the screen must not have changed. The 300 ms
        // added below end 200 ms past it.
        f.driver.advance(fs::InterAdHandOver::kCloseTimeoutMs - 100, 50);
        f.frame();
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("endLevel"));
        f.driver.advance(300);
        f.frame();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(f.switcher->currentName(), QString("mainMenu"));
        fs::InterAdHandOver::setDrawSource({});
    }

    // On a phone and, grown with the window, on a desktop.
    void houseInterstitialClosesFromItsButton_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bannerPx");
        QTest::newRow("phone") << QSize(450, 800) << 50;
        QTest::newRow("desktop") << QSize(1920, 1080) << 100;
    }
    void houseInterstitialClosesFromItsButton()
    {
        QFETCH(QSize, size);
        QFETCH(int, bannerPx);
        fs::LocalAdProvider ads;
        // Set before the screen opens, so that the screen meets this provider from the start.
        fs::AdService::setInstance(&ads);
        QuickFixture f(size);
        f.open("endLevel");
        QCoreApplication::processEvents();  // initialisation completes once control returns
        QCOMPARE(ads.initStatus(), fs::AdService::InitStatus::Ready);

        ads.loadBanner();
        QVERIFY(ads.isBannerLoaded());
        QCOMPARE(ads.bannerHeightPx(), bannerPx);
        ads.loadInterstitial();
        QVERIFY(ads.isInterstitialLoaded());
        // The spy must exist before the advert is shown, or an early close would go uncounted.
        QSignalSpy closed(&ads, &fs::AdService::interstitialClosed);
        ads.showInterstitial();
        QQuickItem* ad = ads.interstitialItem();
        QVERIFY(ad);
        // Showing uses up the loaded advert.
        QVERIFY(!ads.isInterstitialLoaded());
        const QImage seen = f.frame();
        // Pictures are saved only when FS_SHOT_DIR names a folder; a normal run writes nothing.
        if (const QString dir = qEnvironmentVariable("FS_SHOT_DIR"); !dir.isEmpty())
            seen.save(QString("%1/interstitial_%2x%3.png").arg(dir).arg(size.width()).arg(size.height()));
        // A press outside the close button is swallowed; the close button ends the advert.
        QTest::mouseClick(&f.window, Qt::LeftButton, {}, QPoint(20, 400));
        QCOMPARE(closed.count(), 0);
        auto* close = ad->findChild<QQuickItem*>("interstitialClose");
        QVERIFY(close);
        // The button's centre is mapped to the scene, so the click hits it at both window sizes.
        const QPointF c = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
        QTest::mouseClick(&f.window, Qt::LeftButton, {}, c.toPoint());
        QCOMPARE(closed.count(), 1);
        // The provider is a local object, so the global pointer to it must be dropped before it
        // goes.
        fs::AdService::setInstance(nullptr);
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(TstAds)
#include "tst_ads.moc"
