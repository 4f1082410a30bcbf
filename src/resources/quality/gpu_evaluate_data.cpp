/*
 * Turns the name of a graphics device into a grade from 1, the best, to 4, with 0 for no grade.
 * The constructor picks a built-in rule by the family name of the table row. A grading then
 * searches the row's four lists from best to worst and asks the rule only if none of them matches.
 * The rules read a series and a model number out of the name with lower-case patterns.
 */
#include "resources/quality/gpu_evaluate_data.h"

#include <algorithm>

#include "base/describe.h"
#include "base/pattern.h"
#include "base/text.h"
#include "core/kest_log.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

constexpr std::int32_t kNone = GpuEvaluateData::GPU_DISCARD;
constexpr std::int32_t kHighest = GpuEvaluateData::GPU_HIGHEST_LEVEL;
constexpr std::int32_t kHigh = GpuEvaluateData::GPU_HIGH_LEVEL;
constexpr std::int32_t kMid = GpuEvaluateData::GPU_MID_LEVEL;
constexpr std::int32_t kLow = GpuEvaluateData::GPU_LOW_LEVEL;

// Gives nullopt when the pattern did not match, so each rule decides for itself what a name
// without a number means.
std::optional<int> model_number(const std::optional<Pattern::Match>& match) {
  return match ? parse_number<int>(match->group("num")) : std::nullopt;
}

std::int32_t adreno_evaluate(std::int32_t /*id*/, std::string_view gpu_name) {
  struct Band {
    int from;
    std::int32_t level;
  };
  // The first band whose start is not above the number wins, so the starts must stay in falling
  // order. The levels do not fall with them: 618 lands in the band from 615 and is high, 605 is
  // mid, and 545 is high again. Numbers from 501 to 504, and those below 309, get no grade.
  constexpr auto kBands = std::to_array<Band>({{640, kHighest},
                                               {615, kHigh},
                                               {600, kMid},
                                               {540, kHigh},
                                               {510, kMid},
                                               {505, kLow},
                                               {501, kNone},
                                               {430, kMid},
                                               {400, kLow},
                                               {330, kMid},
                                               {309, kLow}});
  // Takes the first run of digits. A name without one counts as 0, which lies below every band.
  const int number = model_number(Pattern(R"((?<num>\d+))").find(gpu_name)).value_or(0);
  const auto band = std::ranges::find_if(kBands, [number](Band candidate) { return number >= candidate.from; });
  return band == kBands.end() ? kNone : band->level;
}

std::int32_t mali_evaluate(std::int32_t /*id*/, std::string_view gpu_name) {
  // For "mali-g76 mc4" the series is "g", the number 76 and the extra "mc4". In "mali-400" the
  // series is empty, which ends without a grade below.
  const auto match = Pattern(R"(mali-(?<series>\D?)(?<num>\d+)\s*(?<extra>\D*\d*))").find(gpu_name);
  const auto number = model_number(match);
  if (!number) {
    KestLog::err_format("[LodManager](GpuEvaluateData.mali_evaluate) can not match gpu num! gpu_name: {0}", gpu_name);
    return kNone;
  }
  const std::string& series = match->group("series");
  KestLog::log_format("[LodManager](mali_evaluate) gpu_name {0}, {1}, {2}, {3}", gpu_name, series, *number,
                      match->group("extra"));
  if (series == "t") return kLow;
  if (series != "g") return kNone;
  return *number < 70 ? kLow : *number < 77 ? kMid : kHigh;
}

std::int32_t powervr_evaluate(std::int32_t /*id*/, std::string_view gpu_name) {
  // The greedy ".*" makes the last possible "g" start the series, so the one in "rogue" is passed
  // over in "powervr rogue ge8320". "powervr sgx 544" gives "gx" and 544, hence low.
  const auto match = Pattern(R"(powervr.*(?<series>g\D?)\s?(?<num>\d*))").find(gpu_name);
  const auto number = model_number(match);
  if (!number) return kNone;
  const std::string& series = match->group("series");
  if (series == "gx") return *number < 6450 ? kLow : kMid;
  // A plain 7600 is mid; with "plus" in the name it is high.
  if (series == "gt") return (*number == 7600 && contains(gpu_name, "plus")) || *number > 7799 ? kHigh : kMid;
  if (series == "ge") return kMid;
  return series == "gm" ? kHigh : kLow;
}

std::int32_t mumu_evaluate(std::int32_t /*id*/, std::string_view /*gpu_name*/) { return kMid; }

// For the families that only their row's lists can grade.
std::int32_t no_grade(std::int32_t /*id*/, std::string_view /*gpu_name*/) { return kNone; }

struct Evaluator {
  std::string_view name;
  std::int32_t (*function)(std::int32_t, std::string_view);
};

constexpr auto kEvaluators = std::to_array<Evaluator>({
    {"adreno_evaluate", adreno_evaluate},
    {"mali_evaluate", mali_evaluate},
    {"powervr_evaluate", powervr_evaluate},
    {"tegra_evaluate", no_grade},
    {"atom_evaluate", no_grade},
    {"videocore_evaluate", no_grade},
    {"vivante_evaluate", no_grade},
    {"mumu_evaluate", mumu_evaluate},
});

}  // namespace

GpuEvaluateData::GpuEvaluateData(std::shared_ptr<const setting::GpuEvaluateRow> cfg) : cfg_(std::move(cfg)) {
  // A row named "Mali" finds "mali_evaluate". A family without an entry keeps a null rule, and
  // only its lists can grade it. The row is read through cfg_ because the parameter has been moved
  // from.
  const auto built_in = std::ranges::find(kEvaluators, to_lower(require(cfg_).Name) + "_evaluate", &Evaluator::name);
  if (built_in != kEvaluators.end()) func_ = built_in->function;
}

std::int32_t GpuEvaluateData::evaluate(std::string_view gpu_name) const {
  if (include_in_level(gpu_name, cfg_->Level0)) return kHighest;
  if (include_in_level(gpu_name, cfg_->Level1)) return kHigh;
  if (include_in_level(gpu_name, cfg_->Level2)) return kMid;
  if (include_in_level(gpu_name, cfg_->Level3)) return kLow;
  return func_ ? func_(cfg_->id, to_lower(trim(gpu_name))) : kNone;
}

bool GpuEvaluateData::include_in_level(std::string_view gpu_name, const std::vector<std::string>& levels) {
  // An entry matches anywhere in the name, so "Mali-G7" also catches "mali-g76". Only the entry is
  // lowered here, not the name.
  return std::ranges::any_of(levels, [&](const std::string& entry) { return contains(gpu_name, to_lower(entry)); });
}

void GpuEvaluateData::describe(Class<GpuEvaluateData>& c) {
  c.constructor<std::shared_ptr<const setting::GpuEvaluateRow>>();
  KEST_MEMBERS(c, GPU_DISCARD, GPU_HIGHEST_LEVEL, GPU_HIGH_LEVEL, GPU_MID_LEVEL, GPU_LOW_LEVEL);
  KEST_OPERATIONS(c, evaluate, include_in_level);
  for (const Evaluator& evaluator : kEvaluators) c.operation(evaluator.name, evaluator.function);
}

}  // namespace kest
