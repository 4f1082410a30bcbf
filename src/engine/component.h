// What a Node carries. A `Component` only hears of its own life; a `Behaviour` is also called each frame and hosts
// routines. The node owns its components. An exception that leaves a callback is logged and ends that call alone.
#pragma once

#include <string>

#include "base/fields.h"
#include "base/object.h"
#include "engine/routine.h"

namespace kest::engine {

class Node;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // A NullError in the constructor, and once the node has been destroyed.
  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on a node that is active in the scene.
  bool is_live() const { return live_; }

  // At the end of the frame in which `delay` seconds of game time have passed.
  void destroy(float delay = 0);

  static void describe(Class<Component>& c);

 protected:
  // Once, when the node is first active in the scene; a template's fields have been set by then.
  virtual void on_create() {}
  // Whenever `is_live` changes.
  virtual void on_enable() {}
  virtual void on_disable() {}
  // Once, and only after `on_create`. Everything else that dies in this frame is still there.
  virtual void on_destroy() {}

 private:
  friend class Node;
  friend class Scene;
  virtual void enter_scene() {}
  virtual void lose_activity() {}
  void refresh();
  void announce_destruction();

  Handle<Node> node_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool dying_ = false;
};

class Behaviour : public Component {
 public:
  // Runs the first step inside the call. The routine is stopped when the node becomes inactive or this component is
  // destroyed, but not when it is disabled. On an inactive node nothing starts, and an error is logged.
  RoutineHandle start_routine(Routine routine);
  // As above, with `handle` set before the first step, which may then stop or replace it.
  void start_routine(Routine routine, RoutineHandle& handle);
  void stop_all_routines();

  static void describe(Class<Behaviour>& c);

 protected:
  // At the top of the first frame in which it is live; the three below follow only after that.
  virtual void on_start() {}
  virtual void on_fixed_update() {}
  virtual void on_update() {}
  virtual void on_late_update() {}

 private:
  friend class Scene;
  void enter_scene() final;
  void lose_activity() final { stop_all_routines(); }

  bool started_ = false;
};

}  // namespace kest::engine
