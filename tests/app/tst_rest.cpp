// Every screen at rest does nothing: once its opening has played, no frame is asked for and no
// item of the scene changes (a text fitted from its own metrics relays and redraws itself for
// ever, and a player's battery goes with it).
#include <QAbstractEventDispatcher>
#include <QMetaMethod>
#include <QTest>
#include <QTimerEvent>

#include "QuickFixture.h"
#include "data/Fonts.h"
#include "explore/ExploreScreen.h"
#include "map/StateMapItem.h"
#include "menus/MainMenuController.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/HintFlag.h"
#include "quiz/QuizCore.h"
#include "quiz/QuizScreen.h"

namespace {

// A window's asked-for frame is a short timer on it (Qt's update request); delivering it now
// draws that frame at once, so frames follow the driven clock instead of the wall clock.
int drawRequestedFrames(QQuickWindow& window)
{
    int drawn = 0;
    for (const auto& t : QAbstractEventDispatcher::instance()->registeredTimers(&window)) {
        QTimerEvent due(t.timerId);
        QCoreApplication::sendEvent(&window, &due);
        ++drawn;
    }
    return drawn;
}

// Driven time in frames, each asked-for frame drawn in it; the frames drawn.
int run(QuickFixture& f, int ms)
{
    int frames = 0;
    for (int t = 0; t < ms; t += 16) {
        f.driver.advance(16);
        frames += drawRequestedFrames(f.window);
    }
    return frames;
}

// Every change of every property of every item in the scene, by item and signal.
class ChangeWatch : public QObject
{
    Q_OBJECT
public:
    // pulsing: the object name of items whose opacity may pulse at rest (empty: none may).
    explicit ChangeWatch(QQuickItem* root, const QString& pulsing = {})
    {
        const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("changed()"));
        std::function<void(QQuickItem*)> watch = [&](QQuickItem* item) {
            const QMetaObject* mo = item->metaObject();
            for (int i = 0; i < mo->propertyCount(); ++i)
                if (const QMetaProperty p = mo->property(i);
                    p.hasNotifySignal() &&
                    !(!pulsing.isEmpty() && item->objectName() == pulsing && qstrcmp(p.name(), "opacity") == 0))
                    connect(item, p.notifySignal(), this, slot);
            for (QQuickItem* c : item->childItems())
                watch(c);
        };
        watch(root);
    }
    QString report() const
    {
        QStringList lines;
        for (const QString& entry : m_order)
            lines << QStringLiteral("%1 (x%2)").arg(entry).arg(m_counts.value(entry));
        return lines.join(QLatin1String("\n  "));
    }
    bool quiet() const { return m_order.isEmpty(); }

private slots:
    void changed()
    {
        QObject* s = sender();
        QString who = QString::fromLatin1(s->metaObject()->className());
        if (!s->objectName().isEmpty())
            who += QStringLiteral(" \"%1\"").arg(s->objectName());
        if (const QVariant text = s->property("text"); text.isValid() && !text.toString().isEmpty())
            who += QStringLiteral(" '%1'").arg(text.toString().left(30));
        const QString entry = who + QLatin1Char('.') + QString::fromLatin1(s->metaObject()->method(senderSignalIndex()).name());
        if (m_counts[entry]++ == 0)
            m_order << entry;
    }

private:
    QStringList m_order;
    QHash<QString, int> m_counts;
};

using Setup = std::function<void(QuickFixture&)>;

void tapItem(QuickFixture& f, const QString& name)
{
    QQuickItem* target = findIn(f.window.contentItem(), name);
    QVERIFY2(target, qPrintable(name));
    QTest::mouseClick(&f.window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
}

}  // namespace

Q_DECLARE_METATYPE(Setup)

class TstRest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(fs::loadGameFonts().ok); }

    // Each screen as the player leaves it resting: opened, and where a screen has more than one
    // resting state (a card open, an overlay, a banner, a quiz waiting for the next answer),
    // brought there. Phone and desktop windows: fitting differs with the room.
    void screenRestsOnceSettled_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Setup>("setup");
        const Setup none = [](QuickFixture&) {};
        const QSize phone(450, 800), desktop(1280, 800);
        for (const QSize size : {phone, desktop}) {
            const QByteArray tag = size == phone ? "phone " : "desktop ";
            QTest::newRow(tag + "menu") << size << "mainMenu" << none;
            QTest::newRow(tag + "menu, card open") << size << "mainMenu" << Setup([](QuickFixture& f) {
                f.switcher->current()->findChild<fs::MainMenuController*>()->pressMode(0);
            });
            QTest::newRow(tag + "other apps") << size << "mainMenu" << Setup([](QuickFixture& f) { tapItem(f, "other apps"); });
            QTest::newRow(tag + "settings") << size << "menuSettings" << none;
            QTest::newRow(tag + "chooser") << size << "menuSettings" << Setup([](QuickFixture& f) { tapItem(f, "ButtonLang"); });
            QTest::newRow(tag + "end screen") << size << "endLevel" << none;
            QTest::newRow(tag + "end screen, review") << size << "endLevel" << Setup([](QuickFixture& f) { tapItem(f, "ButtonReview"); });
            QTest::newRow(tag + "end screen, a reviewed state") << size << "endLevel" << Setup([](QuickFixture& f) {
                tapItem(f, "ButtonReview");
                run(f, 500);
                tapItem(f, "reviewRow_Delaware");
            });
            for (const fs::QuizMode& m : fs::kQuizModes) {
                const QByteArray key(m.key);
                QTest::newRow(tag + key) << size << QString::fromLatin1(key) << none;
                QTest::newRow(tag + key + ", after an answer") << size << QString::fromLatin1(key) << Setup([](QuickFixture& f) {
                    fs::QuizCore* core = qobject_cast<fs::QuizScreen*>(f.switcher->current())->core();
                    core->checkAnswer(core->countryMain);
                });
            }
            QTest::newRow(tag + "explore") << size << "us2dMap" << none;
            QTest::newRow(tag + "explore, your progress") << size << "us2dMap" << Setup([](QuickFixture& f) {
                qobject_cast<fs::ExploreScreen*>(f.switcher->current())->_on_OptionButtListFlag_item_selected("your progress");
            });
            QTest::newRow(tag + "explore, banner open") << size << "us2dMap" << Setup([](QuickFixture& f) {
                auto* s = qobject_cast<fs::ExploreScreen*>(f.switcher->current());
                const fs::StateRecord* r = s->record(QStringLiteral("Kansas"));
                const QPointF at = s->map()->mapToScene(s->map()->mapToScreen(QPointF(r->ctrx, std::abs(r->ctry))));
                QTest::mouseClick(&f.window, Qt::LeftButton, {}, at.toPoint());
            });
        }
    }
    void screenRestsOnceSettled()
    {
        QFETCH(QSize, size);
        QFETCH(QString, screen);
        QFETCH(Setup, setup);
        QuickFixture f(size);
        f.global.set_setting("settings", "lang", "en");
        f.global.levelDiff = 25;
        f.global.levelName = QStringLiteral("stateNameeasy");
        f.global.levelNameStr = QStringLiteral("states by name");
        f.endResult = {.level = "stateNameeasy", .title = "states by name", .difficulty = 25, .score = 84,
                       .timeMs = 95000, .newBest = true, .replay = fs::Screen::StatesByName,
                       .misses = {{QStringLiteral("Delaware"), 2}, {QStringLiteral("Ohio"), 1}}};
        if (const fs::QuizMode* mode = fs::modeByKey(screen))
            QVERIFY(f.openQuiz(mode->key, 25));
        else
            QVERIFY(f.open(screen));
        run(f, 3000);
        setup(f);
        if (QTest::currentTestFailed())
            return;
        // Whatever the opening and the setup started plays to its end, then nothing may happen.
        run(f, 4000);
        f.window.update();
        QCOMPARE(run(f, 16), 1);  // a frame asked for is seen
        // The six-states question pulses on the map until it is answered, by design: the pointer
        // a small asked state carries blinks (which state is asked is random; the last question's
        // pointer, hidden, waits here for an event loop to free it).
        const bool pulses = screen == QLatin1String("sixState");
        ChangeWatch watch(f.window.contentItem(), pulses ? QStringLiteral("circlePointerHint") : QString());
        const int frames = run(f, 3000);
        QVERIFY2(watch.quiet(), qPrintable(QLatin1String("changed at rest:\n  ") + watch.report()));
        if (!pulses)
            QCOMPARE(frames, 0);
    }
};

QTEST_MAIN(TstRest)
#include "tst_rest.moc"
