// The way to the phone's Java side: calls by name going out, and text messages to named nodes coming back.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/convert.h"
#include "engine/engine.h"

namespace kest::engine {

// A Java object, or a class with its static methods. Null answers are nil, and a Java exception is thrown as an Error.
class JavaObject : public Object {
 public:
  virtual Value invoke(std::string_view method, Arguments arguments) = 0;

  template <class... Args>
  Value call(std::string_view method, const Args&... args) {
    return invoke(method, to_values(args...));
  }
};

// What a phone build provides.
class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;
  // Null if there is none.
  virtual std::shared_ptr<JavaObject> current_activity() = 0;
  virtual std::shared_ptr<JavaObject> find_class(std::string_view class_name) = 0;
  virtual std::shared_ptr<JavaObject> create(std::string_view class_name, Arguments arguments) = 0;
  // The application has come to the front again. A phone's own Java side tells the game of that.
  virtual void resumed() {}
};

class JavaBridge final : public Service {
 public:
  JavaBridge();

  // A DesktopJava until it is replaced.
  std::shared_ptr<JavaRuntime> runtime;

  // From any thread. At the top of the next frame, each component of that node that describes the operation is called
  // with the text.
  void send_message(std::string node_name, std::string operation, std::string text);
  void begin_frame() override;
  // The application has come to the front again.
  void resumed() const;

 private:
  struct Message {
    std::string node_name;
    std::string operation;
    std::string text;
  };
  static void deliver(const Message& message);

  std::mutex mutex_;
  std::vector<Message> waiting_;
};

}  // namespace kest::engine
