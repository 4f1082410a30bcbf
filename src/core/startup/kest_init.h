// The start-up driver. It initialises the core systems, starts the scripts and enters the login scene; from then on
// it passes the engine's frames to the registry. Its node, "initLoader", must survive scene loads.
#pragma once

#include "engine/component.h"

namespace kest {

class SystemManager;

class KestInit : public engine::Behaviour {
 public:
  static constexpr const char* kHostName = "initLoader";

  // The driver made last, even if it was refused.
  static Handle<KestInit> inst() { return _inst; }
  // The scripts have been started.
  static bool is_inited() { return is_inited_; }

  static void describe(Class<KestInit>& c);

 protected:
  void on_create() override { _inst = this; }
  void on_start() override;
  void on_fixed_update() override;
  void on_update() override;
  void on_late_update() override;

 private:
  void init_systems();
  Routine init_all_coroutine();

  static inline Handle<KestInit> _inst;
  static inline bool is_inited_ = false;
  Handle<SystemManager> system_manager_;
};

}  // namespace kest
