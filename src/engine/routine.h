// A routine is a coroutine that runs over several frames, hosted by a Behaviour (`start_routine`).
//
//   Routine Door::open(float delay) {
//     co_await seconds(delay);
//     co_await swing();                                // another routine: inline, at no cost in frames
//     co_await until([this] { return is_clear(); });
//   }
//
// Calling the function runs nothing; starting or awaiting its result does. The frame keeps the Object whose method it
// is in memory. Take arguments by value (Handle, std::string), and never make a lambda with captures a routine.
// A routine that has been stopped runs on to its next `co_await` or its end, and no further.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "base/convert.h"
#include "base/object.h"

namespace kest::engine {

class Behaviour;

// What a suspended routine waits for. It lives in the routine's frame.
class Wait {
 public:
  enum class Kind { MayPassAtOnce, AtLeastOneFrame, EndOfFrame };

  explicit Wait(Kind kind) : kind_(kind) {}
  virtual ~Wait() = default;
  virtual bool is_over() { return true; }
  Kind kind() const { return kind_; }

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> frame) {
    return frame.promise().run->suspend_on(*this, frame);
  }
  void await_resume() const {}

 private:
  Kind kind_;
};

class RoutineRun;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Return {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Frame frame) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    promise_type() = default;
    template <std::derived_from<Object> Self, class... Args>
    explicit promise_type(Self& self, Args&...) : self(self.weak_from_this().lock()) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::shared_ptr<const Object> self;
    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
  };

  // An empty routine ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine();

  bool await_ready() const { return !frame_ || frame_.done(); }
  void await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// One started routine, with the routines it is awaiting. Owned by the engine's RoutineRunner.
class RoutineRun {
 public:
  RoutineRun(Routine routine, const Behaviour& host);

  const Behaviour* host() const { return host_; }
  bool ended() const { return ended_; }
  void stop() { ended_ = true; }
  // Frees the frames of an ended routine, unless its step is still on the stack.
  bool release();

  void step();
  void step_if_due(Wait::Kind phase);

  // For awaiters.
  bool suspend_on(Wait& wait, std::coroutine_handle<> frame);
  void continue_with(std::coroutine_handle<> frame) { next_ = frame; }

 private:
  Routine routine_;
  const Behaviour* host_;
  std::coroutine_handle<> next_;
  std::coroutine_handle<> waiting_frame_;
  Wait* wait_ = nullptr;
  std::int64_t earliest_frame_ = 0;
  bool ended_ = false;
  bool stepping_ = false;
};

// Refers to a started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(const std::shared_ptr<RoutineRun>& run) : run_(run) {}

  bool running() const;
  // Only marks: the frames are freed, and their scope guards run, later in this frame.
  void stop() const;

  static void describe(Class<RoutineHandle>& c);

 private:
  std::weak_ptr<RoutineRun> run_;
};

template <class Condition>
class [[nodiscard]] ConditionWait final : public Wait {
 public:
  explicit ConditionWait(Condition condition) : Wait(Kind::MayPassAtOnce), condition_(std::move(condition)) {}
  bool is_over() override { return static_cast<bool>(condition_()); }

 private:
  Condition condition_;
};

class [[nodiscard]] ClockWait final : public Wait {
 public:
  ClockWait(double (*clock)(), float duration);
  bool is_over() override { return clock_() >= end_; }

 private:
  double (*clock_)();
  double end_;
};

// Goes on at once if the condition holds; otherwise it is tested once in each later frame.
template <class Condition>
ConditionWait<Condition> until(Condition condition) {
  return ConditionWait<Condition>(std::move(condition));
}

// These last at least one frame.
[[nodiscard]] inline Wait next_frame() { return Wait(Wait::Kind::AtLeastOneFrame); }
ClockWait seconds(float game_seconds);
ClockWait real_seconds(float duration);

// After this frame's late updates; asked for from then on, after those of the next frame.
[[nodiscard]] inline Wait end_of_frame() { return Wait(Wait::Kind::EndOfFrame); }

// A routine in a script's hands, which can be started once.
class RoutineValue : public Object {
 public:
  explicit RoutineValue(Routine routine) : routine_(std::move(routine)) {}
  Routine take();

 private:
  Routine routine_;
  bool taken_ = false;
};

}  // namespace kest::engine

namespace kest {

template <>
struct Convert<engine::Routine> {
  static Value to(engine::Routine routine);
  static engine::Routine from(const Value& value);
  static Fit fit(const Value& value);
};

// Routines are the everyday tool of the game code.
using engine::end_of_frame;
using engine::next_frame;
using engine::real_seconds;
using engine::Routine;
using engine::RoutineHandle;
using engine::seconds;
using engine::until;

}  // namespace kest
