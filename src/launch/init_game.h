// The launcher: the first component of the first scene. It runs the launch stages in order and then calls the game's
// entry point, which it knows only by name. Its node lasts for the whole run, and hosts what else must.
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "launch/enter_stage.h"

namespace kest {

class InitGame : public engine::Behaviour {
 public:
  static inline Handle<InitGame> g_init_game;
  // The device's unique identifier.
  static std::string g_machine_code_();

  static void describe(Class<InitGame>& c);

 protected:
  void on_create() override;
  void on_start() override;

 private:
  void init_stage();
  Routine enter_game();

  std::vector<std::shared_ptr<EnterStage>> enter_stages_;
};

}  // namespace kest
