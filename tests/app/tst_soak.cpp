// The input soak: thousands of random taps, drags, pinches, wheel steps, keys, resizes and
// backs across every screen of the running game. It must end with no crash, no warning and no
// growth of the resident memory after the first tenth of the run beyond a small bound.
//
// Screens are walked through the screen switcher from the main menu's mode table and the other
// named screens, besides wherever the random taps lead, so a screen added later is covered.
// Half the taps aim at a control that takes presses, the rest anywhere.
//
// FS_SOAK_EVENTS sets the length (default 150, a few seconds; the benchmark runs 10000, which
// bounds the growth after the first 1000) and FS_SOAK_SEED the seed (default: new each run,
// printed, so a failure can be replayed). With FS_SOAK_EVENTS set, the RSS curve is printed and
// Qt Test's 5-minute limit per test function grows with the run (QTEST_FUNCTION_TIMEOUT, when
// set, still wins).
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <malloc.h>

#include "TestDriver.h"
#include "app/RunGame.h"
#include "app/ScreenSwitcher.h"
#include "core/GameScreen.h"
#include "core/UrlOpener.h"
#include "core/Modes.h"

using namespace fs;

namespace {

// Resident memory of this process, in MB.
double rssMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> v = f.readAll().split(' ');
    return v.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void pressTakers(QQuickItem* item, QList<QQuickItem*>& out)
{
    if (!item->isVisible() || !item->isEnabled())
        return;
    if ((item->acceptedMouseButtons() & Qt::LeftButton) && item->width() > 0 && item->height() > 0)
        out.append(item);
    for (QQuickItem* c : item->childItems())
        pressTakers(c, out);
}

const QRegularExpression kAnyWarningButNoAudio(QStringLiteral("^(?!No audio device detected|PulseAudioService)"));

}  // namespace

class TstSoak : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        // Nothing leaves the test machine: addresses the taps reach are only recorded.
        UrlOpener::setSinkForTest([this](const QUrl&) { ++m_opened; });
    }

    void randomInputAcrossAllScreens()
    {
        QTest::failOnWarning(kAnyWarningButNoAudio);
        const int events = qEnvironmentVariableIsSet("FS_SOAK_EVENTS") ? qEnvironmentVariableIntValue("FS_SOAK_EVENTS") : 150;
        const bool curve = qEnvironmentVariableIsSet("FS_SOAK_EVENTS");
        const quint32 seed = qEnvironmentVariableIsSet("FS_SOAK_SEED") ? qgetenv("FS_SOAK_SEED").toUInt()
                                                                       : QRandomGenerator::global()->generate();
        qInfo("soak: %d events, FS_SOAK_SEED=%u", events, seed);
        QRandomGenerator rng(seed);

        QStringList screens{"mainMenu", "us2dMap", "menuSettings", "endLevel"};
        for (const auto& m : kQuizModes)
            screens << fs::screenName(m.screen);

        TestDriver driver;
        GameSession game;
        QVERIFY(game.isRunning());
        QQuickWindow* w = game.window();
        QPointingDevice* touch = QTest::createTouchDevice();
        const QList<QSize> sizes{{450, 800}, {1080, 1920}, {1920, 1080}, {1280, 800}};

        auto frames = [&](int ms) {
            for (; ms > 0; ms -= 16) {
                driver.advance(16, 16);
                w->update();
                QEvent request(QEvent::UpdateRequest);
                QCoreApplication::sendEvent(w, &request);
            }
        };
        auto inside = [&](QPoint p) {
            return QPoint(qBound(0, p.x(), w->width() - 1), qBound(0, p.y(), w->height() - 1));
        };
        auto anywhere = [&] {
            return QPoint(int(rng.bounded(qMax(1, w->width()))), int(rng.bounded(qMax(1, w->height()))));
        };
        auto target = [&] {
            QList<QQuickItem*> takers;
            pressTakers(w->contentItem(), takers);
            if (takers.isEmpty() || rng.bounded(2u) == 0)
                return anywhere();
            QQuickItem* i = takers.at(int(rng.bounded(quint32(takers.size()))));
            const QPoint c = i->mapToScene(QPointF(i->width() / 2, i->height() / 2)).toPoint();
            return QRect(QPoint(), w->size()).contains(c) ? c : anywhere();
        };

        // The first thousand events (half a short run) open every screen and fill the caches.
        const int baselineAt = qMin(1000, qMax(1, events / 2));
        const int sampleEvery = qMax(1, qMin(baselineAt, events / 10));
        double baseline = 0, peakAfter = 0;
        QList<QPair<int, double>> samples;
        QMap<QString, int> seen;
        // Screens in a shuffled round, at least five a run: a short run that opened one screen
        // by chance could stay on one or two and prove little.
        std::shuffle(screens.begin(), screens.end(), rng);
        const int stretch = qBound(1, events / 5, 150);
        // Every screen once first: what a first visit leaves (a library loaded, caches, the
        // allocator's pages) is then in the baseline whatever the order, and the bound is on
        // growth. A short run's baseline came before some screens had ever opened.
        for (const QString& name : std::as_const(screens)) {
            game.switcher()->open(name);
            for (int t = 0; t < 20; ++t) {
                frames(16);
                QCoreApplication::processEvents();
            }
        }
        for (int i = 0; i < events; ++i) {
            if (i % stretch == 0)
                game.switcher()->open(screens.at((i / stretch) % screens.size()));
            const quint32 kind = rng.bounded(100u);
            if (kind < 40) {  // tap
                QTest::mouseClick(w, Qt::LeftButton, {}, target());
            } else if (kind < 55) {  // drag
                QPoint p = anywhere();
                QTest::mousePress(w, Qt::LeftButton, {}, p);
                for (int s = 0; s < 5; ++s) {
                    p = inside(p + QPoint(int(rng.bounded(81u)) - 40, int(rng.bounded(81u)) - 40));
                    QTest::mouseMove(w, p);
                    frames(16);
                }
                QTest::mouseRelease(w, Qt::LeftButton, {}, p);
            } else if (kind < 67) {  // pinch
                QPoint a = anywhere(), b = anywhere();
                if (a == b)
                    b = inside(a + QPoint(30, 30));
                QTest::touchEvent(w, touch).press(0, a, w).press(1, b, w);
                const QPoint c = (a + b) / 2;
                const bool in = rng.bounded(2u);
                for (int s = 0; s < 4; ++s) {
                    a += (in ? c - a : a - c) / 6;
                    b += (in ? c - b : b - c) / 6;
                    QTest::touchEvent(w, touch).move(0, a, w).move(1, b, w);
                    frames(16);
                }
                QTest::touchEvent(w, touch).release(0, a, w).release(1, b, w);
            } else if (kind < 79) {  // wheel
                const QPointF p = anywhere();
                QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, rng.bounded(2u) ? 120 : -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(w, &e);
            } else if (kind < 89) {  // key
                static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                               Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                               Qt::Key_A, Qt::Key_Escape, Qt::Key_Plus, Qt::Key_Minus};
                QTest::keyClick(w, keys[rng.bounded(quint32(std::size(keys)))]);
            } else if (kind < 94) {  // resize
                w->resize(rng.bounded(3u) ? sizes.at(int(rng.bounded(quint32(sizes.size()))))
                                          : QSize(200 + int(rng.bounded(1800u)), 200 + int(rng.bounded(1800u))));
            } else {  // back
                QTest::keyClick(w, Qt::Key_Back);
            }
            frames(16 * (1 + int(rng.bounded(12u))));
            ++seen[game.switcher()->currentName()];

            if ((i + 1) % sampleEvery == 0 || i + 1 == baselineAt || i + 1 == events) {
                // Measured on equal terms: the menu in the phone's shape, the allocator's free
                // pages handed back, so what remains is what the game holds.
                const QSize size = w->size();
                game.switcher()->openNow(QStringLiteral("mainMenu"));
                w->resize(sizes.first());
                frames(200);
                malloc_trim(0);
                const double mb = rssMb();
                w->resize(size);
                samples.append({i + 1, mb});
                if (i + 1 == baselineAt)
                    baseline = mb;
                else if (i + 1 > baselineAt)
                    peakAfter = qMax(peakAfter, mb);
            }
        }
        if (curve) {
            printf("soak RSS curve (seed %u)\n  events    RSS MB\n", seed);
            for (const auto& s : samples)
                printf("  %6d  %8.1f\n", s.first, s.second);
            printf("screens seen (events on each):");
            for (auto it = seen.begin(); it != seen.end(); ++it)
                printf(" %s %d", qPrintable(it.key()), it.value());
            printf("\n");
        }
        QVERIFY2(seen.size() >= 3, qPrintable(QStringList(seen.keys()).join(',')));
        QVERIFY2(peakAfter - baseline < kRssGrowthMb,
                 qPrintable(QString("RSS %1 MB after %2 events, %3 MB at most after; seed %4")
                                .arg(baseline).arg(baselineAt).arg(peakAfter).arg(seed)));
    }

private:
    // What the allocator may keep of pictures, glyphs and screens built meanwhile.
    static constexpr double kRssGrowthMb = 40;
    QTemporaryDir m_home;
    int m_opened = 0;
};

int main(int argc, char** argv)
{
    // 150 ms per event is far more than a slow machine needs; set before Qt Test reads it.
    if (qEnvironmentVariableIsSet("FS_SOAK_EVENTS") && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 ms = std::max<qint64>(300000, qint64(qEnvironmentVariableIntValue("FS_SOAK_EVENTS")) * 150);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
    }
    QGuiApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    QTEST_SET_MAIN_SOURCE_PATH
    TstSoak tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_soak.moc"
