// Developer tool, not a test: the explore map in its looks worth judging, one PNG each.
//   fs-explore-shot <width>x<height> <out dir> [--lang CODE] [--zoom-buttons]
// Saves <out dir>/<what>_<width>x<height>.png for every option, an open state banner, an open
// value banner, the list panel with a search, and the big flag.
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <functional>

#include "QuickFixture.h"
#include "camera/MapCamera.h"
#include "core/Global.h"
#include "core/Translation.h"
#include "data/Fonts.h"
#include "explore/ExploreScreen.h"
#include "explore/ListPanel.h"

using namespace fs;

// Takes the shots one after another, each in a window of the size asked for. Returns 0 once all
// are saved, and 1 at the first screen that fails to open or file that fails to save; PNGs saved
// before that stay in the folder.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Fifty States"));
    QCommandLineParser p;
    p.addPositionalArgument("size", "WxH");
    p.addPositionalArgument("out", "folder");
    p.addOption({"lang", "language code", "code"});
    p.addOption({"zoom-buttons", "with the zoom buttons shown"});
    p.process(app);
    const QStringList a = p.positionalArguments();
    // showHelp ends the process with code 2, so the code below can count on both arguments being
    // there.
    if (a.size() != 2)
        p.showHelp(2);
    // "450x800" gives 450 by 800; a part that is absent or not a number becomes 0.
    const QStringList wh = a[0].split('x');
    const QSize size(wh.value(0).toInt(), wh.value(1).toInt());
    QDir().mkpath(a[1]);
    // Set before any fixture exists, so the screens are built with this font. If loading fails,
    // the default font stays.
    if (fs::loadGameFonts().ok)
        QGuiApplication::setFont(fs::gameFont(QStringLiteral("text"), 16));

    // Centres the camera on a state, with y made positive as pointInside does. The state must be
    // one the screen has a record for, since the record is read without a null check.
    const auto zoomOn = [](ExploreScreen* s, const char* state, double zoom) {
        const StateRecord* r = s->record(QString::fromLatin1(state));
        s->camera()->setZoom(zoom);
        s->camera()->setPosition(QPointF(r->ctrx, std::abs(r->ctry)));
    };
    // Each name becomes part of a file name, and each action runs on a newly opened screen. An
    // empty action shows the screen as it opens.
    const QList<std::pair<QString, std::function<void(ExploreScreen*)>>> shots{
        {"states", [](ExploreScreen*) {}},
        {"cities", [&](ExploreScreen* s) { s->_on_OptionButtListFlag_item_selected("cities"); zoomOn(s, "Ohio", 2.2); }},
        {"flags", [&](ExploreScreen* s) { s->_on_OptionButtListFlag_item_selected("flags"); zoomOn(s, "Kansas", 3); }},
        {"population", [](ExploreScreen* s) { s->_on_OptionButtListFlag_item_selected("population"); }},
        {"territory", [](ExploreScreen* s) { s->_on_OptionButtListFlag_item_selected("territory"); }},
        {"progress", [](ExploreScreen* s) {
             // A player's record after a few games: some states mastered, some often missed.
             QVariantMap record;
             // Each pair is right answers, then wrong ones: Delaware's {2, 4} is stored as right
             // 2, wrong 4.
             const std::pair<const char*, std::pair<int, int>> sample[] = {
                 {"California", {4, 0}}, {"Texas", {5, 1}}, {"Florida", {3, 0}}, {"New York", {6, 0}},
                 {"Delaware", {2, 4}}, {"Vermont", {1, 3}}, {"Wyoming", {2, 2}}, {"Idaho", {1, 1}},
                 {"Ohio", {2, 0}}, {"Utah", {3, 1}}, {"Kansas", {1, 0}}, {"Oregon", {2, 0}}, {"Maine", {4, 1}}, {"Georgia", {1, 0}}};
             for (const auto& [state, t] : sample)
                 record.insert(QString::fromLatin1(state), QVariantMap{{"right", t.first}, {"wrong", t.second}});
             Global::instance()->set_setting("progress", "stateName", record);
             s->_on_OptionButtListFlag_item_selected("your progress");
         }},
        {"stateBanner", [&](ExploreScreen* s) { zoomOn(s, "Colorado", 1.6); s->colorClickedCountry("Colorado"); }},
        {"valueBanner", [&](ExploreScreen* s) {
             // The population option is chosen first, so that the row pressed below belongs to the
             // list on show.
             s->_on_OptionButtListFlag_item_selected("population");
             zoomOn(s, "California", 1.6);
             s->pressRow("population", "California");
         }},
        {"listSearch", [](ExploreScreen* s) {
             s->listPanel()->open();
             s->listPanel()->showSearch();
             // The start of "New York" in the language shown.
             s->lists()->setSearchText(ExploreLists::rowName("states", "New York").left(3));
         }},
        {"bigFlag", [](ExploreScreen* s) { s->placeFocus()->showBigStateFlag("ca", "California"); }},
    };
    // A fixture per shot gives each its own window, screen and driven clock, so a zoom or an open
    // banner does not carry over into the next picture.
    for (const auto& [name, act] : shots) {
        QuickFixture f(size);
        // Both the setting and the translation are changed before the screen opens, so it is built
        // in that language.
        if (p.isSet("lang")) {
            f.global.set_setting("settings", "lang", p.value("lang"));
            fs::Translation::instance()->setLocale(p.value("lang"));
        }
        if (p.isSet("zoom-buttons"))
            f.global.set_setting("settings", "zoomBut", true);
        // The cast also gives null when the screen opened is of another type, which ends the run.
        auto* s = qobject_cast<ExploreScreen*>(f.open("us2dMap"));
        if (!s)
            return 1;
        f.driver.advance(200);
        // The drop menu shows at opening; the player closes it to see the map.
        if (name != QLatin1String("states"))
            if (QObject* menu = s->findChild<QObject*>(QStringLiteral("dropMenu")))
                QMetaObject::invokeMethod(menu, "close");
        // Gives the menu's closing time to play out before the action starts.
        f.driver.advance(200);
        act(s);
        // Driven time, not real waiting: animations begun by the action move on by 1500 ms in 16
        // ms steps, the last one 12 ms.
        f.driver.advance(1500);
        const QString file = QStringLiteral("%1/%2_%3x%4.png").arg(a[1], name).arg(size.width()).arg(size.height());
        if (!f.frame().save(file))
            return 1;
    }
    return 0;
}
