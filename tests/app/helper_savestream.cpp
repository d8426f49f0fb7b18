// Saves the settings in an endless stream for tst_torture, which kills it with SIGKILL.
// Every save writes one consistent state numbered i: "stateName"/"ST_open" = i, "sound" and the
// one best score = i % 101, "lang" from i. It prints "w <i>" once that state's new file is
// complete but not yet in place, and "s <i>" once it is, so the test can kill it on either side
// of the rename. It carries on from the number the file holds.
#include <QCoreApplication>
#include <cstdio>

#include "core/Global.h"
#include "core/SettingsFile.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The game's own names: the same per-user folder as the game under the test's data home.
    QCoreApplication::setApplicationName(QStringLiteral("Fifty States"));
    QCoreApplication::setOrganizationName(QStringLiteral("FiftyStates"));
    setvbuf(stdout, nullptr, _IONBF, 0);

    int i = 0;
    fs::SettingsFile::setCommitHookForTest([&i]() {
        printf("w %d\n", i);  // on the writer thread, while the interface thread waits in flush
        return true;
    });
    fs::Global g;
    if (g.load_settings() == fs::Global::LOAD_SUCCESS)
        i = g.get_setting("stateName", "ST_open").toInt() + 1;
    const QStringList langs{"de", "fr", "ja", "ar", "tr"};
    for (;; ++i) {
        g.set_setting("settings", "sound", i % 101);
        g.set_setting("settings", "lang", langs[i % langs.size()]);
        g.set_setting("stateName", "ST_open", i);
        g.set_setting("player", "scoreDict", QVariantMap{{"us", QVariantMap{{"stateNameeasy", double(i % 101)}}}});
        g.save_settings();
        g.flush_settings();
        printf("s %d\n", i);
    }
}
