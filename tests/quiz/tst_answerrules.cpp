/*
 * Checks the pure rules behind the quiz screens: which answers are offered, how the answer buttons
 * are laid out, which corner each guessed flag takes and how its picture sits there, and where a
 * tap on the repeated map counts. Inputs go straight into the rule functions and the returned
 * values are compared, with no screen or map item built. Most tests take their rows from the
 * function of the same name ending in _data, which Qt Test runs first. The slots share no state,
 * so they can run in any order.
 */
#include <QSet>
#include <QTest>

#include "data/StateTable.h"
#include "quiz/AnswerRules.h"

using namespace fs;
using namespace fs::quiz;

class TstAnswerRules : public QObject
{
    Q_OBJECT
private slots:
    void choicesAreDistinctAndHoldTheNamedState_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("six states") << 6;
        QTest::newRow("four flags") << 4;
    }
    void choicesAreDistinctAndHoldTheNamedState()
    {
        QFETCH(int, n);
        QStringList all;
        for (const StateRecord& r : UsStateClass().txtJson())
            all << r.name;
        QSet<QString> seenWrong;
        QSet<int> namedPlaces;
        for (quint32 seed = 1; seed <= 2000; ++seed) {
            // A fresh generator per seed makes each round repeatable: a failure comes back with
            // the same seed.
            QRandomGenerator rng(seed);
            // The named state moves on with the seed, so a name that is the right answer in one
            // round can turn up as a wrong one in another. Without that, seenWrong could not cover
            // the whole table.
            const QString named = all[seed % all.size()];
            const QStringList c = candidates(named, all, n, rng);
            QCOMPARE(c.size(), n);
            // The set drops repeats, so it keeps the size n only if no name was offered twice.
            QCOMPARE(QSet<QString>(c.begin(), c.end()).size(), n);
            QVERIFY(c.contains(named));
            namedPlaces << int(c.indexOf(named));
            for (const QString& s : c)
                if (s != named)
                    seenWrong << s;
        }
        // The named state lands on every button, and the wrong names come from the whole table.
        QCOMPARE(namedPlaces.size(), n);
        QCOMPARE(seenWrong.size(), 50);
        // A short list gives what it has, without repeats.
        QRandomGenerator rng(7);
        // Six are asked for, but the repeated Iowa counts once, so Ohio and Iowa are all there is.
        QCOMPARE(candidates("Ohio", {"Ohio", "Iowa", "Iowa"}, 6, rng).size(), 2);
    }

    void answerGridFollowsTheWindowShape_data()
    {
        // The rows sit on both sides of each limit. 799/800 is just under 1 and drops to two
        // columns; 700/1000 still keeps offset 0 and height 50, while 800/1280 = 0.625 gets -50
        // and 60.
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("yOffset");
        QTest::addColumn<int>("minHeight");
        QTest::newRow("landscape 1920x1080") << QSize(1920, 1080) << 3 << 0 << 50;
        QTest::newRow("square") << QSize(800, 800) << 3 << 0 << 50;
        QTest::newRow("just under square") << QSize(799, 800) << 2 << 0 << 50;
        QTest::newRow("tablet portrait 800x1280") << QSize(800, 1280) << 2 << -50 << 60;
        QTest::newRow("0.7 exactly") << QSize(700, 1000) << 2 << 0 << 50;
        QTest::newRow("phone portrait 450x800") << QSize(450, 800) << 2 << -50 << 60;
    }
    void answerGridFollowsTheWindowShape()
    {
        QFETCH(QSize, window);
        QFETCH(int, columns);
        QFETCH(int, yOffset);
        QFETCH(int, minHeight);
        // The cast comes before the division; in whole numbers 799/800 would be 0.
        const AnswerGrid g = layoutAnswerGrid(double(window.width()) / window.height());
        QCOMPARE(g, (AnswerGrid{columns, yOffset, minHeight}));
    }

    void guessSlotsPutTheNorthernPairOnTop_data()
    {
        QTest::addColumn<QList<QPointF>>("centres");
        // Position is the slot (top left, top right, bottom left, bottom right), value is the
        // index into centres. In the second row the smallest y values are 1300 and 1400, at
        // indices 3 and 1; ordered by x they give 1, 3, and the remaining two give 0, 2.
        QTest::addColumn<QList<int>>("bySlot");
        // Neighbours: the two northern ones take the top corners even when both lie east of a
        // southern one.
        QTest::newRow("north-east pair over a west one")
            << QList<QPointF>{{2700, 1000}, {2750, 1010}, {2600, 1200}, {2650, 1100}} << QList<int>{0, 1, 2, 3};
        QTest::newRow("west to east row, y decides")
            << QList<QPointF>{{500, 1500}, {900, 1400}, {1300, 1600}, {1700, 1300}} << QList<int>{1, 3, 0, 2};
        QTest::newRow("same pairs, given in reverse")
            << QList<QPointF>{{1700, 1300}, {1300, 1600}, {900, 1400}, {500, 1500}} << QList<int>{2, 0, 3, 1};
    }
    void guessSlotsPutTheNorthernPairOnTop()
    {
        QFETCH(QList<QPointF>, centres);
        QFETCH(QList<int>, bySlot);
        // Every row must hold exactly four centres, as they are indexed here unchecked.
        const std::array<QPointF, 4> c{centres[0], centres[1], centres[2], centres[3]};
        const auto bySlotNow = assignGuessSlots(c);
        QCOMPARE(QList<int>(bySlotNow.begin(), bySlotNow.end()), bySlot);
        // Whatever the input: the top pair is north of the bottom pair, and left is west of right.
        QVERIFY(std::max(c[bySlotNow[0]].y(), c[bySlotNow[1]].y()) < std::min(c[bySlotNow[2]].y(), c[bySlotNow[3]].y()));
        QVERIFY(c[bySlotNow[0]].x() < c[bySlotNow[1]].x() && c[bySlotNow[2]].x() < c[bySlotNow[3]].x());
    }

    void flagPictureHugsTheCornerTheLineReaches()
    {
        // Each slot's line ends on the corner of its flag box that is nearest the state.
        for (int s = 0; s < kGuessCount; ++s) {
            const GuessSlot& g = guessSlot(s);
            const QRectF box(g.flagOffset, kFlagBox);
            // A negative direction means the box lies west or north of the state, so its near edge
            // is the right or the bottom one.
            const QPointF corner(g.direction.x() < 0 ? box.right() : box.left(), g.direction.y() < 0 ? box.bottom() : box.top());
            QCOMPARE(corner, g.lineEnd);
            // A wide flag (2:1) in that box touches the same corner.
            const QRectF pic = pictureInBox(kFlagBox, 2.0, g.align).translated(g.flagOffset);
            // Width binds here: 200 / 2.0 = 100, which leaves 20 of the box's height of 120 spare
            // on the side away from the line.
            QCOMPARE(pic.size(), QSizeF(200, 100));
            QCOMPARE(g.direction.x() < 0 ? pic.right() : pic.left(), g.lineEnd.x());
            QCOMPARE(g.direction.y() < 0 ? pic.bottom() : pic.top(), g.lineEnd.y());
        }
        // A tall flag (1.25:1) is height-bound and sits at the right for a left slot.
        const QRectF tall = pictureInBox(kFlagBox, 1.25, guessSlot(0).align);
        // Height binds: 120 * 1.25 = 150, and the spare 50 of the width goes to the left.
        QCOMPARE(tall, QRectF(50, 0, 150, 120));
        QCOMPARE(flagShadowRect(tall), QRectF(50, 0, 480, 492));
        // The pivot is in the box's coordinates, not the picture's: 12.5 right of the picture's
        // left edge at 50.
        QCOMPARE(flagPivot(tall), QPointF(62.5, 30));
    }

    void tapRightOfTheRepeatFoldsBack_data()
    {
        QTest::addColumn<double>("tapX");
        QTest::addColumn<double>("rightEdge");
        // Only a tap beyond an edge that is itself on screen moves, by one repeat: 900 - 700 =
        // 200. With the edge at 1200 the same tap stays at 900.
        QTest::addColumn<double>("folded");
        // Window 1000 wide, one repeat 700 on screen.
        QTest::newRow("edge on screen, tap right of it") << 900.0 << 600.0 << 200.0;
        QTest::newRow("edge on screen, tap left of it") << 500.0 << 600.0 << 500.0;
        QTest::newRow("edge off screen") << 900.0 << 1200.0 << 900.0;
        QTest::newRow("edge exactly at the window's width") << 999.0 << 1000.0 << 999.0;
    }
    void tapRightOfTheRepeatFoldsBack()
    {
        QFETCH(double, tapX);
        QFETCH(double, rightEdge);
        QFETCH(double, folded);
        QCOMPARE(foldTapX(tapX, rightEdge, 1000, 700), folded);
    }
};

// Runs without a GUI application, so it needs no display; a test that opens a window would need
// another main.
QTEST_GUILESS_MAIN(TstAnswerRules)
#include "tst_answerrules.moc"
