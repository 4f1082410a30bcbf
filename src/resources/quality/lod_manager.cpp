/*
 * Chooses a quality level at start-up and turns it into screen and battle settings. A valid stored
 * level is taken as it is; otherwise a list of known models decides, or else memory, processor and
 * graphics device in turn. The resolution is set again before each scene change, because the worst
 * level uses a smaller one in battle. Every change of resolution also starts a routine that
 * announces it a second later.
 */
#include "resources/quality/lod_manager.h"

#include <algorithm>

#include "base/describe.h"
#include "base/text.h"
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/events/events.h"
#include "core/global.h"
#include "core/instances/scene_prefab.h"
#include "core/kest_log.h"
#include "core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/scene.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

using engine::Device;
using engine::Preferences;
using engine::Screen;

// Holds the level in force, while the next key holds the recommended one. save_lod writes both
// together, so a later start can restore the recommendation without judging the device.
constexpr std::string_view CUSTOM_LOD_LABEL = "CUSTOM_LOD";
constexpr std::string_view DEFAULT_CUSTOM_LOD = "DEFAULT_CUSTOM_LOD";

struct KnownDevice {
  std::string_view model;
  eClientLOD level;
};

// Models are compared whole and in exact case. A hit skips the judging by memory, processor and
// graphics device.
constexpr auto TerminInfoList = std::to_array<KnownDevice>({
    {"Xiaomi MI 6 Test", eClientLOD::L1_EX},
    {"OPPO R9s Plus", eClientLOD::L3},
    {"SM-C9000", eClientLOD::L3},
    {"OPPO R9 Plusm A", eClientLOD::L3},
    {"vivo X7", eClientLOD::L3},
    {"HUAWEI EML-AL00", eClientLOD::L3},
});

struct Size {
  std::int32_t width, height;
};

// Only the product of width and height counts, as set_resolution fits it to the shape of the
// screen.
struct LevelSettings {
  Size outside_battle, in_battle;
  int particle_cap;
};

// From the best level to the worst.
constexpr auto kLevelSettings = std::to_array<LevelSettings>({
    {{1080, 2340}, {1080, 2340}, 100},
    {{1080, 1920}, {1080, 1920}, 10},
    {{720, 1280}, {720, 1280}, 5},
    {{720, 1280}, {480, 854}, 2},
});

// The position in this list is the index that set_resolution takes, so reordering it changes what
// callers get.
constexpr auto kResolutions =
    std::to_array<Size>({{1080, 2340}, {900, 1600}, {720, 1280}, {640, 1138}, {480, 854}, {360, 640}});

std::int32_t number_of(eClientLOD level) { return static_cast<std::int32_t>(level); }

// Serves stored levels and graphics grades alike, as both run from 1, the best, to 4. A 0, meaning
// nothing stored or no grade, gives nullopt like any other number out of range.
std::optional<eClientLOD> level_of(std::int32_t number) {
  if (number < number_of(eClientLOD::L1_EX) || number > number_of(eClientLOD::L3)) return std::nullopt;
  return static_cast<eClientLOD>(number);
}

}  // namespace

std::string LodManager::graphicsDeviceName() { return to_lower(Device::current().gpu_name); }

void LodManager::Init() {
  // Read before the judging below, which ends by changing the resolution.
  screenSize = {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  for (const auto& [id, row] : setting::GpuEvaluate::data)
    gpu_evaluates_.set(to_lower(row->Name), GpuEvaluateData(row));
  // Needs the gradings filled in above: without them no graphics device would get a grade.
  judge_client_lod();
}

void LodManager::judge_client_lod() {
  const std::int32_t stored = Preferences::get_int(CUSTOM_LOD_LABEL);
  // A stored number outside 1 to 4 is not a first run. The device is then judged again, but the
  // result is not saved.
  is_first = stored == 0;
  if (const auto level = level_of(stored)) {
    lod = *level;
    default_lod = level_of(Preferences::get_int(DEFAULT_CUSTOM_LOD)).value_or(eClientLOD::L3);
  } else {
    judge_device();
    // Must be set before save_lod, which writes the recommended level along with the chosen one.
    default_lod = lod;
    if (is_first) save_lod(lod);
  }
  // Kept apart from lod, which save_lod may change later in the run.
  current_lod_ = lod;
  apply_lod_setting();
}

void LodManager::judge_device() {
  const std::string& model = Device::current().model;
  KestLog::log_format("SystemInfo.deviceModel ====================== {0}", model);
  const auto known = std::ranges::find(TerminInfoList, model, &KnownDevice::model);
  if (known != TerminInfoList.end()) {
    lod = known->level;
    return;
  }
  // The order matters, as later steps overwrite earlier ones. An Intel processor sets L2 even
  // where little memory had set L3, and the graphics device comes last.
  judge_by_memory();
  judge_by_cpu();
  judge_by_gpu();
}

void LodManager::judge_by_memory() {
  constexpr int kEnoughMegabytes = 3072;
  const int memory = Device::current().memory_mb;
  KestLog::log_format("[LodManager](judge_by_memory) system memory size: {0}", memory);
  if (memory < kEnoughMegabytes) lod = eClientLOD::L3;
}

void LodManager::judge_by_cpu() {
  const Device& device = Device::current();
  KestLog::log_format("[LodManager](judge_by_cpu) frep: {0}, count: {1}, type: {2}", device.processor_mhz,
                      device.processor_count, device.processor_type);
  if (contains(device.processor_type, "Intel")) lod = eClientLOD::L2;
}

// The graphics device overrules memory and processor, except that a Mali never improves on them.
void LodManager::judge_by_gpu() {
  const Device& device = Device::current();
  const std::string name = graphicsDeviceName();
  KestLog::log_format("[LodManager]judge_by_gpu graphicsDeviceName {0}", name);
  KestLog::log_format("[LodManager]judge_by_gpu graphicsDeviceName xxx {0} {1} {2} {3} {4}", device.gpu_id,
                      device.gpu_type, device.gpu_vendor, device.gpu_vendor_id, device.gpu_version);
  const std::int32_t grade = gpu_level(name);
  if (!level_of(grade)) {
    KestLog::log_format("[LodManager](judge_client_lod) gpu level error: {0}, {1}", grade, name);
    discard_lod = true;
  }
  // A device without a grade is treated as the worst level.
  const eClientLOD level = level_of(grade).value_or(eClientLOD::L3);
  // A larger number is a worse level, so max keeps the worse of the two. With lod at L3 (4), a
  // Mali graded 2 leaves it at L3, while another make with that grade would raise it to L1.
  lod = contains(name, "mali") ? std::max(lod, level) : level;
  KestLog::log_format("[LodManager](judge_client_lod) lod: {0}", number_of(level));
}

std::int32_t LodManager::gpu_level(const std::string& gpu_name) const {
  // The first family found in the name decides. If it gives no grade, no further family is asked.
  for (const auto& [family, grading] : gpu_evaluates_) {
    if (contains(gpu_name, family)) return grading.evaluate(gpu_name);
  }
  return GpuEvaluateData::GPU_DISCARD;
}

void LodManager::save_lod(eClientLOD level) {
  lod = level;
  Preferences::set_int(DEFAULT_CUSTOM_LOD, number_of(default_lod));
  Preferences::set_int(CUSTOM_LOD_LABEL, number_of(level));
  Preferences::save();
}

void LodManager::apply_lod_setting() {
  KestLog::log_format("apply_lod_setting lod === {0}", lod);
  Screen::vsync_count = 0;
  engine::Application::target_frame_rate = Const::G_FPS;
  change_resolution_by_lod();
}

void LodManager::change_resolution_by_lod() {
  // Levels start at 1 and the table at 0, so L1_EX reads the first entry and L3 the last.
  const LevelSettings& settings = checked_at(kLevelSettings, number_of(lod) - 1);
  const bool in_battle = SceneManager::in_battle_field();
  // Outside battle the cap is left as the last battle set it.
  if (in_battle) Const::LIMIT_MAXPARTICE_COUNT = settings.particle_cap;
  const Size size = in_battle ? settings.in_battle : settings.outside_battle;
  set_resolution(size.width, size.height);
}

void LodManager::after_change_scene() const {
  // Switches the volume off in the scene just loaded, so it has to run again after each change. A
  // scene without that node is left as it is.
  if (lod != eClientLOD::L3 || !SceneManager::in_battle_field()) return;
  const auto scene = SceneManager::Instance()->scene_prefab();
  if (engine::Node* volume = scene ? scene->node().find("SceneRoot/Global Volume") : nullptr) volume->set_active(false);
}

std::vector<ResolutionData>& LodManager::resolutions() {
  // Filled on the first call and then shared by all callers, so the toggle marks last from one
  // choice to the next.
  static std::vector<ResolutionData> list;
  if (!list.empty()) return list;
  for (const auto [width, height] : kResolutions) {
    list.push_back({false, format_text("{0}X{1}", width, height), width, height});
  }
  return list;
}

std::vector<std::string> LodManager::resolution_names() {
  std::vector<std::string> names;
  for (const ResolutionData& entry : resolutions()) names.push_back(entry.name_);
  return names;
}

void LodManager::set_resolution(std::int32_t width, std::int32_t height) {
  if (width <= 0 || height <= 0) throw ArgumentError(format_text("{0}X{1} is no resolution", width, height));
  const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  // With aspect a = width / height and p pixels, the height is sqrt(p / a) and the width a times
  // that. On a 2340 by 1080 screen, 720 by 1280 asks for 921600 pixels: a is about 2.167, so the
  // result is 1413 by 652. Swapping the two arguments changes nothing.
  const float side = std::sqrt(static_cast<float>(width) * static_cast<float>(height) / aspect);
  Screen::set_resolution(round_to_int(aspect * side), round_to_int(side), true);
  Global::StartCoroutine(delay_print_screen());
}

void LodManager::set_resolution(std::int32_t idx) {
  // A menu or a console command may ask for an entry that is not there: like an unknown name, it changes nothing.
  if (idx < 0 || static_cast<std::size_t>(idx) >= resolutions().size()) {
    return KestLog::err_format("[LodManager](set_resolution) no resolution at index {0}", idx);
  }
  const ResolutionData& chosen = resolutions()[static_cast<std::size_t>(idx)];
  // Compares addresses, not values, so exactly one entry ends up marked. This needs resolutions()
  // to return the same list each time.
  for (ResolutionData& entry : resolutions()) entry.toggle_ = &entry == &chosen;
  set_resolution(chosen.width_, chosen.height_);
}

void LodManager::set_resolution(std::string_view name) {
  // The name must match in full, with a capital X, as in "720X1280". An unknown one is ignored.
  const auto found = std::ranges::find(resolutions(), name, &ResolutionData::name_);
  if (found != resolutions().end()) set_resolution(static_cast<std::int32_t>(found - resolutions().begin()));
}

Routine LodManager::delay_print_screen() {
  co_await seconds(1);
  EventMng::dispatch<OnResolutionChange>();
  const engine::Node* canvas = engine::Scene::current().find("GlobalModule/UGUIRoot/Canvas");
  // The routine is static, so the system is looked up after the wait and may be gone by then.
  if (canvas && Instance()) Instance()->screenSizeScale = {canvas->local_scale.x, canvas->local_scale.y};
  KestLog::log_format("delay_print_screen w: {0}, h: {1}, {2}, {3}", Screen::width(), Screen::height(), Screen::dpi,
                      format_text("{0} x {1}", Screen::width(), Screen::height()));
}

void LodManager::describe(Class<LodManager>& c) {
  KEST_GETTERS(c, current_lod, graphicsDeviceName, resolution_names);
  c.property("resolutions_", &LodManager::resolutions);
  KEST_OPERATIONS(c, judge_client_lod, judge_by_memory, judge_by_cpu, judge_by_gpu, save_lod, apply_lod_setting,
                  change_resolution_by_lod, before_change_scene, after_change_scene, delay_print_screen);
  c.operation("set_resolution", overload<std::int32_t, std::int32_t>(&set_resolution));
  c.operation("set_resolution", overload<std::int32_t>(&set_resolution));
  c.operation("set_resolution", overload<std::string_view>(&set_resolution));
}

}  // namespace kest
