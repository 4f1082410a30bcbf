// The engine: the scene, the routines and the services, and the frame that drives them. One exists at a time, made
// by the program or by a test, on the main thread.
#pragma once

#include <memory>
#include <vector>

#include "base/object.h"

namespace kest::engine {

class RoutineRunner;
class Scene;

// A part of the platform that exists once for each engine; reach it with `service<T>()`.
class Service : public Object {
 public:
  // Before the frame's start callbacks: the place to deliver input and finish requests.
  virtual void begin_frame() {}
};

class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Destroys the scene, then the services, the last made first.
  ~Engine();

  // A StateError if there is none.
  static Engine& current();
  static bool exists();

  // Start callbacks; fixed steps; updates; routines; late updates; end-of-frame waiters; destruction.
  void run_frame(double real_seconds);
  // The end-of-frame waiters of this frame are running, or have run.
  bool frame_is_ending() const { return frame_is_ending_; }
  void set_paused(bool paused);
  // Destroys every node and ends every routine, while the services are still there.
  void clear_scene();
  // For an owner that lets go of something which callers further up the stack may still be using.
  static void keep_until_frame_end(std::shared_ptr<const void> memory);
  // For an owner that destroys an object which callers further up the stack may still be using: its handles read
  // empty once the frame is over, whoever still shares its memory. Else a script's reference would keep it alive
  // until the collector came by, and when that is no seed or clock decides.
  static void end_life_at_frame_end(std::shared_ptr<Object> object);

  Scene& scene() { return *scene_; }
  RoutineRunner& routines() { return *routines_; }

  // Made at first use.
  template <std::derived_from<Service> T>
  T& service() {
    if (Service* found = find_service(typeid(T))) return static_cast<T&>(*found);
    return static_cast<T&>(add_service(typeid(T), std::make_shared<T>()));
  }

 private:
  struct ServiceEntry {
    const std::type_info* type;
    std::shared_ptr<Service> service;
  };

  Service* find_service(const std::type_info& type) const;
  Service& add_service(const std::type_info& type, std::shared_ptr<Service> service);
  void let_go_of_kept();

  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<Scene> scene_;
  std::vector<ServiceEntry> services_;
  std::vector<std::shared_ptr<const void>> kept_;
  std::vector<std::shared_ptr<Object>> ending_;
  bool frame_is_ending_ = true;
  bool paused_ = false;
};

template <class T>
T& service() {
  return Engine::current().service<T>();
}

}  // namespace kest::engine
