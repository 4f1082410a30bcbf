/*
 * Writes a spawn component's fields into its shared record once they have passed the checks, and
 * updates a guide line from the tree's root on each update.
 */
#include "host/tools/editor_aids.h"

#include "base/describe.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/console.h"
#include "engine/node.h"

namespace kest {

void EditorSpawnInfo::describe(Class<EditorSpawnInfo>& c) { KEST_OPERATIONS(c, validate); }

void EditorSpawnInfoMonster::validate() {
  // Runs first, so the flag is cleared even when a check below fails.
  EditorSpawnInfo::validate();
  if (!monster_data) return;
  if (group_index < 0) return engine::Console::error("波数请大于等于0");
  // Instance 12 and wave 3 give 120399.
  const std::string digits = format_text("{0}{1:D2}99", monster_data->inst_id, group_index);
  const auto number = parse_number<int>(digits);
  if (!number) return engine::Console::error("the spawn number " + digits + " is too large");
  // Writing starts only after both checks, so the record never changes halfway.
  monster_data->group_index = group_index;
  monster_data->no = *number;
  monster_data->type = type;
  monster_data->datum_pos = {pos.x, pos.y};
}

void TestScript::on_update() {
  const engine::Node& root = node().root();
  line_start = root.position();
  line_end = root.transform_point(node().local_position);
}

}  // namespace kest
