#include <QtQml/qqmlextensionplugin.h>

#include "app/RunGame.h"

// The QML module is a static plugin; the import has to sit in the program itself.
Q_IMPORT_QML_PLUGIN(FiftyStatesPlugin)

int main(int argc, char* argv[])
{
    return fs::runGame(argc, argv);
}
