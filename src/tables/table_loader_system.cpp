/*
 * Loads the tables in one coroutine that the constructor starts. It opens the bundle of the
 * configured form, loads its assets, passes each text asset to setting::Table under the name cut
 * from the asset's own, then raises the flag and dispatches the event. A bundle that is missing
 * throws out of the coroutine, and no event follows.
 */
#include "tables/table_loader_system.h"

#include "base/describe.h"
#include "base/pattern.h"
#include "core/events/event_mng.h"
#include "core/global.h"
#include "core/kest_log.h"
#include "core/utils/time_record.h"
#include "engine/console.h"
#include "launch/init_conf.h"
#include "launch/start_up.h"
#include "resources/loading/bundle_object_cache.h"
#include "resources/resource_loader.h"
#include "tables/table.h"

namespace kest {

TableLoaderSystem::TableLoaderSystem() { Global::StartCoroutine(as_start_up(load_all_table())); }

Routine TableLoaderSystem::load_all_table() {
  TimeRecordHandle record("load_all_table");
  is_loaded_ = false;
  const bool is_binary = InitConf::binary_setting();
  const std::string group = is_binary ? BinaryTableGroupName : TableGroupName;
  co_await ResourceLoader::bundleobj_cache().open_required(group, "table");
  co_await ResourceLoader::Instance()->load_asset_batched_bytes(group);

  record.mark("load_asset_batched_bytes");
  const auto holder = ResourceLoader::Instance()->get_asset_bundle(group);
  if (!holder) throw IoError(format_text("the table bundle {0} cannot be loaded", group));
  auto request = require(holder->bundle()).load_all_async();
  co_await request.done();

  record.mark("LoadAllAssetsAsync");
  for (const auto& asset : request.result) {
    const auto* table = dynamic_cast<const engine::TextAsset*>(asset.get());
    if (!table) continue;
    LoadTable(table->name, table->text, is_binary);
    engine::Console::log(format_text("asset.name ========== {0}", table->name));
    record.mark(table->name);
  }
  // Given up only now, since the assets read in the loop come out of this bundle.
  holder->decrease_ref();
  record.finish();
  // Set before the event, so that a handler which asks finds the tables loaded.
  is_loaded_ = true;
  engine::guarded([] { EventMng::dispatch<OnTableLoaded>(); });
}

void TableLoaderSystem::LoadTable(std::string_view path, std::string_view data, bool is_binary) {
  const std::string name = get_typename_by_path(path);
  try {
    if (is_binary) {
      setting::Table::LoadTableFromBinary(name, as_bytes(data));
    } else {
      setting::Table::LoadTableFromJson(name, data);
    }
  } catch (const std::exception& error) {
    // Logged and not passed on, so the loop in load_all_table goes on to the next table.
    KestLog::log_error(
        format_text("[TableLoaderSystem](LoadTable) LoadTable Error, path = {0}\n(log_exception)Message = "
                    "{1},\nStackTrace = {2}!\n",
                    path, error.what(), engine::Console::call_stack()));
  }
}

std::string TableLoaderSystem::get_typename_by_path(std::string_view path) {
  // The first group is greedy, so only the last number before "_gen" is cut off: "style_2_3_gen"
  // gives "style_2".
  static const Pattern regex(R"((\w+)_(\d+)_gen)");
  if (const auto match = regex.find(path)) return match->group(1);
  KestLog::err_format("[TableLoaderSystem]get_typename_by_path match fail, path: {0}", path);
  return {};
}

void TableLoaderSystem::describe(Class<TableLoaderSystem>& c) {
  KEST_MEMBERS(c, TableGroupName, BinaryTableGroupName);
  KEST_OPERATIONS(c, get_typename_by_path);
  c.property("is_loaded_", [] { return is_loaded_; });
}

}  // namespace kest
