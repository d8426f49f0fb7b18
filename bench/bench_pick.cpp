// Cost of one colour-ID pick: a pixel read and the colour-ID lookup, as getColorID does it.
#include <QGuiApplication>
#include <QRandomGenerator>
#include <chrono>
#include <cstdio>

#include "data/StateTable.h"
#include "map/ColorPicking.h"

#ifdef FS_HAVE_GBENCH
#include <benchmark/benchmark.h>
#endif

namespace {

struct Picker
{
    fs::ColorIdImage img = fs::ColorIdImage::builtIn();
    // Declaration order matters: lookup is built from states, so states has to be initialised
    // before it.
    fs::UsStateClass states;
    fs::ColorIdLookup lookup{states.txtJson()};
    QList<QPointF> taps;
    Picker()
    {
        // The fixed seed gives the same 4096 taps in every run, so timings can be compared. x runs
        // from -7000 up to 14000 and y from 0 up to 2500.
        QRandomGenerator rng(7);
        for (int i = 0; i < 4096; ++i)
            taps << QPointF(-7000.0 + rng.generateDouble() * 21000.0, rng.generateDouble() * 2500.0);
    }
    int pick(QPointF m) const
    {
        m.setX(fs::foldX(m.x()));
        return lookup.stateFor(img.redAt(m));
    }
};

Picker* g_picker = nullptr;

#ifdef FS_HAVE_GBENCH
void BM_getColorID(benchmark::State& state)
{
    size_t i = 0;
    for (auto _ : state) {
        // The tap count is a power of two, so the mask wraps the index: 4095 is followed by 0.
        benchmark::DoNotOptimize(g_picker->pick(g_picker->taps[i++ & 4095]));
    }
}
BENCHMARK(BM_getColorID);
#endif

double nsPerPick()
{
    const int n = 2'000'000;
    // Summing the results and testing the sum after the clock has stopped keeps them in use, so
    // the compiler cannot drop the loop.
    int sink = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
        sink += g_picker->pick(g_picker->taps[i & 4095]);
    const auto t1 = std::chrono::steady_clock::now();
    if (sink == 42)
        std::puts("");
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / n;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Picker picker;
    // Both measurements reach the picker through this pointer, so it is set before either runs.
    g_picker = &picker;
    if (picker.img.isNull()) {
        std::puts("pick_getColorID: n/a (no colour-ID image)");
        return 0;
    }
#ifdef FS_HAVE_GBENCH
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#endif
    const double ns = nsPerPick();
    std::printf("pick_getColorID: %.1f ns (goal: well under 1 us)\n", ns);
    std::printf("pick_getColorID_share_of_1us: %.3f ratio (goal: well under 1)\n", ns / 1000.0);
    return 0;
}
