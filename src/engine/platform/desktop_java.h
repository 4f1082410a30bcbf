// The Java side where there is no phone. It answers as a device with the publisher's SDK would: initialisation, login,
// logout and payment succeed, and their results reach `Receive` on the node "MessageHandler" in the next frame, as
// does "onResume" when the application comes back to the front.
#pragma once

#include <functional>
#include <map>

#include "engine/platform/java_bridge.h"

namespace kest::engine {

class DesktopJava final : public JavaRuntime {
 public:
  using Answer = std::function<Value(Arguments arguments)>;
  using Answers = std::map<std::string, Answer, std::less<>>;

  DesktopJava();

  // By method name, on whatever object it is called. One that is not listed fails.
  Answers& answers() { return *answers_; }

  std::shared_ptr<JavaObject> current_activity() override { return any_object_; }
  std::shared_ptr<JavaObject> find_class(std::string_view) override { return any_object_; }
  std::shared_ptr<JavaObject> create(std::string_view, Arguments) override { return any_object_; }
  void resumed() override;

 private:
  std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
  std::shared_ptr<JavaObject> any_object_;
};

}  // namespace kest::engine
