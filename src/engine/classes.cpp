#include "engine/classes.h"

#include "base/classes.h"
#include "base/describe.h"
#include "engine/console.h"
#include "engine/layers.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace kest::engine {

void register_engine_classes() {
  register_base_classes();
  register_classes<void, LogLevel, Console, Time, Random, Layers, Scene, Node, RoutineHandle>();
  register_class<RoutineValue>("Routine");
  // The game has a `Component` of its own.
  register_class<Component>("NodeComponent");
  register_class<Behaviour, Component>();
}

}  // namespace kest::engine
