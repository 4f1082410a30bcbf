/*
 * Sets up the Lua environment and feeds it modules. Init creates it, seeds its random numbers and
 * registers the loaders; LoadLua then opens the script bundle, runs the main script and binds a
 * LuaBehaviour to it. Packaged modules can be found only once LoadLua has stored the bundle, so
 * Init must come first and scripts last.
 */
#include "host/lua/lua_env_manager.h"

#include <filesystem>

#include "base/describe.h"
#include "base/files.h"
#include "base/scramble.h"
#include "base/text.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "host/lua/lua_behaviour.h"
#include "launch/init_conf.h"
#include "launch/init_game.h"
#include "launch/path_utils.h"
#include "resources/loading/bundle_object_cache.h"
#include "resources/resource_loader.h"

namespace kest {
namespace {

// Accepts both spellings: "main" and "main.lua" both give "main.lua".
std::string file_name_of(std::string_view module_name) {
  return std::string(module_name) + (module_name.ends_with(".lua") ? "" : ".lua");
}

// Finds a module as a plain file in the external store. An unsafe path or a missing file gives no
// module and no error.
std::optional<lua::Module> load_loose(std::string_view module_name) {
  const std::string relative_path = "Lua/" + file_name_of(module_name);
  if (!is_safe_relative_path(relative_path)) return std::nullopt;
  const std::string path = PathUtils::get_res_path(relative_path, PathUtils::StoreLocation::External);
  if (std::error_code unreadable; !std::filesystem::is_regular_file(path, unreadable)) return std::nullopt;
  return lua::Module{relative_path, read_file(path)};
}

// The scripts hold engine objects, and perhaps the manager itself, so they must end with the engine.
class ScriptShutdown final : public engine::Service {
 public:
  // Closes explicitly, because the manager shares ownership and the environment would otherwise
  // live on until that share is dropped too.
  ~ScriptShutdown() override {
    if (environment) environment->close();
  }

  std::shared_ptr<lua::Environment> environment;
};

}  // namespace

void LuaEnvManager::Init() {
  // A second Init keeps the running environment and adds no loaders twice.
  if (luaenv_) return;
  luaenv_ = std::make_shared<lua::Environment>();
  engine::service<ScriptShutdown>().environment = luaenv_;
  // One seed gives one fight, also where a script rolls the dice.
  luaenv_->globals().call("math.randomseed", engine::Random::range(0, std::numeric_limits<std::int32_t>::max()));
  if (InitConf::isinner()) luaenv_->add_loader(&load_loose);
  luaenv_->add_loader(
      [self = Handle<LuaEnvManager>(this)](std::string_view name) { return self->load_packaged(name); });
}

void LuaEnvManager::Update() {
  const double now = engine::Time::precise_real_now();
  // With a TICK_TIME of 1 and the last tick at 10.0, nothing happens at 11.0 but 11.1 ticks. The
  // next wait counts from 11.1, so a long pause causes one tick, not several.
  if (!luaenv_ || !(now - last_tick_time_ > TICK_TIME)) return;
  last_tick_time_ = now;
  luaenv_->tick();
}

Routine LuaEnvManager::LoadLua() {
  co_await ResourceLoader::bundleobj_cache().open_required(LuaBundlePath, "script");
  co_await ResourceLoader::Instance()->load_asset_batched_bytes(LuaBundlePath);
  const auto scripts = ResourceLoader::Instance()->get_asset_bundle(LuaBundlePath);
  if (!scripts || !scripts->is_loaded()) {
    throw IoError(std::string("the script bundle ") + LuaBundlePath + " is missing or damaged");
  }
  // Must be set before the main script runs, since `require` reaches load_packaged, which reads
  // it.
  root_bundle = scripts->bundle();
  ResourceLoader::Instance()->collect_script_garbage = Action(luaenv_.get(), &lua::Environment::collect_garbage);
  require(luaenv_).run(R"(require "main.lua")");
  // The functions are looked up just once, so this waits until the main script has run.
  InitGame::g_init_game->node().add<LuaBehaviour>().BindLuaScript("luascript");
}

std::optional<lua::Module> LuaEnvManager::load_packaged(std::string_view module_name) const {
  // Only the file name is lowered: "UI/Main" becomes "Assets/lua/ui/main.lua.bytes".
  const std::string path = "Assets/lua/" + to_lower(file_name_of(module_name)) + ".bytes";
  const auto script = root_bundle ? root_bundle->load<engine::TextAsset>(path) : nullptr;
  if (!script) return std::nullopt;
  return lua::Module{path, InitConf::is_luac_bytes() ? scramble_script(script->text) : script->text};
}

lua::Environment* LuaEnvManager::luaenv() { return Instance() ? Instance()->luaenv_.get() : nullptr; }

lua::Table LuaEnvManager::Global() { return require(luaenv()).globals(); }

// Applies the same transformation that load_packaged uses on scrambled scripts.
Bytes LuaEnvManager::Decrypt(const Bytes& scrambled) { return to_bytes(scramble_script(as_text(scrambled))); }

void LuaEnvManager::describe(Class<LuaEnvManager>& c) {
  KEST_GETTERS(c, luaenv, Global);
  KEST_MEMBERS(c, TICK_TIME);
  KEST_OPERATIONS(c, Init, LoadLua, Release, Update, Decrypt);
}

}  // namespace kest
