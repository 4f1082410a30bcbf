/*
 * Owns the scene, the routines and the services, and drives them through each frame. The static
 * calls reach the one engine through current_engine, which the constructor sets and the destructor
 * clears last. Objects and memory handed over during a frame wait in ending_ and kept_ until its
 * end or until clear_scene.
 */
#include "engine/engine.h"

#include "engine/console.h"
#include "engine/platform/java_bridge.h"
#include "engine/random.h"
#include "engine/routine_runner.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace kest::engine {
namespace {

Engine* current_engine = nullptr;

}  // namespace

Engine::Engine() : routines_(std::make_unique<RoutineRunner>()), scene_(std::make_unique<Scene>()) {
  // If this throws, the destructor does not run, so current_engine still points at the engine that
  // was there first.
  if (current_engine) throw StateError("an engine is running already");
  current_engine = this;
  Time::reset();
  Random::reset();
}

Engine::~Engine() {
  clear_scene();
  // Each entry leaves the list before its service is let go, and the list is read anew each time
  // round, so a service that a destructor makes at first use goes too.
  while (!services_.empty()) {
    const auto last = std::move(services_.back().service);
    services_.pop_back();
  }
  current_engine = nullptr;
}

void Engine::clear_scene() {
  guarded([this] {
    scene_->destroy_all();
    routines_->release_ended();
  });
  while (!kept_.empty() || !ending_.empty()) let_go_of_kept();
}

void Engine::keep_until_frame_end(std::shared_ptr<const void> memory) {
  if (current_engine) current_engine->kept_.push_back(std::move(memory));
}

void Engine::end_life_at_frame_end(std::shared_ptr<Object> object) {
  if (current_engine) {
    current_engine->ending_.push_back(std::move(object));
  } else {
    object->end_life();
  }
}

// Lives end before memory goes, so that no destructor finds a handle that still reads full.
void Engine::let_go_of_kept() {
  // The list is emptied before the walk, so an object handed over by end_life joins a fresh list
  // instead of the one being walked. It then waits for the next round in clear_scene or the next
  // frame.
  for (const auto& object : std::exchange(ending_, {})) object->end_life();
  std::exchange(kept_, {});
}

Engine& Engine::current() {
  if (!current_engine) throw StateError("no engine is running");
  return *current_engine;
}

bool Engine::exists() { return current_engine != nullptr; }

void Engine::run_frame(double real_seconds) {
  Time::begin_frame(real_seconds);
  frame_is_ending_ = false;
  // By index, because begin_frame may make a service at first use and so grow the vector. The new
  // one gets its begin_frame in this frame as well.
  for (std::size_t i = 0; i < services_.size(); ++i) guarded([&] { services_[i].service->begin_frame(); });
  scene_->start_behaviours();
  while (Time::next_fixed_step()) scene_->fixed_update();
  scene_->update();
  routines_->step_waiting();
  scene_->late_update();
  frame_is_ending_ = true;
  routines_->step_end_of_frame();
  scene_->destroy_due();
  let_go_of_kept();
}

// Coming back to the front is what the Java side reports as the resume.
void Engine::set_paused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  // Unlike service<T>(), find_service makes nothing: if no bridge has been used, the resume is
  // dropped.
  if (auto* java = static_cast<JavaBridge*>(find_service(typeid(JavaBridge))); java && !paused) {
    guarded([&] { java->resumed(); });
  }
}

Service* Engine::find_service(const std::type_info& type) const {
  for (const ServiceEntry& entry : services_) {
    if (entry.type == &type) return entry.service.get();
  }
  return nullptr;
}

Service& Engine::add_service(const std::type_info& type, std::shared_ptr<Service> service) {
  return *services_.emplace_back(ServiceEntry{&type, std::move(service)}).service;
}

}  // namespace kest::engine
