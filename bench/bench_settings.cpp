// Settings save and load round trip with a full score table (12 levels), the key already
// derived as it is after the first load of a run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Global.h"
#include "core/SettingsCrypto.h"
#include "core/SettingsTable.h"

namespace {
double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[size_t(q * double(v.size() - 1))];
}
}  // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());  // never the player's own file
    QCoreApplication app(argc, argv);

    fs::Global g;
    QVariantMap us;
    for (const QString& mode : fs::modeKeys())
        for (const char* level : {"easy", "hard"})
            us.insert(mode + QLatin1String(level), 84.0);
    g.set_setting("player", "scoreDict", QVariantMap{{"us", us}});
    g.set_setting("settings", "lang", QString("de"));

    QElapsedTimer first;
    first.start();
    g.save_settings();  // derives the key: once per run
    const double firstMs = first.nsecsElapsed() / 1e6;
    if (g.load_settings() != fs::Global::LOAD_SUCCESS || g.get_setting("player", "scoreDict").toMap().value("us").toMap().size() != 12) {
        fprintf(stderr, "round trip failed\n");
        return 1;
    }

    std::vector<double> save, load;
    for (int i = 0; i < 400; ++i) {
        QElapsedTimer t;
        t.start();
        g.save_settings();
        save.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        g.load_settings();
        load.push_back(t.nsecsElapsed() / 1e6);
    }
    printf("settings_first_save_with_key_derivation: %.3f ms (goal: once per run)\n", firstMs);
    // A save ends with the file system's sync, so its tail follows the disk, not the code.
    printf("settings_save_median: %.3f ms (goal: < 2 ms)\n", quantile(save, 0.5));
    printf("settings_load_median: %.3f ms (goal: < 2 ms)\n", quantile(load, 0.5));
    printf("settings_save_p95: %.3f ms (goal: < 2 ms)\n", quantile(save, 0.95));
    printf("settings_load_p95: %.3f ms (goal: < 2 ms)\n", quantile(load, 0.95));
    printf("settings_key_derivations: %d count (goal: 1)\n", fs::settingscrypto::derivationCount());
    return 0;
}
