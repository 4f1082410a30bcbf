// The core system that loads every table once, at start-up, from the packaged group of the configured form. Creating
// it starts the load. A table that cannot be read costs one error line; a group that cannot be opened ends start-up.
#pragma once

#include <string>
#include <string_view>

#include "core/systems/core_system.h"
#include "engine/routine.h"

namespace kest {

class TableLoaderSystem final : public TCoreSystem<TableLoaderSystem> {
 public:
  static constexpr const char* TableGroupName = "BatchedBytesGroup_Table";
  static constexpr const char* BinaryTableGroupName = "BatchedBytesGroup_Table_Binary";

  // True from just before `OnTableLoaded`.
  static inline bool is_loaded_ = false;

  TableLoaderSystem();

  // "skill_config" for "skill_config_3_gen"; an error line and the empty text for a name of another form.
  static std::string get_typename_by_path(std::string_view path);

  static void describe(Class<TableLoaderSystem>& c);

 private:
  static Routine load_all_table();
  static void LoadTable(std::string_view path, std::string_view data, bool is_binary);
};

}  // namespace kest
