// Started by tst_shell: the game's start-up as main() runs it, looked at when its first frame has
// been drawn. Prints one line per finding and exits 0 when that frame showed the settled menu
// (its six modes with their pictures and the advert banner with the room it takes), every font
// it drew with was one the start-up made ready before building the menu, and the map pictures'
// decodes began only after it.
#include <QGuiApplication>
#include <QQuickItem>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>

#include "VisualTree.h"
#include "app/RunGame.h"
#include "app/ScreenSwitcher.h"
#include "core/GameScreen.h"
#include "map/MapPreload.h"
#include "menus/MenuFonts.h"

namespace {

// Every text item under root, shown or not (a hidden one still makes its font).
void textsIn(QQuickItem* root, QList<QQuickItem*>& out)
{
    if (root->inherits("QQuickText"))
        out.append(root);
    for (QQuickItem* c : root->childItems())
        textsIn(c, out);
}

bool sameEngine(const QFont& a, const QFont& b)
{
    return a.family() == b.family() && a.weight() == b.weight() && a.pixelSize() == b.pixelSize();
}

}  // namespace

int main(int argc, char* argv[])
{
    fs::MapPreload::start();
    QGuiApplication app(argc, argv);
    fs::GameSession session;
    if (!session.isRunning())
        return 3;
    QQuickWindow* window = session.window();
    int faults = 0;
    auto fault = [&faults](const char* what) {
        fprintf(stderr, "%s\n", what);
        ++faults;
    };
    bool decodesBegan = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (fs::MapPreload::decodesStarted())
            fault("the map pictures' decodes began before the first frame");
        QQuickItem* menu = session.switcher()->current();
        if (session.switcher()->currentName() != QLatin1String("mainMenu"))
            fault("the first frame is not the main menu's");
        for (const char* mode : {"stateName", "blastState", "capitalState", "flagState", "sixState", "guessFour"}) {
            QQuickItem* card = findIn(menu, QStringLiteral("mode_") + QLatin1String(mode));
            if (!card)
                fault("a mode card is missing from the first frame");
            else if (QQuickItem* picture = findIn(card, QStringLiteral("picture"));
                     !picture || picture->property("status").toInt() != 1)  // Image.Ready
                fault("a mode card's picture is not in the first frame");
        }
        QQuickItem* banner = findIn(window->contentItem(), QStringLiteral("houseBanner"));
        QQuickItem* grid = findIn(menu, QStringLiteral("modeScroller"));
        if (!banner || !banner->isVisible())
            fault("the first frame has no advert banner");
        else if (grid && grid->mapToScene(QPointF(0, grid->height())).y() > banner->y() + 0.5)
            fault("the first frame's menu runs under the banner");
        QList<fs::menus::MenuText> made = fs::menus::menuTexts(window->size());
        QList<QQuickItem*> texts;
        textsIn(window->contentItem(), texts);
        for (QQuickItem* t : texts) {
            const QFont f = t->property("font").value<QFont>();
            if (std::none_of(made.begin(), made.end(), [&f](const auto& m) { return sameEngine(m.font, f); })) {
                fprintf(stderr, "%s %d px, weight %d (\"%s\")\n", qPrintable(f.family()), f.pixelSize(), f.weight(),
                        qPrintable(t->property("text").toString()));
                fault("the first frame drew with a font the start-up did not make ready");
            }
        }
    }, Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    // Frame after frame until the decodes have begun (within a few), or give up.
    int frames = 0;
    QObject::connect(window, &QQuickWindow::afterAnimating, window, [&] {
        decodesBegan = fs::MapPreload::decodesStarted();
        if (decodesBegan || ++frames > 100)
            QCoreApplication::quit();
        else
            window->update();
    });
    app.exec();
    fs::MapPreload::pool()->waitForDone();
    if (!decodesBegan)
        fault("the map pictures' decodes never began");
    return faults == 0 ? 0 : 1;
}
