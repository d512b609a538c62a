// For the benchmarks that run in Google Benchmark's own loop: each row carries
// its floor, measured beside it, and its ratio to that floor as counters, and
// the machine's load stands in the context above the rows.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

// The seconds one iteration's floor takes: floor run iterations times, the
// best of a few rounds, divided out.
double FloorPerIteration(int iterations, const std::function<void()>& floor);

// Runs the benchmark's loop with body, timed as a whole, and sets the counters
// "floor" (seconds per iteration) and "ratio" (the loop's time per iteration
// over the floor).
void RunLoopBesideFloor(benchmark::State& state, const std::function<void()>& body, double floorPerIteration);

// main's work: the load before and after the registered benchmarks run.
int RunBenchmarksWithLoad(int argc, char** argv);
