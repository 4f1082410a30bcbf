// A callback that can be compared. One made from (object, method) equals any other made from the same pair, and one
// that stands for a script function equals any other for that function, so a fresh one finds the stored one.
// A lambda equals only its own copies.
#pragma once

#include <memory>
#include <utility>

#include "base/convert.h"

namespace kest {

// A delegate of any signature, called with Values.
class AnyDelegate {
 public:
  AnyDelegate() = default;
  AnyDelegate(std::nullptr_t) {}
  explicit AnyDelegate(std::shared_ptr<Callable> callable) : callable_(std::move(callable)) {}

  explicit operator bool() const { return callable_ != nullptr; }
  // The callee may reassign or destroy this delegate.
  Value call(Arguments arguments) const { return require(std::shared_ptr(callable_)).call(arguments); }
  const std::shared_ptr<Callable>& callable() const { return callable_; }

  friend bool operator==(const AnyDelegate& a, const AnyDelegate& b) {
    return a.callable_ == b.callable_ || (a && b && a.callable_->same_as(*b.callable_));
  }

 private:
  std::shared_ptr<Callable> callable_;
};

template <class Signature>
class Delegate;

namespace detail {

template <class R, class... Args>
class TypedCallable : public Callable {
 public:
  virtual R invoke(Args... args) = 0;

  const std::type_info* signature() const final { return &typeid(R(Args...)); }

 protected:
  Value call_converting(Arguments arguments) {
    if (arguments.size() < sizeof...(Args)) throw ArgumentError("the listener needs more arguments");
    return [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
      return result_of([&]() -> R { return invoke(argument<Args>(arguments[kIndex])...); });
    }(std::index_sequence_for<Args...>());
  }
};

template <class Function, class R, class... Args>
class FunctionCallable final : public TypedCallable<R, Args...> {
 public:
  explicit FunctionCallable(Function function) : function_(std::move(function)) {}

  R invoke(Args... args) override { return static_cast<R>(function_(std::forward<Args>(args)...)); }
  Value call(Arguments arguments) override { return this->call_converting(arguments); }
  bool same_as(const Callable& other) const override {
    if constexpr (std::is_pointer_v<Function>) {
      const auto* same_kind = dynamic_cast<const FunctionCallable*>(&other);
      return same_kind && same_kind->function_ == function_;
    } else {
      return this == &other;
    }
  }

 private:
  Function function_;
};

template <class Method, class Target, class R, class... Args>
class MethodCallable final : public TypedCallable<R, Args...> {
 public:
  MethodCallable(Target* target, Method method)
      : target_(target), object_(&require(object_of(target))), life_(object_->life()), method_(method) {}

  R invoke(Args... args) override {
    if (expired()) return R();
    const auto keep_through_call = object_->weak_from_this().lock();
    return static_cast<R>((target_->*method_)(std::forward<Args>(args)...));
  }
  Value call(Arguments arguments) override { return expired() ? Value() : this->call_converting(arguments); }
  bool expired() const override { return !life_->alive; }
  bool same_as(const Callable& other) const override {
    const auto* same_kind = dynamic_cast<const MethodCallable*>(&other);
    return same_kind && same_kind->life_ == life_ && same_kind->method_ == method_;
  }

 private:
  Target* target_;
  Object* object_;
  std::shared_ptr<Life> life_;
  Method method_;
};

}  // namespace detail

template <class R, class... Args>
class Delegate<R(Args...)> : public AnyDelegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // The object is not kept alive: once its life has ended, a call does nothing.
  template <class Method, class Target>
  Delegate(std::type_identity_t<Target>* target, Method Target::* method)
      : Delegate(std::make_shared<detail::MethodCallable<Method Target::*, Target, R, Args...>>(target, method), 0) {}

  template <class Function>
    requires(!std::derived_from<Function, AnyDelegate> && std::invocable<Function&, Args...>)
  Delegate(Function function)
      : Delegate(std::make_shared<detail::FunctionCallable<Function, R, Args...>>(std::move(function)), 0) {}

  // A script function, or a delegate of another signature, whose arguments are converted at each call.
  static Delegate adapt(const AnyDelegate& any) {
    Delegate adapted;
    static_cast<AnyDelegate&>(adapted) = any;
    adapted.invoke_ = [](Callable& callable, Args... args) -> R {
      [[maybe_unused]] const Value result = callable.call(to_values(args...));
      if constexpr (!std::is_void_v<R>) return result.as<R>();
    };
    return adapted;
  }

  // A NullError if the delegate is empty. The callee may reassign or destroy this delegate.
  R operator()(Args... args) const {
    const auto callee = callable();
    if (!callee) throw NullError("the callback is missing");
    return invoke_(*callee, std::forward<Args>(args)...);
  }

 private:
  using Typed = detail::TypedCallable<R, Args...>;

  Delegate(std::shared_ptr<Callable> typed, int)
      : AnyDelegate(std::move(typed)), invoke_([](Callable& callable, Args... args) -> R {
          return static_cast<Typed&>(callable).invoke(std::forward<Args>(args)...);
        }) {}

  R (*invoke_)(Callable&, Args...) = nullptr;
};

template <class Object, class Target, class R, class... Args>
Delegate(Object*, R (Target::*)(Args...)) -> Delegate<R(Args...)>;

using Action = Delegate<void()>;

template <>
struct Convert<AnyDelegate> {
  static Value to(const AnyDelegate& delegate) { return delegate.callable(); }
  static AnyDelegate from(const Value& value) {
    if (fit(value) == Fit::No) throw_mismatch("function", value);
    return value.is_nil() ? AnyDelegate() : AnyDelegate(*value.get_if<Value::Function>());
  }
  static Fit fit(const Value& value) {
    return value.is<Value::Function>() ? Fit::Exact : value.is_nil() ? Fit::Loose : Fit::No;
  }
};

template <class Signature>
struct Convert<Delegate<Signature>> : Convert<AnyDelegate> {
  static Delegate<Signature> from(const Value& value) { return Delegate<Signature>::adapt(value.as<AnyDelegate>()); }
};

}  // namespace kest
