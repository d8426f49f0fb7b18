// Started by tst_shell: the game's start as main() runs it (the command line read first), then
// the accessibility tree a screen reader walks. Exits 0 when the game's window and its menu's
// controls are in it, 3 when the application shows no window to a reader.
#include <QAccessible>
#include <QGuiApplication>
#include <QQuickWindow>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/RunGame.h"

int main(int argc, char* argv[])
{
    if (const std::optional<int> code = fs::readCommandLine(argc, argv))
        return *code;
    QGuiApplication app(argc, argv);
    fs::GameSession session;
    if (!session.isRunning())
        return 1;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&app);
    const int windows = root ? root->childCount() : 0;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(session.window());
    printf("windows a reader finds: %d; the game's window %s\n", windows, window ? "has an interface" : "has none");
    return windows > 0 && window && window->childCount() > 0 ? 0 : 3;
}
