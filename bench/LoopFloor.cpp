// The counters are plain numbers, printed by the library with its SI suffixes.
#include "bench/LoopFloor.h"

#include "bench/BestTime.h"
#include "bench/MachineLoad.h"

namespace {

// Times a floor and a benchmark loop by the same clock helpers and reports both per iteration, so
// that their ratio compares like with like.
constexpr int kFloorRounds = 5;

}  // namespace

double FloorPerIteration(int iterations, const std::function<void()>& floor)
{
    // Iterations must be above zero, as the best round is divided by it.
    return BestSeconds(kFloorRounds,
                       [&] {
                           for (int i = 0; i < iterations; ++i)
                               floor();
                       }) /
           iterations;
}

void RunLoopBesideFloor(benchmark::State& state, const std::function<void()>& body, double floorPerIteration)
{
    const double loopSeconds = SecondsOf([&] {
        for (auto _ : state)
            body();
    });
    state.counters["floor"] = floorPerIteration;
    // A loop that ran no iterations, or a floor of zero, gets no ratio rather than a division by
    // zero.
    if (state.iterations() > 0 && floorPerIteration > 0)
        state.counters["ratio"] = loopSeconds / static_cast<double>(state.iterations()) / floorPerIteration;
}

int RunBenchmarksWithLoad(int argc, char** argv)
{
    // Initialize takes out the flags it knows, so whatever is left is an error.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("load at start", MachineLoad());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintMachineLoad("at end");
    return 0;
}
