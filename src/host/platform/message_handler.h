// Where the Java side's messages arrive, as "name" or "name@payload". It is addressed by the name of its node, which
// survives scene loads. What it does not deal with itself goes to the scripts, whole, as HandlerMsgCallBack.
#pragma once

#include <string>

#include "engine/component.h"

namespace kest {

class MessageHandler final : public engine::Component {
 public:
  void Receive(const std::string& str);

  static void describe(Class<MessageHandler>& c);

 private:
  void on_create() override;
};

}  // namespace kest
