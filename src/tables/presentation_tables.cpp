/*
 * Finds an effect's id by its name through a dictionary built once, so the table must be loaded
 * before the first lookup.
 */
#include "tables/presentation_tables.h"

#include "base/format.h"
#include "engine/console.h"

namespace kest::setting {

std::int32_t sfx_info::get_id(std::string_view name) {
  static const auto sfx_name_dic = [] {
    OrderedMap<std::string, std::int32_t> ids;
    for (const auto& [key, row] : data) ids.set(row->name, row->Id);
    return ids;
  }();
  if (const std::int32_t* id = sfx_name_dic.get(name)) return *id;
  engine::Console::error(format_text("数据表没有该 [{0}] 名字的特效", name));
  return 0;
}

}  // namespace kest::setting
