// Developer tool, not a test: opens one screen in a window of the given size, lets the driven
// clock run, and saves what the player would see.
//   fs-shot <screen> <width>x<height> <out.png>         (screen: a screen's name, or otherApps) [--lang CODE] [--ms N] [--diff 25|50]
//           [--press NAME]...   taps the named items in turn, 0.5 s apart, after the first --ms
//           [--right N] [--wrong N] [--hint]   a quiz answered right N times (its side bar
//                                   fills), then wrong N times (with --hint, pop-ups open)
//           [--resize WxH]...   the window takes each size in turn, 0.5 s apart, at the end
//           [--misses State:N,...] [--practice]   the end screen's missed states; a practice round
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>

#include "QuickFixture.h"
#include "core/Modes.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/HintFlag.h"
#include "quiz/QuizCore.h"
#include "quiz/QuizScreen.h"
#include "core/Translation.h"
#include "data/Fonts.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Fifty States"));
    QCommandLineParser p;
    p.addPositionalArgument("screen", "screen name");
    p.addPositionalArgument("size", "WxH");
    p.addPositionalArgument("out", "PNG file");
    p.addOption({"lang", "language code", "code"});
    p.addOption({"ms", "driven time before the shot", "ms", "1500"});
    p.addOption({"diff", "quiz deck size", "n", "25"});
    p.addOption({"press", "tap the item of this object name (repeatable)", "name"});
    p.addOption({"right", "quiz answers given right", "n", "0"});
    p.addOption({"wrong", "quiz answers given wrong, after the right ones", "n", "0"});
    p.addOption({"hint", "hint pop-ups on"});
    p.addOption({"resize", "resize the window at the end (repeatable)", "WxH"});
    p.addOption({"misses", "missed states of the level, State:N comma-separated", "list"});
    p.addOption({"practice", "the level was a practice round"});
    p.process(app);
    const QStringList a = p.positionalArguments();
    if (a.size() != 3)
        p.showHelp(2);
    const QStringList wh = a[1].split('x');
    const QSize size(wh.value(0).toInt(), wh.value(1).toInt());

    if (fs::loadGameFonts().ok)
        QGuiApplication::setFont(fs::gameFont(QStringLiteral("text"), 16));
    QuickFixture f(size);
    if (p.isSet("lang")) {
        f.global.set_setting("settings", "lang", p.value("lang"));
        fs::Translation::instance()->setLocale(p.value("lang"));
    }
    f.global.set_setting("settings", "showHint", p.isSet("hint"));
    f.global.set_setting("settings", "zoomBut", true);
    f.global.levelDiff = p.value("diff").toInt();
    f.global.levelName = QStringLiteral("stateNameeasy");
    f.global.levelNameStr = QStringLiteral("states by name");
    f.endResult = {.level = f.global.levelName, .title = f.global.levelNameStr, .difficulty = f.global.levelDiff,
                   .score = 84, .timeMs = 95000, .newBest = !p.isSet("practice"), .replay = fs::Screen::StatesByName};
    f.endResult.practice = p.isSet("practice");
    for (const QString& m : p.value("misses").split(',', Qt::SkipEmptyParts))
        f.endResult.misses.append({m.section(':', 0, 0), m.section(':', 1).toInt()});
    if (const fs::QuizMode* mode = fs::modeByScreen(a[0])) {
        f.openQuiz(mode->key, f.global.levelDiff);
    } else if (a[0] == QLatin1String("otherApps")) {
        // An overlay, not a screen: the menu's, as its button opens it.
        f.open(QStringLiteral("mainMenu"));
        if (QQuickItem* overlay = findIn(f.window.contentItem(), QStringLiteral("overlay")))
            overlay->setProperty("source", QStringLiteral("qrc:/FiftyStates/OtherApps.qml"));
    } else {
        f.open(a[0]);
    }
    f.driver.advance(p.value("ms").toInt());
    auto run = [&](int ms) {
        for (int t = 0; t < ms; t += 16) {
            f.driver.advance(16);
            f.frame();
        }
    };
    if (auto* quiz = qobject_cast<fs::QuizScreen*>(f.switcher->current())) {
        fs::QuizCore* core = quiz->core();
        for (int i = p.value("right").toInt(); i > 0 && !core->endGame; --i) {
            // As the player answers: a tap on the state where the map is the answer.
            if (quiz->answersOnMap())
                quiz->pickState(core->countryMain);
            else
                core->checkAnswer(core->countryMain);
            run(i == 1 ? 900 : 400);
        }
        for (int i = p.value("wrong").toInt(); i > 0; --i) {
            // A state not asked and not found yet: it blinks and, with hints on, pops up.
            for (const fs::StateRecord& r : quiz->states().txtJson())
                if (r.name != core->countryMain && !quiz->hasTag(quiz->polygon(r.name), QStringLiteral("correctCountry"))) {
                    if (quiz->answersOnMap())
                        quiz->pickState(r.name);
                    else
                        core->checkAnswer(r.name);
                    break;
                }
            run(i == 1 ? 350 : 200);
        }
    }
    for (const QString& name : p.values("press")) {
        // Through the visual tree: delegates and loaded overlays are not QObject children.
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* i) -> QQuickItem* {
            if (i->objectName() == name && i->isVisible())
                return i;
            for (QQuickItem* c : i->childItems())
                if (QQuickItem* hit = find(c))
                    return hit;
            return nullptr;
        };
        if (QQuickItem* target = find(f.window.contentItem()))
            QTest::mouseClick(&f.window, Qt::LeftButton, {}, target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        else
            qWarning("no visible item named %s", qPrintable(name));
        f.frame();
        f.driver.advance(500);
    }
    for (const QString& next : p.values("resize")) {
        const QStringList nwh = next.split('x');
        f.window.resize(nwh.value(0).toInt(), nwh.value(1).toInt());
        f.window.contentItem()->setSize(f.window.size());
        QCoreApplication::processEvents();
        run(500);
    }
    const QImage img = f.frame();
    return img.save(a[2]) ? 0 : 1;
}
