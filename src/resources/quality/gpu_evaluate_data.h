// Grades the graphics devices of one family: by the lists in the family's table row, else by a built-in rule.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/object.h"

namespace kest {

namespace setting {
struct GpuEvaluateRow;
}

class GpuEvaluateData {
 public:
  static constexpr std::int32_t GPU_DISCARD = 0;  // no grade
  static constexpr std::int32_t GPU_HIGHEST_LEVEL = 1;
  static constexpr std::int32_t GPU_HIGH_LEVEL = 2;
  static constexpr std::int32_t GPU_MID_LEVEL = 3;
  static constexpr std::int32_t GPU_LOW_LEVEL = 4;

  explicit GpuEvaluateData(std::shared_ptr<const setting::GpuEvaluateRow> cfg);

  // `gpu_name` is in lower case.
  std::int32_t evaluate(std::string_view gpu_name) const;
  static bool include_in_level(std::string_view gpu_name, const std::vector<std::string>& levels);

  static void describe(Class<GpuEvaluateData>& c);

 private:
  using GpuEvaluateFunc = std::int32_t (*)(std::int32_t id, std::string_view gpu_name);

  std::shared_ptr<const setting::GpuEvaluateRow> cfg_;
  GpuEvaluateFunc func_ = nullptr;
};

}  // namespace kest
