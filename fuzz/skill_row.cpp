// Any text as the cells of table rows. The first line names a class, and the rest is its `Param` and every other cell.
#include "app/classes.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/unit/unit_controller.h"
#include "core/kest_log.h"
#include "engine/engine.h"
#include "net/skill_info.h"
#include "skills/factory/create.h"
#include "tables/fight_tables.h"
#include "word_mutator.h"

namespace {

// Every row is stored under the id "x", which is also the id that the create calls ask for. The
// row comes by value, so its Id can be set before it is shared as const.
template <class Table>
void put(typename Table::DataStruct row) {
  row.Id = "x";
  Table::data.set("x", std::make_shared<const typename Table::DataStruct>(std::move(row)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kest;
  [[maybe_unused]] static const bool registered = (register_all_classes(), true);
  // Made anew for each input, and before the model, so that it outlives the model's components.
  const engine::Engine the_engine;
  KestLog::log_error = {};
  KestLog::err_format = {};

  const std::string input(as_text({data, size}));
  // Without a line break, find gives npos and the minimum turns that into the whole length, so all
  // of the input is the script name.
  const std::size_t line_end = std::min(input.find('\n'), input.size());
  const std::string script = input.substr(0, line_end);
  // Capped so that substr never starts past the end. "Abc\n1,2" gives the script "Abc" and the
  // cell "1,2"; plain "Abc" gives min(4, 3) = 3 and an empty cell.
  const std::string cell = input.substr(std::min(line_end + 1, input.size()));
  put<setting::skill_config>({.SpecialType = cell, .Range = cell, .Addition = cell, .Script = script, .Param = cell});
  put<setting::skill_condition_config>({.Script = script, .Param = cell});
  put<setting::buff>({.Effect = cell, .Tag = cell, .Script = script, .Param = cell});
  // Names the buff row stored just above, so that the reference leads to a row made from the same
  // input.
  put<setting::impact>({.buff = "x", .hiteffect = cell, .hit = cell, .special_type = cell});
  put<setting::projectile>({.Script = script, .Collider = cell, .Tag = cell, .Param = cell});

  engine::Node model;
  auto& clips = model.add<UnitAnimationController>();
  clips.unit = model.add<UnitController>();
  // Bad content is reported, and never throws.
  Create::create_skill({.skillId = "x"}, clips);
  Create::create_skill_condition("x");
  Create::create_impact("x");
  Create::create_buff("x");
  Create::create_projectiledata("x");
  return 0;
}
