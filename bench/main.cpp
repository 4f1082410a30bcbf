#include <benchmark/benchmark.h>

#include "app/classes.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  kest::register_all_classes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
