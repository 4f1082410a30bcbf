#include "engine/routine.h"

#include "base/describe.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/time.h"

namespace kest::engine {

Routine::~Routine() {
  if (!frame_) return;
  // The frame's own copies of its arguments are destroyed after the promise, and may still need the object.
  const auto self = std::move(frame_.promise().self);
  frame_.destroy();
}

void Routine::Return::await_suspend(Frame frame) const noexcept {
  frame.promise().run->continue_with(frame.promise().caller);
}

void Routine::await_suspend(Frame caller) const {
  frame_.promise().caller = caller;
  frame_.promise().run = caller.promise().run;
  frame_.promise().run->continue_with(frame_);
}

void Routine::await_resume() const {
  if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

RoutineRun::RoutineRun(Routine routine, const Behaviour& host)
    : routine_(std::move(routine)), host_(&host), waiting_frame_(routine_.frame_), ended_(routine_.await_ready()) {
  if (!ended_) routine_.frame_.promise().run = this;
}

bool RoutineRun::release() {
  if (!ended_ || stepping_) return false;
  routine_ = {};
  return true;
}

void RoutineRun::step() {
  if (ended_) return;
  wait_ = nullptr;
  stepping_ = true;
  next_ = waiting_frame_;
  while (next_ && !ended_) std::exchange(next_, {}).resume();
  stepping_ = false;
  if (!routine_.frame_.done()) return;
  ended_ = true;
  guarded([this] { routine_.await_resume(); });
}

void RoutineRun::step_if_due(Wait::Kind phase) {
  if (ended_ || !wait_ || Time::frame() < earliest_frame_) return;
  if ((wait_->kind() == Wait::Kind::EndOfFrame) != (phase == Wait::Kind::EndOfFrame)) return;
  bool over = false;
  if (!guarded([&] { over = wait_->is_over(); })) stop();
  if (over) step();
}

bool RoutineRun::suspend_on(Wait& wait, std::coroutine_handle<> frame) {
  if (!ended_ && wait.kind() == Wait::Kind::MayPassAtOnce && wait.is_over()) return ended_;
  const bool this_frame = wait.kind() == Wait::Kind::EndOfFrame && !Engine::current().frame_is_ending();
  earliest_frame_ = Time::frame() + (this_frame ? 0 : 1);
  wait_ = &wait;
  waiting_frame_ = frame;
  return true;
}

bool RoutineHandle::running() const {
  const auto run = run_.lock();
  return run && !run->ended();
}

void RoutineHandle::stop() const {
  if (const auto run = run_.lock()) run->stop();
}

void RoutineHandle::describe(Class<RoutineHandle>& c) { KEST_OPERATIONS(c, running, stop); }

// A microsecond of slack: ten steps of 0.01 s must end a wait of 0.1f, which is a little more than 0.1.
ClockWait::ClockWait(double (*clock)(), float duration)
    : Wait(Kind::AtLeastOneFrame), clock_(clock), end_(clock() + (duration > 0 ? duration - 1e-6 : 0)) {}

ClockWait seconds(float game_seconds) { return {&Time::precise_now, game_seconds}; }
ClockWait real_seconds(float duration) { return {&Time::precise_real_now, duration}; }

Routine RoutineValue::take() {
  if (std::exchange(taken_, true)) throw StateError("the routine has been started already");
  return std::move(routine_);
}

}  // namespace kest::engine

namespace kest {

namespace {

// A script's routine waits a frame when it yields nothing, game seconds when it yields a number, and for a routine
// that it yields to end.
Routine run_script_routine(std::unique_ptr<ScriptRoutine> body) {
  while (const std::optional<Value> wait = body->resume()) {
    if (wait->is_nil()) {
      co_await next_frame();
    } else if (is_number(*wait)) {
      co_await seconds(wait->as<float>());
    } else {
      co_await Convert<Routine>::from(*wait);
    }
  }
}

std::unique_ptr<ScriptRoutine> script_routine(const Value& value) {
  const auto* function = value.get_if<Value::Function>();
  return function && *function ? (*function)->as_routine() : nullptr;
}

}  // namespace

Value Convert<Routine>::to(Routine routine) {
  return to_value(std::make_shared<engine::RoutineValue>(std::move(routine)));
}

Routine Convert<Routine>::from(const Value& value) {
  if (std::unique_ptr<ScriptRoutine> body = script_routine(value)) return run_script_routine(std::move(body));
  return require(value.as<engine::RoutineValue*>()).take();
}

Fit Convert<Routine>::fit(const Value& value) {
  const auto* function = value.get_if<Value::Function>();
  return function && *function ? Fit::Loose : Convert<engine::RoutineValue>::fit(value);
}

}  // namespace kest
