#include "app/CommandLine.h"
#include "app/RunGame.h"
#include "map/MapPreload.h"

// The QML modules are static plugins; their imports have to sit in the program itself.
#include "app/QmlModules.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> code = fs::readCommandLine(argc, argv))
        return *code;
    fs::MapPreload::start();  // map pictures decode on worker threads once the menu shows
    return fs::runGame(argc, argv);
}
