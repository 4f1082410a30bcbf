// The console commands under "Client/Lod/", which set the picture's quality by hand.
#include "base/format.h"
#include "engine/console.h"
#include "engine/dev_console/developer_console.h"
#include "engine/node.h"
#include "engine/platform/application.h"
#include "engine/render/settings.h"
#include "engine/render/volume.h"
#include "engine/scene.h"
#include "host/console/commands.h"
#include "resources/quality/lod_manager.h"

namespace kest {
namespace {

using Command = engine::ConsoleCommand;
using engine::DeveloperConsole;

constexpr int kShaderLevels = 4;
constexpr int kMostTextureHalvings = 12;

Command::Choices levels(int first, int last) {
  Command::Choices choices;
  for (int level = first; level <= last; ++level) choices.push_back({std::to_string(level), level});
  return choices;
}

Command& add(DeveloperConsole& console, const std::string& name) { return console.add(name, "Client/Lod/" + name); }

void add_effect_switch(Command& command, const char* variable, const char* action, const char* effect) {
  command.variable(variable, true).action(action, [=](Command& c) {
    for (engine::Volume* volume : engine::Volume::all()) volume->set_effect_active(effect, c.get<bool>(variable));
  });
}

void limit_fps(Command& c) {
  engine::Application::target_frame_rate = c.get<int>("limit_fps_");
  const engine::Node* console = engine::Scene::current().find(DeveloperConsole::kNodeName);
  if (engine::Node* counter = console ? console->find(DeveloperConsole::kFpsCounterName) : nullptr) {
    counter->set_active(c.get<bool>("show_fps"));
  }
  engine::Console::log(format_text("limit_fps_ {0}:{1}", c.value("limit_fps_"), c.value("show_fps")));
}

void switch_shader_level(Command& c) {
  for (int level = 1; level <= kShaderLevels; ++level) {
    engine::Shader::set_keyword(format_text("BRDF{0}", level), level == c.get<int>("shader_lod"));
  }
}

}  // namespace

void add_picture_commands(DeveloperConsole& console) {
  add(console, "ResolutionSet")
      .variable("screen_width", 1440)
      .variable("screen_height", 810)
      .action("SetResolution",
              [](Command& c) { LodManager::set_resolution(c.get<int>("screen_width"), c.get<int>("screen_height")); });
  add_effect_switch(add(console, "BloomSet"), "bloomVal", "SetBloom", "Bloom");
  add_effect_switch(add(console, "MotionBlurSet"), "motionblurVal", "SetMotionBlur", "MotionBlur");
  add_effect_switch(add(console, "RadialBlur2Set"), "radiablurVal", "SetRadialBlur2Val", "RadialBlurV2");
  add(console, "TextureLodSet")
      .choice("texture_lod", 0, levels(0, kMostTextureHalvings))
      .action("SwTextureLod",
              [](Command& c) { engine::QualitySettings::current().texture_limit = c.get<int>("texture_lod"); });
  add(console, "LimitFps").variable("limit_fps_", 30).variable("show_fps", true).action("limit_fps", limit_fps);
  add(console, "ShaderLodSet")
      .choice("shader_lod", 1, levels(1, kShaderLevels))
      .action("SwShaderLod", switch_shader_level);
}

}  // namespace kest
