/*
 * Turns a fixed array of material names and render queues into a map by name, giving each entry a
 * sorting order from its position.
 */
#include "tables/mat_render_info.h"

namespace kest::setting {
namespace {

// The 34 entries run from -32766 to -32733, within the signed 16-bit range.
constexpr std::int32_t kFirstIndex = -32766;

// In drawing order.
constexpr std::pair<const char*, std::int32_t> kRenderQueues[] = {
    {"glow_xulie_001_0", 3000},    {"Glow_100_01_0", 3000},         {"path_baozhu_0", 3000},
    {"Glow_wu_01_06_0", 3000},     {"wu_lizi__55_02_0", 3000},      {"path_wu_007_0", 3000},
    {"path_zj_03_3_02_0", 3000},   {"wuti_20310_0", 3000},          {"wu_path__227_003_0", 3000},
    {"path_zidan_02_02_0", 3000},  {"noise_wenli_wu_03_0", 3001},   {"glow_shouji_001_0", 3200},
    {"Glow_100_03_1", 8000},       {"glow_xulie_001_02_1", 8000},   {"wuti_wu_002_1", 8000},
    {"path_xulie_01_1", 8000},     {"path_zj_03_3_1", 8000},        {"Noise_wu_02_03_1", 8000},
    {"wu_path__227_003_1", 8000},  {"glow_shouji_001_1", 8200},     {"wu_shandian__35_2", 13000},
    {"Glow_100_01_2", 13000},      {"path_xulie_01_02_2", 13000},   {"wu_shandian__36_5", 28000},
    {"wu_path__132_02_5", 28200},  {"wu_shandian__36_02_6", 33000}, {"wu_path__132_10", 53000},
    {"Glow_100_03_10", 53000},     {"wu_path__132_02_10", 53200},   {"wu_glow__61_04_15", 78000},
    {"Glow_wu_01_15", 78000},      {"wu_glow__61_15", 78000},       {"wu_lizi__55_30", 153000},
    {"wu_lizi__28_02_30", 153000},
};

}  // namespace

const OrderedMap<std::string, MatRenderQueueItem>& mat_render_info::data() {
  // Built once, on the first call, so the returned reference stays valid for the run.
  static const auto items = [] {
    OrderedMap<std::string, MatRenderQueueItem> made;
    std::int32_t index = kFirstIndex;
    // The position decides the index: the first entry gets -32766, the second -32765. Inserting an
    // entry moves all later ones up by one, so the array's order must stay the drawing order.
    for (const auto& [key, render_queue] : kRenderQueues) made.set(key, {key, render_queue, index++});
    return made;
  }();
  return items;
}

}  // namespace kest::setting
