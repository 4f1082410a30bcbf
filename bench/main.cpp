/*
 * Runs the benchmarks in registration order: BENCHMARK entries register before main, so the
 * fight's, added inside it, come last.
 */
#include <benchmark/benchmark.h>

#include "app/classes.h"
#include "fight_frame.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  kest::register_all_classes();
  kest::add_fight_benchmarks();
  benchmark::RunSpecifiedBenchmarks();
  kest::end_fight_benchmarks();
  benchmark::Shutdown();
}
