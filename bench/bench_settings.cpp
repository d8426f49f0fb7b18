// Settings: what a change costs the interface thread (set_setting + save_settings, the write
// itself runs on the settings writer), how many writes a stream of changes makes, what one
// whole write costs on the writer (seal, temporary file, fsync, rename) and a load; with a
// full score table (12 levels) and the key already derived as after the first load of a run.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

#include "TestDriver.h"
#include "core/Global.h"
#include "core/SettingsCrypto.h"
#include "core/SettingsFile.h"
#include "core/SettingsTable.h"
#include "core/SettingsWriter.h"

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
    TestDriver driver;  // the coalescing window runs on the game's clock

    std::atomic<int> writes = 0;
    fs::SettingsFile::setCommitHookForTest([&]() {
        ++writes;
        return true;
    });

    fs::Global g;
    QVariantMap us;
    for (const QString& mode : fs::modeKeys())
        for (const char* level : {"easy", "hard"})
            us.insert(mode + QLatin1String(level), 84.0);
    g.set_setting("player", "scoreDict", QVariantMap{{"us", us}});
    g.set_setting("settings", "lang", QString("de"));

    QElapsedTimer first;
    first.start();
    g.save_settings();
    g.flush_settings();  // derives the key: once per run
    const double firstMs = first.nsecsElapsed() / 1e6;
    if (g.load_settings() != fs::Global::LOAD_SUCCESS || g.get_setting("player", "scoreDict").toMap().value("us").toMap().size() != 12) {
        fprintf(stderr, "round trip failed\n");
        return 1;
    }

    // Changes 40 ms apart, as a slider's steps or a palette's two writes come: the writer is
    // busy with earlier ones while later ones are made.
    constexpr int kChanges = 1000;
    const int writesBefore = writes;
    std::vector<double> change;
    for (int i = 0; i < kChanges; ++i) {
        QElapsedTimer t;
        t.start();
        g.set_setting("settings", "sound", i % 101);
        g.save_settings();
        change.push_back(t.nsecsElapsed() / 1e6);
        driver.advance(40, 20);
    }
    g.flush_settings();
    const int streamWrites = writes - writesBefore;

    std::vector<double> whole, load;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        g.set_setting("settings", "sound", i % 101);
        g.save_settings();
        g.flush_settings();
        whole.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        g.load_settings();
        load.push_back(t.nsecsElapsed() / 1e6);
    }
    printf("settings_first_save_with_key_derivation: %.3f ms (goal: once per run)\n", firstMs);
    printf("settings_change_gui_thread_median: %.4f ms (goal: well under 1 ms)\n", quantile(change, 0.5));
    printf("settings_change_gui_thread_p95: %.4f ms (goal: well under 1 ms)\n", quantile(change, 0.95));
    printf("settings_change_gui_thread_max: %.4f ms (goal: well under 1 ms)\n", quantile(change, 1.0));
    printf("settings_writes_per_100_changes_40ms_apart: %.1f count (goal: <= %d, one per window)\n",
           100.0 * streamWrites / kChanges, 100 * 40 / fs::SettingsWriter::kWindowMs + 1);
    // A whole write ends with the file system's sync, so its tail follows the disk, not the code.
    printf("settings_write_on_writer_median: %.3f ms (goal: off the interface thread)\n", quantile(whole, 0.5));
    printf("settings_write_on_writer_p95: %.3f ms (goal: off the interface thread)\n", quantile(whole, 0.95));
    printf("settings_load_median: %.3f ms (goal: < 2 ms)\n", quantile(load, 0.5));
    printf("settings_load_p95: %.3f ms (goal: < 2 ms)\n", quantile(load, 0.95));
    printf("settings_key_derivations: %d count (goal: 1)\n", fs::settingscrypto::derivationCount());
    fs::SettingsFile::setCommitHookForTest({});
    return 0;
}
