// What the fighters of several duels ask of physics and navigation in one frame. Each query passes every arena, so
// this shows how much of a fight's cost grows faster than the number of duels.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/navigation/nav_baker.h"
#include "engine/navigation/navigation.h"
#include "engine/node.h"
#include "engine/physics/physics.h"

namespace kest::engine {
namespace {

void ground_queries(benchmark::State& state) {
  const Engine engine;
  const auto mesh = bake_nav_mesh({.floors = {{{0, -0.5f, 0}, {24, 1, 24}}}, .obstacles = {{{3, 1, 4}, {2, 2, 2}}}});
  std::vector<Vector3> places;
  for (int duel = 0; duel < state.range(0); ++duel) {
    const Vector3 core = Vector3::right * (500 * static_cast<float>(duel));
    Navigation::add_mesh(*mesh, core);
    for (const float side : {-0.55f, 0.55f}) {
      Node& fighter = Node::create("fighter");
      fighter.local_position = places.emplace_back(core + Vector3::right * side);
      fighter.add<CapsuleCollider>().center = Vector3::up;
    }
  }
  for ([[maybe_unused]] const auto frame : state) {
    for (const Vector3 place : places) {
      benchmark::DoNotOptimize(Physics::overlap_capsule(place, place.with_y(2), 0.5f));
      benchmark::DoNotOptimize(Navigation::nearest_point(place, 30));
    }
  }
}
BENCHMARK(ground_queries)->Arg(1)->Arg(16);

}  // namespace
}  // namespace kest::engine
