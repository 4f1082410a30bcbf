#include "engine/platform/java_bridge.h"

#include "engine/console.h"
#include "engine/platform/desktop_java.h"
#include "engine/scene.h"

namespace kest::engine {

JavaBridge::JavaBridge() : runtime(std::make_shared<DesktopJava>()) {}

void JavaBridge::send_message(std::string node_name, std::string operation, std::string text) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back({std::move(node_name), std::move(operation), std::move(text)});
}

void JavaBridge::resumed() const {
  if (runtime) runtime->resumed();
}

void JavaBridge::begin_frame() {
  std::vector<Message> due;
  {
    const std::scoped_lock lock(mutex_);
    due.swap(waiting_);
  }
  for (const Message& message : due) guarded([&] { deliver(message); });
}

void JavaBridge::deliver(const Message& message) {
  const Node* node = Scene::current().find(message.node_name);
  if (!node) return Console::warning("a platform message found no node named " + message.node_name);
  node->send_message(message.operation, message.text);
}

}  // namespace kest::engine
