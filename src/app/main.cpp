#include <QtQml/qqmlextensionplugin.h>

#include "app/CommandLine.h"
#include "app/RunGame.h"
#include "map/MapPreload.h"

// The QML module is a static plugin; the import has to sit in the program itself.
Q_IMPORT_QML_PLUGIN(FiftyStatesPlugin)

int main(int argc, char* argv[])
{
    if (const std::optional<int> code = fs::readCommandLine(argc, argv))
        return *code;
    fs::MapPreload::start();  // map pictures decode on worker threads once the menu shows
    return fs::runGame(argc, argv);
}
