// The screens as a player sees them at phone, tablet and desktop sizes, upright, square and
// turned: every control inside the window and its safe area, clear of the advert banner and big
// enough for a finger; every text readable against what is drawn behind it, and whole.
#include <QAccessible>
#include <QDir>
#include <QQuickItem>
#include <QSignalSpy>
#include <algorithm>

#include "../ads/tst_ads_fake.h"
#include "QuickFixture.h"
#include "ads/AdService.h"
#include "ads/Platform.h"
#include "core/ScreenLayout.h"
#include "core/TypeScale.h"
#include "camera/CameraInput.h"
#include "camera/MapCamera.h"
#include "data/Fonts.h"
#include "explore/ExploreScreen.h"
#include "quiz/CollectedFlag.h"
#include "quiz/FlagBar.h"
#include "quiz/FourGuessScreen.h"
#include "quiz/GuessFlag.h"
#include "quiz/HintFlag.h"
#include "quiz/QuizScreen.h"

namespace {
const QString kNotBuilt = QStringLiteral("screenNotBuiltYet");  // opens the stand-in screen

bool shown(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() < 0.99)
            return false;
    return true;
}

QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The part of the scene an item can be seen in: inside every scrolling view around it.
QRectF viewport(const QQuickItem* item)
{
    QRectF r(-1e6, -1e6, 2e6, 2e6);
    for (const QQuickItem* p = item->parentItem(); p; p = p->parentItem())
        if (p->inherits("QQuickFlickable"))
            r &= sceneRect(p);
    return r;
}

template <class Pred>
void collect(QQuickItem* item, Pred pred, QList<QQuickItem*>& out)
{
    if (!item || !item->isVisible())
        return;
    if (pred(item))
        out << item;
    for (QQuickItem* c : item->childItems())
        collect(c, pred, out);
}

// What a finger can press: mouse areas and control buttons that are shown and take presses.
QList<QQuickItem*> controls(QQuickWindow& w)
{
    QList<QQuickItem*> out;
    collect(w.contentItem(), [](QQuickItem* i) {
        // A mouse area that takes no button is for keys and readers only (the finger's target
        // is then the screen's own hit test).
        const bool control = (i->inherits("QQuickMouseArea") && i->property("acceptedButtons").toInt() != 0)
                             || i->inherits("QQuickAbstractButton");
        return control && i->isEnabled() && i->property("enabled").toBool() && shown(i);
    }, out);
    return out;
}

QList<QQuickItem*> texts(QQuickWindow& w, bool withEdges = false, QQuickItem* within = nullptr)
{
    QList<QQuickItem*> out;
    collect(within ? within : w.contentItem(), [](QQuickItem* i) {
        if (!i->inherits("QQuickText") || !shown(i))
            return false;
        const QString t = i->property("text").toString();
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); });
    }, out);
    if (withEdges)
        return out;
    // A copy drawn under a text as its edge is part of that text's look, not a text of its own.
    QList<QQuickItem*> kept;
    for (QQuickItem* t : out) {
        const bool edge = std::any_of(out.begin(), out.end(), [t](QQuickItem* o) {
            return o != t && o->property("text") == t->property("text") && sceneRect(o).intersects(sceneRect(t))
                && o->parentItem() == t->parentItem() && o->parentItem()->childItems().indexOf(o) > o->parentItem()->childItems().indexOf(t);
        });
        if (!edge)
            kept << t;
    }
    return kept;
}

// Where a text's letters are drawn, in the scene.
QRectF inkRect(const QQuickItem* t)
{
    // The letters are laid out inside the padding.
    const qreal left = t->property("leftPadding").toReal(), top = t->property("topPadding").toReal();
    const qreal w = t->width() - left - t->property("rightPadding").toReal();
    const qreal hgt = t->height() - top - t->property("bottomPadding").toReal();
    const qreal cw = std::min(t->property("contentWidth").toReal(), w);
    const qreal ch = std::min(t->property("contentHeight").toReal(), hgt);
    const int h = t->property("horizontalAlignment").toInt();
    const int v = t->property("verticalAlignment").toInt();
    const qreal x = left + ((h & Qt::AlignHCenter) ? (w - cw) / 2 : (h & Qt::AlignRight) ? w - cw : 0);
    const qreal y = top + ((v & Qt::AlignVCenter) ? (hgt - ch) / 2 : (v & Qt::AlignBottom) ? hgt - ch : 0);
    return t->mapRectToScene(QRectF(x, y, cw, ch));
}

double luminance(QColor c)
{
    auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double contrast(QColor a, QColor b)
{
    double la = luminance(a), lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

QString describe(const QQuickItem* i)
{
    return QStringLiteral("%1 \"%2\" %3").arg(i->objectName(), i->property("text").toString().left(30),
                                              QDebug::toString(sceneRect(i)));
}

// The window with a phone's cut-outs: a status bar on top and, turned, a notch at either side.
struct Device : QuickFixture
{
    explicit Device(QSize size) : QuickFixture(size)
    {
        fs::platform::setSafeAreaSource([](const QWindow* w) {
            if (!w)
                return fs::platform::SafeAreaReport{};
            const QSize px = w->size();
            const bool turned = px.width() > px.height();
            return fs::platform::SafeAreaReport{QRect(QPoint(0, 0), px).adjusted(turned ? 32 : 0, 24, turned ? -32 : 0, 0), px};
        });
    }
    ~Device() { fs::platform::setSafeAreaSource({}); }

    // Opens a screen with the house banner up, as the game shows it after the menu.
    fs::GameScreen* show(const QString& name)
    {
        auto* s = open(name);
        if (!banner()) {
            fs::AdService::instance()->loadBanner();
            QCoreApplication::processEvents();
        }
        driver.advance(1200);
        frame();
        return s;
    }
    QQuickItem* banner() const
    {
        for (QQuickItem* i : window.contentItem()->childItems())
            if (i->objectName() == QLatin1String("houseBanner"))
                return i;
        return nullptr;
    }
    QRect safe() const { return fs::platform::safeArea(&window).safePx; }
};

const QList<QSize> kSizes{{450, 800}, {800, 450}, {1000, 1000}, {1080, 1920}, {1280, 800}, {1920, 1080}};

void addSizes()
{
    QTest::addColumn<QSize>("size");
    for (QSize s : kSizes)
        QTest::addRow("%dx%d", s.width(), s.height()) << s;
}

void checkControls(Device& d, const QString& screen)
{
    const QRectF safe = d.safe();
    QQuickItem* banner = d.banner();
    QVERIFY2(banner && banner->height() > 0, "the banner is up");
    const QRectF bannerRect = sceneRect(banner);
    const auto found = controls(d.window);
    QVERIFY2(!found.isEmpty(), qPrintable(screen));
    for (QQuickItem* c : found) {
        if (banner->isAncestorOf(c))
            continue;
        const QRectF r = sceneRect(c);
        QVERIFY2(r.width() >= fs::layout::kMinTouch - 0.01 && r.height() >= fs::layout::kMinTouch - 0.01,
                 qPrintable(screen + ": small " + describe(c)));
        const QRectF seen = r & viewport(c);
        if (seen.isEmpty())
            continue;  // scrolled away
        QVERIFY2(safe.adjusted(-0.5, -0.5, 0.5, 0.5).contains(seen), qPrintable(screen + ": outside the safe area " + describe(c)));
        QVERIFY2(!seen.intersects(bannerRect), qPrintable(screen + ": under the banner " + describe(c)));
    }
}

// Every text whole, inside the window's safe area, and clear of every other text (of an
// overlay, when given: what it covers is not seen).
void checkTextsFit(Device& d, const QString& where, QQuickItem* within = nullptr)
{
    const QRectF safe = d.safe();
    const auto all = texts(d.window, false, within);
    QList<QPair<QQuickItem*, QRectF>> placed;
    for (QQuickItem* t : all) {
        QVERIFY2(!t->property("truncated").toBool(), qPrintable(where + ": cut off " + describe(t)));
        QRectF ink = inkRect(t) & viewport(t);
        if (ink.isEmpty())
            continue;
        if (!d.banner()->isAncestorOf(t))
            QVERIFY2(safe.adjusted(-1, -1, 1, 1).contains(ink), qPrintable(where + ": outside the safe area " + describe(t)));
        for (const auto& [other, r] : placed)
            QVERIFY2(!ink.adjusted(1, 1, -1, -1).intersects(r),
                     qPrintable(where + ": " + describe(t) + " touches " + describe(other)));
        placed.append({t, ink});
    }
}

// The letters of every text against what is drawn behind them: at least 4.5:1, or 3:1 for
// large text (24 units, or 19 bold). Only an overlay's, when given: what it covers is not seen.
void checkContrast(Device& d, const QString& screen, QQuickItem* within = nullptr)
{
    const auto all = texts(d.window, false, within);
    const auto hidden = texts(d.window, true, within);
    for (QQuickItem* t : hidden)
        t->setOpacity(0);
    const QImage behind = d.frame().convertToFormat(QImage::Format_RGB32);
    for (QQuickItem* t : hidden)
        t->setOpacity(1);
    const qreal dpr = d.window.devicePixelRatio();
    for (QQuickItem* t : all) {
        const QRectF seen = inkRect(t) & viewport(t);  // a list's rows scrolled away are not seen
        const QRect ink = QRectF(seen.topLeft() * dpr, seen.size() * dpr).toAlignedRect() & behind.rect();
        if (ink.isEmpty())
            continue;
        const QColor color = t->property("color").value<QColor>();
        std::vector<double> ratios;
        for (int y = ink.top(); y <= ink.bottom(); y += 2)
            for (int x = ink.left(); x <= ink.right(); x += 2)
                ratios.push_back(contrast(color, QColor(behind.pixel(x, y))));
        std::sort(ratios.begin(), ratios.end());
        const double worst = ratios[ratios.size() / 20];  // all but the odd pixel of a neighbour's edge
        const QFont font = t->property("font").value<QFont>();
        const bool large = font.pixelSize() >= 24 || (font.bold() && font.pixelSize() >= 19);
        QVERIFY2(worst >= (large ? 3.0 : 4.5),
                 qPrintable(QStringLiteral("%1: %2 at %3:1").arg(screen, describe(t)).arg(worst, 0, 'f', 2)));
    }
}

QStringList languages()
{
    QStringList codes;
    for (const QString& f : QDir(QStringLiteral(FS_SOURCE_DIR "/assets/i18n")).entryList({"ui_menus_*.ts"}))
        codes << f.mid(9, f.size() - 12);
    return codes;
}
}  // namespace

class TstLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The game's own typeface, as the game sets it: text widths are the player's.
        if (fs::loadGameFonts().ok)
            QGuiApplication::setFont(fs::gameFont(QStringLiteral("text"), 16));
    }

    void screensUseTheRoomAndStayClear_data() { addSizes(); }
    void screensUseTheRoomAndStayClear()
    {
        QFETCH(QSize, size);
        Device d(size);
        d.global.set_setting("settings", "lang", "en");
        d.global.levelNameStr = "states by name";
        d.endResult = {.title = "states by name", .score = 85, .newBest = true};
        d.global.levelDiff = 25;
        d.global.levelName = "stateNameeasy";
        d.global.set_setting("settings", "zoomBut", true);
        for (const QString& screen : {QStringLiteral("mainMenu"), QStringLiteral("endLevel"), kNotBuilt,
                                      QStringLiteral("menuSettings"), QStringLiteral("statesByName"),
                                      QStringLiteral("sixState"), QStringLiteral("fourGuessState")}) {
            d.show(screen);
            checkControls(d, screen);
            checkTextsFit(d, screen);
            checkContrast(d, screen);
            if (QTest::currentTestFailed())
                return;
        }
        // The menu's column grows with the room: on a big screen it is more than a phone's.
        d.show("mainMenu");
        QQuickItem* explore = findIn(d.window.contentItem(), "exploreButton");
        QVERIFY(explore);
        const qreal column = sceneRect(explore).width();
        const qreal room = d.safe().width();
        QVERIFY2(column >= std::min(room - 60, 0.6 * room), qPrintable(QString::number(column)));
    }

    // The explore map's controls, drop menu and list are drawn as on a phone and grow with the
    // screen like the quiz's; the list stays beside the map, no wider than on a phone.
    void exploreGrowsWithTheScreen_data() { addSizes(); }
    void exploreGrowsWithTheScreen()
    {
        QFETCH(QSize, size);
        Device d(size);
        d.global.set_setting("settings", "lang", "en");
        d.global.set_setting("settings", "zoomBut", true);
        QQuickItem* screen = d.show("us2dMap");
        checkControls(d, "us2dMap");
        QQuickItem* content = findIn(screen, "flags")->parentItem();
        const qreal unit = fs::layout::scaleFor(content->size());
        QCOMPARE(screen->property("unit").toReal(), unit);
        QCOMPARE(findIn(screen, "buttonBack")->width(), std::round(56 * unit));
        QCOMPARE(findIn(screen, "openListButton")->height(), std::round(56 * unit));
        QCOMPARE(findIn(screen, "namesToggle")->height(), std::round(52 * unit));
        QCOMPARE(findIn(screen, "zoomBut")->scale(), unit);
        QCOMPARE(findIn(screen, "dropMenu")->scale(), unit);

        // A state's banner, grown as the controls are, beside its place and whole on the screen.
        auto* map = qobject_cast<fs::ExploreScreen*>(screen);
        const fs::StateRecord* colorado = map->record("Colorado");
        map->camera()->setZoom(1.6);
        map->camera()->setPosition(QPointF(colorado->ctrx, std::abs(colorado->ctry)));
        map->placeFocus()->flagDetail("Colorado", "but");
        d.driver.advance(1500);
        QQuickItem* stateBanner = findIn(screen, "flagDetailBanner");
        QVERIFY(stateBanner);
        QCOMPARE(stateBanner->scale(), 0.6 * unit);
        const QRectF card = stateBanner->mapRectToScene(stateBanner->childrenRect());
        QVERIFY2(sceneRect(content).contains(card), qPrintable(QDebug::toString(card)));
        QVERIFY(QMetaObject::invokeMethod(screen, "clearFlagDetail"));

        auto* panel = findIn(screen, "listFlagControl");
        QVERIFY(QMetaObject::invokeMethod(panel, "open"));
        d.driver.advance(400);
        d.frame();
        const QRectF seen = sceneRect(panel);
        const QRectF area = sceneRect(content);
        QCOMPARE(seen.right(), area.right());
        QCOMPARE(seen.height(), area.height());
        QVERIFY(seen.width() <= std::min(400 * unit, area.width() > area.height() ? 0.4 * area.width() : area.width()) + 0.01);
        // The back and style buttons stay free beside it.
        for (const char* name : {"buttonBack", "dropMenuButton"})
            if (QQuickItem* b = findIn(screen, name))
                QVERIFY2(!sceneRect(b).intersects(seen), qPrintable(QString(name) + " under the list " + QDebug::toString(seen)));
        checkControls(d, "us2dMap list");
        checkTextsFit(d, "us2dMap list", panel);
    }

    // The explore map turned and resized with its list, drop menu and a banner open: each takes
    // the new scale at once, the list stays at the right edge.
    void exploreFollowsEveryResize()
    {
        Device d({1920, 1150});
        d.global.set_setting("settings", "lang", "en");
        auto* map = qobject_cast<fs::ExploreScreen*>(d.show("us2dMap"));
        QVERIFY(map);
        map->placeFocus()->flagDetail("Colorado", "but");
        map->listPanel()->open();
        d.driver.advance(1500);
        QQuickItem* content = findIn(map, "flags")->parentItem();
        for (QSize size : kSizes) {
            d.window.resize(size);
            QCoreApplication::processEvents();
            d.driver.advance(400);
            d.frame();
            const qreal unit = fs::layout::scaleFor(content->size());
            const QString where = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QVERIFY2(qFuzzyCompare(findIn(map, "dropMenu")->scale(), unit), qPrintable(where));
            QVERIFY2(qFuzzyCompare(findIn(map, "flagDetailBanner")->scale(), 0.6 * unit), qPrintable(where));
            const QRectF list = sceneRect(map->listPanel());
            QVERIFY2(qFuzzyCompare(list.right(), sceneRect(content).right()), qPrintable(where + " " + QDebug::toString(list)));
            // The banner stays beside its place and whole in the window, its close button too.
            QQuickItem* banner = findIn(map, "flagDetailBanner");
            const QRectF card = banner->mapRectToScene(banner->childrenRect());
            QVERIFY2(sceneRect(content).adjusted(-1, -1, 1, 1).contains(card), qPrintable(where + " banner " + QDebug::toString(card)));
            QVERIFY2(qFuzzyCompare(list.height(), content->height()), qPrintable(where + " " + QDebug::toString(list)));
        }
    }

    // Every map quiz opens with the fifty states framed in the room the controls leave: the
    // states' box fills that room (85 % of its limiting side at least) and no state lies under a
    // control, the question, the time panel, the side bar's column, the shown flag or the
    // advert banner. The six-states camera flies to the asked state, which is seen in that room.
    void quizzesFrameTheStatesClearOfTheControls_data()
    {
        QTest::addColumn<QSize>("size");
        for (QSize s : {QSize(450, 800), QSize(1080, 1920), QSize(1920, 1080), QSize(1280, 800), QSize(800, 450)})
            QTest::addRow("%dx%d", s.width(), s.height()) << s;
    }
    void quizzesFrameTheStatesClearOfTheControls()
    {
        QFETCH(QSize, size);
        for (const fs::QuizMode& mode : fs::kQuizModes) {
            Device d(size);
            d.global.set_setting("settings", "lang", "en");
            d.global.set_setting("settings", "zoomBut", true);
            d.global.levelDiff = 25;
            d.global.levelName = QString::fromLatin1(mode.key) + "easy";
            auto* quiz = qobject_cast<fs::QuizScreen*>(d.show(fs::screenName(mode.screen)));
            QVERIFY(quiz);
            const bool six = QLatin1String(mode.key) == QLatin1String("sixState");
            if (six) {
                d.driver.advance(1200);  // the flight to the asked state
                d.frame();
            }
            QList<QPair<QString, QRectF>> keepOff{{"banner", sceneRect(d.banner())}};
            for (const char* name : {"buttonBack", "dropMenuArea", "timePanel", "question", "barColumn", "zoomBut",
                                     "answerArea", "flagFrame"})
                if (QQuickItem* i = findIn(quiz, name); i && shown(i) && i->width() > 0)
                    keepOff.append({name, sceneRect(i)});
            QQuickItem* input = findIn(quiz, "cameraInput");
            const QRectF room = input->mapRectToScene(input->property("framedArea").toRectF());
            const QString where = QStringLiteral("%1 %2x%3").arg(fs::screenName(mode.screen)).arg(size.width()).arg(size.height());
            QVERIFY2(!room.isEmpty(), qPrintable(where));
            QRectF box;
            for (const fs::StateRecord& r : quiz->states().txtJson()) {
                const QRectF b = d.switcher->current()->findChild<QQuickItem*>("mapFrame")->parentItem()
                                     ->mapRectToScene(quiz->stateBoxOnScreen(r.name));
                box |= b;
                if (six && r.name != quiz->core()->countryMain)
                    continue;
                for (const auto& [name, r2] : keepOff)
                    QVERIFY2(!b.intersects(r2), qPrintable(where + ": " + r.name + " under " + name + " "
                                                           + QDebug::toString(b) + " " + QDebug::toString(r2)));
            }
            // The four-flags view also takes in its opening flags, drawn large enough to tap.
            if (auto* four = qobject_cast<fs::FourGuessScreen*>(quiz))
                for (fs::GuessFlag* g : four->flags()) {
                    const QRectF r = g->pictureAtRest();
                    box |= QRectF(quiz->map()->mapToScene(quiz->map()->mapToScreen(r.topLeft())),
                                  quiz->map()->mapToScene(quiz->map()->mapToScreen(r.bottomRight())));
                }
            const double fill = std::max(box.width() / room.width(), box.height() / room.height());
            QVERIFY2(fill >= 0.85 && (six || room.adjusted(-1, -1, 1, 1).contains(box)),
                     qPrintable(where + QStringLiteral(": fills %1 of ").arg(fill) + QDebug::toString(room)
                                + " with " + QDebug::toString(box)));
        }
    }

    // A quiz frames the states once as it opens and they stay there: the question popping in
    // (it grows from 85 %) or being fitted to its lines does not frame them again, which would
    // move the whole map in the frame after the first.
    void quizzesOpenFramedWhereTheyStay_data() { quizzesFrameTheStatesClearOfTheControls_data(); }
    void quizzesOpenFramedWhereTheyStay()
    {
        QFETCH(QSize, size);
        for (const fs::QuizMode& mode : fs::kQuizModes) {
            Device d(size);
            d.global.set_setting("settings", "lang", "en");
            fs::AdService::instance()->loadBanner();
            QCoreApplication::processEvents();
            QQuickItem* quiz = d.openQuiz(mode.key, 25);
            QVERIFY(quiz);
            auto* input = qobject_cast<fs::CameraInput*>(findIn(quiz, "cameraInput"));
            QVERIFY(input);
            QList<QRectF> rooms;
            connect(input, &fs::CameraInput::framed, this, [&] { rooms.append(input->framedArea()); });
            for (int i = 0; i < 20; ++i) {
                QCoreApplication::processEvents();
                d.driver.advance(60);
            }
            const QString where = QStringLiteral("%1 %2x%3").arg(fs::screenName(mode.screen)).arg(size.width()).arg(size.height());
            QVERIFY2(!rooms.isEmpty(), qPrintable(where));
            for (const QRectF& r : rooms)
                QVERIFY2(r == rooms.first(), qPrintable(where + " framed in " + QDebug::toString(rooms)));
        }
    }

    // A quiz turned and resized mid-game keeps its question, time panel, side bar, zoom and back
    // buttons whole, inside the window and its safe area, and clear of the banner.
    void quizFollowsEveryResize()
    {
        Device d({1920, 1080});
        d.global.levelDiff = 25;
        d.global.levelName = "stateNameeasy";
        d.global.levelNameStr = "states by name";
        d.global.set_setting("settings", "zoomBut", true);
        d.show("statesByName");
        QQuickItem* screen = d.switcher->current();
        for (QSize size : kSizes) {
            d.window.resize(size);
            QCoreApplication::processEvents();
            d.driver.advance(400);
            d.frame();
            QCOMPARE(d.window.contentItem()->size(), QSizeF(size));
            const QRectF safe = d.safe();
            const QRectF bannerRect = sceneRect(d.banner());
            // The top row is drawn as on a phone and grows with the screen like every screen.
            const qreal unit = fs::layout::scaleFor(d.switcher->current()->findChild<QQuickItem*>("mapFrame")->parentItem()->size());
            QCOMPARE(findIn(screen, "buttonBack")->width(), std::round(56 * unit));
            QQuickItem* question = findIn(screen, "labName");
            if (question->property("lineCount").toInt() == 1)
                QCOMPARE(question->property("font").value<QFont>().pixelSize(), qRound(40 * unit));
            // The states framed again in the new room, clear of the side bar's column.
            auto* quiz = qobject_cast<fs::QuizScreen*>(screen);
            QQuickItem* input = findIn(screen, "cameraInput");
            const QRectF room = input->mapRectToScene(input->property("framedArea").toRectF());
            QRectF states;
            for (const fs::StateRecord& r : quiz->states().txtJson())
                states |= quiz->overlay()->mapRectToScene(quiz->stateBoxOnScreen(r.name));
            QVERIFY2(room.adjusted(-1, -1, 1, 1).contains(states) && !states.intersects(sceneRect(findIn(screen, "barColumn"))),
                     qPrintable(QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height()) + QDebug::toString(states)
                                + " in " + QDebug::toString(room)));
            for (const char* name : {"question", "timePanel", "controlBar", "zoomBut", "buttonBack"}) {
                QQuickItem* part = findIn(screen, name);
                QVERIFY2(part && shown(part), name);
                const QRectF r = sceneRect(part);
                const QString where = QStringLiteral("%1x%2 %3 %4").arg(size.width()).arg(size.height()).arg(name, QDebug::toString(r));
                QVERIFY2(safe.adjusted(-0.5, -0.5, 0.5, 0.5).contains(r), qPrintable(where + " outside the safe area"));
                QVERIFY2(!r.intersects(bannerRect), qPrintable(where + " under the banner"));
            }
        }
    }

    // The house banner is drawn as on a phone and grows with the window like the screens'
    // chrome, and the menu above it makes room for its new height at every resize.
    void theBannerGrowsWithTheWindow()
    {
        Device d({450, 800});
        d.global.set_setting("settings", "lang", "en");
        d.show("mainMenu");
        QQuickItem* banner = d.banner();
        QVERIFY(banner);
        QList<QQuickItem*> captions;
        collect(banner, [](QQuickItem* i) { return i->inherits("QQuickText"); }, captions);
        QCOMPARE(captions.size(), 2);  // the promotion and the "Ad" badge
        for (QSize size : kSizes) {
            d.window.resize(size);
            QCoreApplication::processEvents();
            d.driver.advance(400);
            d.frame();
            const qreal unit = fs::layout::scaleFor(d.window.contentItem()->size());
            const QString where = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            QVERIFY2(banner->height() == std::round(50 * unit), qPrintable(where));
            for (QQuickItem* t : captions) {
                const int px = t->property("font").value<QFont>().pixelSize();
                QVERIFY2(px == qRound(fs::type::kCaption * unit), qPrintable(where + " " + describe(t) + " at " + QString::number(px)));
                QVERIFY2(!t->property("truncated").toBool(), qPrintable(where + " " + describe(t)));
            }
            QQuickItem* grid = findIn(d.switcher->current(), "modeScroller");
            QVERIFY2(grid->mapToScene(QPointF(0, grid->height())).y() <= sceneRect(banner).top() + 0.5,
                     qPrintable(where + " the menu runs under the banner"));
        }
    }

    // The question's letters sit in the middle of their pill in every script, at a phone's and
    // a desktop's size (glyphs from a fallback font used to sit low).
    void questionLettersSitInTheMiddle_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QSize>("size");
        for (QSize size : {QSize(450, 800), QSize(1280, 800)}) {
            const QByteArray at = QByteArray::number(size.width());
            QTest::newRow("en " + at) << "en" << "Nevada" << size;
            QTest::newRow("ru " + at) << "ru" << "Nevada" << size;
            QTest::newRow("ja " + at) << "ja" << "Iowa" << size;
            QTest::newRow("zh " + at) << "zh" << "Nevada" << size;
            QTest::newRow("ko " + at) << "ko" << "Nevada" << size;
        }
    }
    void questionLettersSitInTheMiddle()
    {
        QFETCH(QString, lang);
        QFETCH(QString, state);
        QFETCH(QSize, size);
        Device d(size);
        d.global.set_setting("settings", "lang", lang);
        fs::Translation::instance()->setLocale(lang);
        auto english = qScopeGuard([] { fs::Translation::instance()->setLocale("en"); });
        d.global.levelDiff = 25;
        d.global.levelName = "stateNameeasy";
        d.global.levelNameStr = "states by name";
        auto* quiz = qobject_cast<fs::QuizScreen*>(d.show("statesByName"));
        QVERIFY(quiz);
        quiz->createNameLabel(state);
        for (int i = 0; i < 30; ++i) {  // the fit, then the pill's swell-in
            d.driver.advance(16);
            d.frame();
        }
        QQuickItem* pill = findIn(quiz, "question");
        QQuickItem* label = findIn(quiz, "labName");
        QCOMPARE(label->property("lineCount").toInt(), 1);
        const QImage img = d.frame().convertToFormat(QImage::Format_RGB32);
        const qreal dpr = d.window.devicePixelRatio();
        const QRect box = QRectF(sceneRect(pill).topLeft() * dpr, sceneRect(pill).size() * dpr).toAlignedRect();
        const QColor ink = label->property("color").value<QColor>();
        int top = -1, bottom = -1;
        for (int y = box.top() + 3; y < box.bottom() - 3; ++y)
            for (int x = box.left() + box.height() / 2; x < box.right() - box.height() / 2; ++x)
                if (contrast(QColor(img.pixel(x, y)), ink) < 1.5) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        QVERIFY2(top >= 0, "letters drawn");
        // The letters' body: for scripts with a baseline, down to the baseline (their descenders
        // hang below), for the others all of the ink.
        const qreal baseline = (label->mapToScene(QPointF(0, label->baselineOffset())).y()) * dpr;
        const bool hasBaseline = lang == "en" || lang == "ru";
        const qreal body = ((hasBaseline ? baseline : bottom + 1) + top) / 2.0;
        const qreal middle = box.center().y() + 0.5;
        QVERIFY2(std::abs(body - middle) <= 2.0 * dpr + 0.5,
                 qPrintable(QString("letters %1..%2, body middle %3, pill middle %4").arg(top).arg(bottom).arg(body).arg(middle)));
    }

    // Long translations at a phone's, a tablet's and a desktop's size.
    void everyLanguageFits_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        for (const QString& lang : languages())
            for (QSize s : {QSize(450, 800), QSize(1080, 1920), QSize(1280, 800)})
                QTest::addRow("%s %dx%d", qPrintable(lang), s.width(), s.height()) << lang << s;
    }
    void everyLanguageFits()
    {
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        Device d(size);
        d.global.set_setting("settings", "lang", lang);
        d.global.levelNameStr = "states by name";
        d.endResult = {.title = "states by name", .newBest = true};
        for (const QString& screen : {QStringLiteral("mainMenu"), QStringLiteral("endLevel"), QStringLiteral("menuSettings")}) {
            d.show(screen);
            checkTextsFit(d, lang + " " + screen);
            if (QTest::currentTestFailed())
                return;
        }
        // The banner's caption stays left of its "Ad" badge, whatever its length.
        const QRectF caption = sceneRect(findIn(d.banner(), "bannerCaption"));
        const QRectF badge = sceneRect(findIn(d.banner(), "bannerBadge"));
        QVERIFY2(caption.right() <= badge.left(), qPrintable(QDebug::toString(caption) + " runs into " + QDebug::toString(badge)));
        // The other apps, over the menu.
        d.show("mainMenu");
        findIn(d.window.contentItem(), "overlay")->setProperty("source", "qrc:/FiftyStates/OtherApps.qml");
        d.driver.advance(300);
        d.frame();
        QQuickItem* apps = findIn(d.window.contentItem(), "otherApps");
        QVERIFY(apps);
        checkTextsFit(d, lang + " other apps", apps);
    }

    // The other apps' three boxes are seen whole without scrolling at every size, a turned
    // phone's too (three narrower boxes in one row rather than two rows that scroll), in long
    // translations as in English.
    void otherAppsFitWithoutScrolling_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        for (QSize s : kSizes)
            QTest::addRow("en %dx%d", s.width(), s.height()) << "en" << s;
        for (const char* lang : {"de", "ru", "ja"})
            QTest::addRow("%s 800x450", lang) << lang << QSize(800, 450);
    }
    void otherAppsFitWithoutScrolling()
    {
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        Device d(size);
        d.global.set_setting("settings", "lang", lang);
        d.show("mainMenu");
        findIn(d.window.contentItem(), "overlay")->setProperty("source", "qrc:/FiftyStates/OtherApps.qml");
        d.driver.advance(300);
        QCoreApplication::processEvents();
        d.frame();
        QQuickItem* apps = findIn(d.window.contentItem(), "otherApps");
        QVERIFY(apps);
        for (int i = 0; i < 3; ++i) {
            QQuickItem* box = findIn(apps, QStringLiteral("appBox%1").arg(i));
            QVERIFY(box);
            const QRectF r = sceneRect(box);
            QVERIFY2(viewport(box).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r), qPrintable("not seen whole: " + describe(box)));
            QVERIFY2(!r.intersects(sceneRect(d.banner())), qPrintable("under the banner: " + describe(box)));
            QQuickItem* link = findIn(apps, QStringLiteral("appLink%1").arg(i));
            QVERIFY2(link && link->height() >= fs::layout::kMinTouch, qPrintable("small: " + describe(link)));
        }
        checkTextsFit(d, lang + " other apps", apps);
    }

    // The finished screens in four languages at a phone's, a tablet's and a desktop's sizes:
    // siblings share a text size, each screen fills a readable column of a big window, the
    // chooser shows the language in use, and every text reads against what is drawn behind it.
    void finishedScreens_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("flag");  // the chooser's row of the language
        const QList<QPair<const char*, const char*>> langs{{"en", "UnitedKingdom"}, {"de", "Germany"}, {"ru", "Russia"}, {"ja", "Japan"}};
        for (const auto& [lang, flag] : langs)
            for (QSize s : {QSize(450, 800), QSize(1080, 1920), QSize(1920, 1080), QSize(1280, 800), QSize(800, 450)})
                QTest::addRow("%s %dx%d", lang, s.width(), s.height()) << QString(lang) << s << QString(flag);
    }
    void finishedScreens()
    {
        QFETCH(QString, lang);
        QFETCH(QSize, size);
        QFETCH(QString, flag);
        Device d(size);
        d.global.set_setting("settings", "lang", lang);
        d.endResult = {.title = "states by name", .score = 85, .newBest = true};
        const bool big = size.width() >= 1000 && size.height() >= 700;  // a tablet's or a desktop's
        QQuickItem* root = d.window.contentItem();
        const QRectF safe = d.safe();
        // A screen's column: most of the window's width and a good part of the height above
        // the banner, not a phone's block in a corner.
        auto fillsTheRoom = [&](QQuickItem* column, const QString& where) {
            QVERIFY2(column, qPrintable(where));
            if (!big)
                return;
            const QRectF r = sceneRect(column) & safe;
            const qreal high = sceneRect(d.banner()).top() - safe.top();
            QVERIFY2(r.width() >= 0.6 * safe.width() && r.height() >= 0.45 * high,
                     qPrintable(QStringLiteral("%1 fills %2 of %3 x %4").arg(where, QDebug::toString(r.size())).arg(safe.width()).arg(high)));
        };

        // The menu, its first card open: easy and hard share a size; every title has the size
        // its own line count calls for.
        d.show("mainMenu");
        QTest::mouseClick(&d.window, Qt::LeftButton, {}, sceneRect(findIn(root, "mode_stateName")).center().toPoint());
        d.driver.advance(600);
        d.frame();
        QQuickItem* card = findIn(root, "mode_stateName");
        const qreal unit = card->property("unit").toReal();
        const auto px = [](QQuickItem* t) { return t->property("font").value<QFont>().pixelSize(); };
        QQuickItem* easy = findIn(card, "easyLabel");
        QQuickItem* hard = findIn(card, "hardLabel");
        QVERIFY(easy && hard);
        QCOMPARE(px(easy), px(hard));
        for (const auto& mode : fs::kQuizModes) {
            QQuickItem* c = findIn(root, QStringLiteral("mode_") + mode.key);
            const int lines = findIn(c, "titleProbe")->property("lineCount").toInt();
            const int base = lines >= 3 ? fs::type::kSmall : lines == 2 ? fs::type::kCaption : fs::type::kBody;
            QCOMPARE(px(findIn(c, "title")), qRound(base * unit));
        }
        checkTextsFit(d, lang + " open menu");
        // The banner keeps its squares wherever its caption fits beside them (a phone's width).
        QVERIFY2(findIn(d.banner(), "bannerSquares")->isVisible(), qPrintable(lang + ": the banner's squares are gone"));
        checkContrast(d, lang + " open menu");

        d.show("menuSettings");
        fillsTheRoom(findIn(root, "settingsList"), "settings");
        checkContrast(d, lang + " settings");

        // The chooser opens at the language in use, marked, and covers the screen beneath.
        QTest::mouseClick(&d.window, Qt::LeftButton, {}, sceneRect(findIn(root, "ButtonLang")).center().toPoint());
        d.driver.advance(600);
        d.frame();
        QQuickItem* box = findIn(root, "chooserBox");
        fillsTheRoom(box, "chooser");
        QQuickItem* row = findIn(box, flag);
        QVERIFY(row && findIn(row, "currentMark")->isVisible() && findIn(row, "highlight")->isVisible());
        QVERIFY2(viewport(findIn(row, "rowButton")).contains(sceneRect(row)), qPrintable("not in view: " + describe(row)));
        QQuickItem* back2 = findIn(root, "back2");
        QVERIFY(back2->isVisible() && back2->opacity() == 1.0 && sceneRect(back2).contains(QRectF(QPointF(0, 0), QSizeF(size))));
        QVERIFY2(!back2->property("gradient").isNull() || back2->property("color").value<QColor>().alpha() == 255, "the screen beneath shows through");
        checkTextsFit(d, lang + " chooser", box);
        checkContrast(d, lang + " chooser", findIn(root, "languageChooser"));

        d.show("mainMenu");
        findIn(root, "overlay")->setProperty("source", "qrc:/FiftyStates/OtherApps.qml");
        d.driver.advance(300);
        d.frame();
        fillsTheRoom(findIn(root, "appsFlow"), "other apps");
        checkContrast(d, lang + " other apps", findIn(root, "otherApps"));

        d.show("endLevel");
        d.driver.advance(2000);  // the reward played
        d.frame();
        fillsTheRoom(findIn(root, "resultCard"), "end of level");
        // The title and the buttons inside the card.
        const QRectF resultCard = sceneRect(findIn(root, "resultCard"));
        for (const char* name : {"title", "ButtonTryAgain", "ButtonBack"})
            QVERIFY2(resultCard.contains(sceneRect(findIn(root, name))), qPrintable(lang + " outside the card: " + describe(findIn(root, name))));
        checkTextsFit(d, lang + " end of level");
        checkContrast(d, lang + " end of level");
    }

    void backKeyDoesWhatTheBackButtonDoes_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("next");
        for (int key : {int(Qt::Key_Escape), int(Qt::Key_Back)}) {
            const char* k = key == Qt::Key_Escape ? "Escape" : "Back";
            QTest::addRow("%s: end of level -> menu", k) << "endLevel" << key << "mainMenu";
            QTest::addRow("%s: quiz -> menu", k) << "statesByName" << key << "mainMenu";
            QTest::addRow("%s: stand-in -> menu", k) << kNotBuilt << key << "mainMenu";
            QTest::addRow("%s: the menu stays", k) << "mainMenu" << key << "mainMenu";
        }
    }
    void backKeyDoesWhatTheBackButtonDoes()
    {
        QFETCH(QString, screen);
        QFETCH(int, key);
        Device d({450, 800});
        FakeAds ads;  // no interstitial: the hand-over goes straight on
        d.global.levelDiff = 25;
        d.global.levelName = "stateNameeasy";
        d.global.levelNameStr = "states by name";
        d.show(screen);
        QSignalSpy changed(d.switcher.get(), &fs::ScreenSwitcher::currentChanged);
        QTest::keyClick(&d.window, Qt::Key(key));
        QTest::keyClick(&d.window, Qt::Key(key));  // a second press while leaving changes nothing
        for (int i = 0; i < 40 && changed.isEmpty(); ++i) {
            d.driver.advance(50);
            d.frame();
            QCoreApplication::processEvents();
        }
        QTEST(d.switcher->currentName(), "next");
        QCOMPARE(changed.count(), screen == "mainMenu" ? 0 : 1);
    }
};

QTEST_MAIN(TstLayout)
#include "tst_layout.moc"
