// The core system that grades the device into a quality level, keeps the grade in the preferences, and applies what
// follows from it: the frame rate, the resolution, and in a battle field the particle cap and post-processing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/ordered_map.h"
#include "core/systems/core_system.h"
#include "engine/routine.h"
#include "resources/quality/gpu_evaluate_data.h"

namespace kest {

// From the best to the worst. The values are stored in preferences.
KEST_ENUM(eClientLOD, std::int32_t, L1_EX = 1, L1, L2, L3);

struct ResolutionData {
  bool toggle_ = false;  // the entry that was chosen last
  std::string name_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  KEST_FIELDS(toggle_, name_, width_, height_);

  std::string to_string() const { return name_; }
};

class LodManager final : public TCoreSystem<LodManager>, public IInitializable {
 public:
  eClientLOD lod = eClientLOD::L1;          // in force; a change reaches the resolution with the next scene
  eClientLOD default_lod = eClientLOD::L1;  // recommended
  bool is_first = true;                     // no level was stored before this run
  bool discard_lod = false;                 // the graphics device could not be graded
  Vector2 screenSize{1, 1};                 // at start-up
  Vector2 screenSizeScale{1, 1};            // of the interface canvas
  KEST_FIELDS(lod, default_lod, is_first, discard_lod, screenSize, screenSizeScale);

  // The level found at start-up.
  eClientLOD current_lod() const { return current_lod_; }
  // In lower case.
  static std::string graphicsDeviceName();

  // The stored level if there is one, else the device's; then applies it.
  void judge_client_lod();
  void judge_by_memory();
  void judge_by_cpu();
  void judge_by_gpu();
  void save_lod(eClientLOD level);

  void apply_lod_setting();
  void change_resolution_by_lod();
  void before_change_scene() { change_resolution_by_lod(); }
  void after_change_scene() const;

  static std::vector<ResolutionData>& resolutions();
  static std::vector<std::string> resolution_names();
  // Takes only the count of pixels: the screen keeps its shape.
  static void set_resolution(std::int32_t width, std::int32_t height);
  static void set_resolution(std::int32_t idx);
  static void set_resolution(std::string_view name);
  static Routine delay_print_screen();

  void Init() override;
  void Release() override {}

  static void describe(Class<LodManager>& c);

 private:
  void judge_device();
  std::int32_t gpu_level(const std::string& gpu_name) const;

  eClientLOD current_lod_ = eClientLOD::L1;
  OrderedMap<std::string, GpuEvaluateData> gpu_evaluates_;  // by family name, in lower case
};

}  // namespace kest
