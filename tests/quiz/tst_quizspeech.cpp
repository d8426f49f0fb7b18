// Every quiz as a screen reader hears it: the question on opening, and after each answer its
// verdict, the score and the progress, read from the accessibility interface alone.
#include <QRegularExpression>
#include <QTest>

#include "A11y.h"
#include "QuickFixture.h"
#include "core/Translation.h"
#include "quiz/FlagDescription.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/FourGuessScreen.h"
#include "quiz/GuessFlag.h"
#include "quiz/QuizCore.h"
#include "quiz/QuizScreen.h"
#include "quiz/StateClue.h"

using namespace fs;

namespace {
QString tr(const char* context, const QString& key)
{
    return QCoreApplication::translate(context, key.toUtf8().constData());
}

struct Play
{
    explicit Play(const char* modeKey, QSize size = {450, 800}) : f(size)
    {
        screen = qobject_cast<QuizScreen*>(f.openQuiz(modeKey, kEasyStates));
        f.window.requestActivate();
        run(1500);
    }
    void run(int ms) { f.runFor(ms); }
    QString asked() const { return screen->core()->countryMain; }
    QAccessibleInterface* iface(const char* objectName) const
    {
        auto* item = screen->findChild<QQuickItem*>(objectName);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    QString said(const char* objectName) const
    {
        QAccessibleInterface* a = iface(objectName);
        return a ? a->text(QAccessible::Name).trimmed() : QString();
    }
    QQuickItem* focus() const { return f.window.activeFocusItem(); }
    QString focusName() const
    {
        QAccessibleInterface* a = focus() ? QAccessible::queryAccessibleInterface(focus()) : nullptr;
        return a ? a->text(QAccessible::Name) : QString();
    }
    // A state the question does not ask and that no answer has found yet.
    QString wrong() const
    {
        if (auto* four = qobject_cast<FourGuessScreen*>(screen)) {
            for (GuessFlag* g : four->flags())
                if (g->country() != asked() && g->tapEnabled())
                    return g->country();
            return {};
        }
        if (screen->hasAnswerButtons()) {
            for (QObject* o : screen->tagged("buttonList"))
                if (o->property("country").toString() != asked())
                    return o->property("country").toString();
            return {};
        }
        for (const StateRecord& r : screen->states().txtJson())
            if (r.name != asked() && !screen->isFound(r.name))
                return r.name;
        return {};
    }
    // Answers with a state the way a keyboard or reader player can in each mode: a press on the
    // button that offers it, on the flag that shows it, or the map's pick of it.
    bool answer(const QString& state)
    {
        bool done = true;
        if (auto* four = qobject_cast<FourGuessScreen*>(screen)) {
            done = false;
            for (GuessFlag* g : four->flags())
                if (g->country() == state && g->tapEnabled())
                    done = press(flagControl(g));
        } else if (screen->hasAnswerButtons()) {
            done = a11y::press(f.window, screen->answerArea(), tr("states", state));
        } else {
            screen->pickState(state);
        }
        QCoreApplication::processEvents();
        return done;
    }
    // The keyboard and reader control of a shown candidate flag (a faded one may still wait
    // for its removal).
    QQuickItem* flagControl(const GuessFlag* g) const
    {
        QList<QQuickItem*> all{f.window.contentItem()};
        for (int i = 0; i < all.size(); ++i) {
            if (all[i]->objectName() == QString("guessFlag_%1").arg(g->slot()) && all[i]->isVisible())
                return all[i];
            all << all[i]->childItems();
        }
        return nullptr;
    }
    // Gives the focus to the control that offers the state, as Tab would.
    void focusOn(const QString& state)
    {
        if (auto* four = qobject_cast<FourGuessScreen*>(screen)) {
            for (GuessFlag* g : four->flags())
                if (g->country() == state && g->tapEnabled())
                    flagControl(g)->forceActiveFocus(Qt::TabFocusReason);
            return;
        }
        for (QObject* o : screen->tagged("buttonList"))
            if (o->property("country").toString() == state)
                QuickFixture::itemNamed(qobject_cast<QQuickItem*>(o), "tap")->forceActiveFocus(Qt::TabFocusReason);
    }
    static bool press(QQuickItem* item)
    {
        QAccessibleInterface* a = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        if (!a || !a->actionInterface())
            return false;
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

    QuickFixture f;
    QuizScreen* screen = nullptr;
};
}  // namespace

class TstQuizSpeech : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Translation::instance()->setLocale("en"); }

    // What a flag shows, in every language the game speaks: a sentence of its own for each
    // state's flag, translated, that names no state (it would give the answer away).
    void everyFlagIsDescribedInEveryLanguage()
    {
        const UsStateClass table;
        for (const char* lang : {"cs", "da", "de", "en", "es", "fi", "fr", "hu", "id", "it", "ja", "ko", "nl", "nn", "pl",
                                 "pt", "ru", "sv", "tr", "uk", "zh"}) {
            Translation::instance()->setLocale(lang);
            QStringList names;
            for (const StateRecord& r : table.txtJson())
                names << r.name << ::tr("states", r.name);
            QSet<QString> seen;
            for (const StateRecord& r : table.txtJson()) {
                const QString d = quiz::flagDescription(r.name);
                QVERIFY2(d.size() > 5, qPrintable(QString("%1 %2").arg(lang, r.name)));
                QVERIFY2(!seen.contains(d), qPrintable(QString("%1 %2: %3").arg(lang, r.name, d)));
                seen << d;
                if (QLatin1String(lang) != QLatin1String("en")) {
                    Translation::instance()->setLocale("en");
                    const QString english = quiz::flagDescription(r.name);
                    Translation::instance()->setLocale(lang);
                    QVERIFY2(d != english, qPrintable(QString("%1 %2 is not translated").arg(lang, r.name)));
                }
                // As a word (a short name may be part of another word); written without spaces,
                // anywhere.
                const bool spaced = !QString(lang).contains(QRegularExpression("^(ja|ko|zh)$"));
                for (const QString& n : std::as_const(names)) {
                    const QRegularExpression word(spaced ? "\\b" + QRegularExpression::escape(n) + "\\b" : QRegularExpression::escape(n),
                                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
                    QVERIFY2(!word.match(d).hasMatch(), qPrintable(QString("%1 %2 names %3: %4").arg(lang, r.name, n, d)));
                }
            }
        }
        Translation::instance()->setLocale("en");
        QVERIFY(quiz::flagDescription("Atlantis").isEmpty());
    }

    // Three questions of every mode: the question on opening, then a wrong and a right answer
    // to each, as the status element and the announcement say them.
    void eachModeSpeaksItsQuestionsAndAnswers_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("onControls");  // answered on buttons or flags, not the map
        QTest::newRow("states by name") << "stateName" << false;
        QTest::newRow("exclusion") << "blastState" << false;
        QTest::newRow("capital") << "capitalState" << false;
        QTest::newRow("flag") << "flagState" << false;
        QTest::newRow("six states") << "sixState" << true;
        QTest::newRow("four flags") << "guessFour" << true;
    }
    void eachModeSpeaksItsQuestionsAndAnswers()
    {
        QFETCH(QString, mode);
        QFETCH(bool, onControls);
        Play p(mode.toLatin1().constData());
        QVERIFY(p.screen);
        const int total = p.screen->core()->levCountryCount;
        const UsStateClass table;
        // The question as the player must hear it, and never a give-away of the answer.
        auto question = [&](const QString& s) {
            const StateRecord* r = table.find(s);
            if (mode == "capitalState")
                return QString("Find the state whose capital is %1.").arg(r->cap);
            if (mode == "flagState")
                return "Find the state with this flag: " + quiz::flagDescription(s);
            if (mode == "sixState")
                return "Which state flashes orange on the map? " + quiz::stateClue(s, table);
            if (mode == "guessFour")
                return QString("Which of the four flags on the map is the flag of %1?").arg(s);
            return QString("Find %1.").arg(s);
        };
        // Named as itself, not as part of another state's name (a clue may name West Virginia
        // as Virginia's neighbour).
        const auto givesAway = [&](QString text, const QString& s) {
            if (mode != "flagState" && mode != "sixState")
                return false;
            for (const StateRecord& r : table.txtJson())
                if (r.name != s && r.name.contains(s))
                    text.remove(r.name);
            return text.contains(s);
        };

        QCOMPARE(p.focus(), p.screen->statusItem());
        QCOMPARE(p.said("quizStatus"), question(p.asked()) + QString(" 0 of %1.").arg(total));
        QVERIFY(!givesAway(p.said("quizStatus"), p.asked()));

        const QString wrongWords = mode == "sixState" ? "Wrong: it is not %1." : mode == "guessFour" ? "Wrong: that is the flag of %1." : "Wrong: that is %1.";
        int answers = 0;
        for (int q = 1; q <= 3; ++q) {
            const QString asked = p.asked();
            const QString wrong = p.wrong();
            QVERIFY(!wrong.isEmpty());
            if (onControls) {
                // The reader moves to a control and presses it; the focus stays on it after a
                // wrong answer (it keeps its name) and the verdict is announced.
                p.focusOn(wrong);
            }
            QQuickItem* before = p.focus();
            QVERIFY(p.answer(wrong));
            ++answers;
            const int found = q - 1;
            const QString afterWrong = wrongWords.arg(wrong)
                + QString(" %1 of %2, %3 %. ").arg(found).arg(total).arg(qRound(100.0 * found / answers)) + question(asked);
            QCOMPARE(p.said("quizAnnouncer"), afterWrong);
            QCOMPARE(p.focus(), before);
            p.run(400);

            if (onControls)
                p.focusOn(asked);
            QVERIFY(p.answer(asked));
            ++answers;
            const QString afterRight = QString("Right. %1 of %2, %3 %. ").arg(q).arg(total).arg(qRound(100.0 * q / answers))
                + question(p.asked());
            QCOMPARE(p.said("quizAnnouncer"), afterRight);
            QVERIFY(!givesAway(afterRight, p.asked()));
            // A right answer renames the buttons and removes the flags: the focus is not left on
            // them but on the status, which says the same.
            QCOMPARE(p.focus(), p.screen->statusItem());
            QCOMPARE(p.said("quizStatus"), afterRight);
            p.run(1200);
        }
    }

    // The end of a game as a reader hears it on arrival: one text with the mode, the
    // difficulty, the score, the time and the new best when it is one; the star is no control.
    void theEndScreenReadsAsAResult_data()
    {
        QTest::addColumn<int>("storedBest");
        QTest::addColumn<int>("wrongFirst");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a first game: a new best") << 0 << 0 << "Result: Flag, Easy. Score 100 %, time %1. New best!";
        QTest::newRow("below the best") << 100 << 1 << "Result: Flag, Easy. Score 83 %, time %1.";
    }
    void theEndScreenReadsAsAResult()
    {
        QFETCH(int, storedBest);
        QFETCH(int, wrongFirst);
        QFETCH(QString, expected);
        Play p("flagState");
        p.f.global.set_setting("player", "scoreDict", QVariantMap{{"us", QVariantMap{{"flagStateeasy", storedBest}}}});
        for (int i = 0; i < wrongFirst; ++i)
            QVERIFY(p.answer(p.wrong()));
        for (int q = 0; q < 5; ++q) {
            QVERIFY(p.answer(p.asked()));
            p.run(300);
        }
        QVERIFY(p.f.runUntil([&] { return p.f.switcher->currentName() == "endLevel"; }));
        p.run(300);
        const QString time = QuickFixture::itemNamed(p.f.window.contentItem(), "timeLine")->property("text").toString().section(' ', -1);
        QCOMPARE(p.focusName(), expected.arg(time));
        QCOMPARE(p.focus()->objectName(), QString("scorePoints"));
        QCOMPARE(QAccessible::queryAccessibleInterface(p.focus())->role(), QAccessible::StaticText);
        const QStringList buttons = a11y::names(p.f.window);
        QVERIFY2(!buttons.filter("%").size(), qPrintable(buttons.join(" | ")));
    }

    // What a reader finds is what the screen shows: after 22 won flags the side bar's list has
    // scrolled, and the flags scrolled out of it are not in the accessibility tree.
    void controlsScrolledOutOfTheSideBarLeaveTheTree()
    {
        Play p("sixState");
        for (int q = 1; q < 23; ++q) {
            QVERIFY(p.answer(p.asked()));
            p.run(900);
        }
        QQuickItem* clip = QuickFixture::itemNamed(p.f.window.contentItem(), "flagBarClip");
        QVERIFY(clip);
        const QRectF shown = clip->mapRectToScene(clip->boundingRect());
        int inBar = 0;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* n) {
            if (n->state().invisible)
                return;
            auto* item = qobject_cast<QQuickItem*>(n->object());
            if (n->role() == QAccessible::Button && item && clip->isAncestorOf(item)) {
                ++inBar;
                const QRectF box = item->mapRectToScene(item->boundingRect());
                QVERIFY2(box.intersects(shown), qPrintable(n->text(QAccessible::Name) + " is scrolled out of the bar"));
            }
            for (int i = 0; i < n->childCount(); ++i)
                walk(n->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(&p.f.window));
        QVERIFY2(inBar > 0 && inBar < 22, qPrintable(QString::number(inBar)));
        QCOMPARE(a11y::names(p.f.window, p.screen->answerArea()).size(), 6);
    }

    // The four candidates' accessible boxes are the flags as drawn, wherever the camera is, and
    // a click at a box's middle answers that flag.
    void fourFlagsBoxesAreTheDrawnFlags()
    {
        Play p("guessFour", {900, 700});
        auto* four = qobject_cast<FourGuessScreen*>(p.screen);
        for (const QPointF& shift : {QPointF(0, 0), QPointF(120, -60)}) {
            p.screen->camera()->setPosition(p.screen->camera()->position() + shift);
            p.run(100);
            QCOMPARE(four->flags().size(), 4);
            for (GuessFlag* g : four->flags()) {
                QQuickItem* control = p.flagControl(g);
                QVERIFY(control);
                const QRect box = QAccessible::queryAccessibleInterface(control)->rect();
                // The drawn picture: the flag's picture rectangle through the zoomed map.
                const QRectF map = g->pictureRect().translated(g->position());
                const QPointF tl = p.screen->map()->mapToItem(nullptr, p.screen->map()->mapToScreen(map.topLeft()));
                const QPointF br = p.screen->map()->mapToItem(nullptr, p.screen->map()->mapToScreen(map.bottomRight()));
                const QRectF drawn = QRectF(tl, br).translated(p.f.window.position());
                QVERIFY2(qAbs(box.left() - drawn.left()) <= 1.5 && qAbs(box.top() - drawn.top()) <= 1.5
                         && qAbs(box.width() - drawn.width()) <= 1.5 && qAbs(box.height() - drawn.height()) <= 1.5,
                         qPrintable(QString("%1: box %2,%3 %4x%5, drawn %6,%7 %8x%9").arg(g->country()).arg(box.x()).arg(box.y())
                                    .arg(box.width()).arg(box.height()).arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height())));
            }
        }
        // The right flag's box, clicked at its middle, answers it.
        for (GuessFlag* g : four->flags()) {
            if (g->country() != p.asked())
                continue;
            QQuickItem* control = p.flagControl(g);
            const QPoint mid = QAccessible::queryAccessibleInterface(control)->rect().center() - p.f.window.position();
            p.screen->camera()->setPosition(p.screen->camera()->position());
            QTest::mouseClick(&p.f.window, Qt::LeftButton, {}, mid);
            QCoreApplication::processEvents();
            QCOMPARE(p.screen->core()->currRound(), QString("1"));
        }
    }
};

QTEST_MAIN(TstQuizSpeech)
#include "tst_quizspeech.moc"
