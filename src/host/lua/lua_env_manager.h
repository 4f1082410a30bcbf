// The core system that owns the one Lua environment: it tells `require` where modules lie, runs "main.lua" during
// start-up, and gives the environment its housekeeping tick.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "core/systems/core_system.h"
#include "engine/routine.h"
#include "lua/environment.h"

namespace kest {

namespace engine {
class AssetBundle;
}

class LuaEnvManager : public TCoreSystem<LuaEnvManager>, public IInitializable, public IUpdateable {
 public:
  static constexpr const char* LuaBundlePath = "Batched_Lua";
  static inline float TICK_TIME = 1;  // real seconds between housekeeping ticks

  void Init() override;
  // The environment stays: scripts still run while the scene is torn down.
  void Release() override {}
  void Update() override;
  // Ends with an error if the script bundle is missing or "main.lua" fails.
  Routine LoadLua();

  // Null before `Init`.
  static lua::Environment* luaenv();
  // A NullError before `Init`. For example: Global().call("SkillSystem.CalculateResult", attacker, target, ...).
  static lua::Table Global();
  static Bytes Decrypt(const Bytes& scrambled);

  static void describe(Class<LuaEnvManager>& c);

 private:
  std::optional<lua::Module> load_packaged(std::string_view module_name) const;

  std::shared_ptr<lua::Environment> luaenv_;
  Handle<engine::AssetBundle> root_bundle;
  double last_tick_time_ = 0;
};

}  // namespace kest
