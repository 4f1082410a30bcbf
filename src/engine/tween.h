// Gradual changes. `tween` is one step of a sequence, which is simply a routine that awaits its steps in turn;
// `Tween` is the base of a component that is stepped.
#pragma once

#include "base/delegate.h"
#include "engine/node.h"

namespace kest::engine {

enum class TweenClock { Game, Real };

// Calls `apply` once in each following frame with a value that slows down as it nears `to`, and last with `to`.
Routine tween(float from, float to, float duration, TweenClock clock, Delegate<void(float)> apply);

class Tween : public Behaviour {
 public:
  // In seconds of real time.
  float duration = 1;
  float delay = 0;
  KEST_FIELDS(duration, delay);

  // Plays the node's tween of class T from its beginning, adding one if there is none.
  template <std::derived_from<Tween> T>
  static T& begin(Node& node, float duration, float delay = 0) {
    T& tween = node.get_or_add<T>();
    tween.duration = duration;
    tween.delay = delay;
    tween.restart();
    return tween;
  }

  void restart();
  // `factor` runs evenly from 0 to 1. After the last call the component disables itself.
  virtual void OnUpdate(float factor, bool isFinished) = 0;

  static void describe(Class<Tween>& c);

 protected:
  void on_update() override;

 private:
  float elapsed_ = 0;
};

}  // namespace kest::engine
