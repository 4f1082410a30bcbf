// One Lua interpreter, in which every class of the type registry is reachable under the global `Kest`.
// docs/lua.md shows the scripts' side. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/object.h"
#include "lua/table.h"

namespace kest::lua {

class State;

struct Module {
  std::string chunk_name;  // as error texts show it
  std::string code;
};

class Environment : public Object {
 public:
  using Loader = std::function<std::optional<Module>(std::string_view module_name)>;

  Environment();
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  ~Environment() override;
  // Drops everything the scripts hold, which may include this object's owner. Any later use is a StateError.
  void close();

  // `require` asks the loaders in the order added, and looks nowhere else.
  void add_loader(Loader loader);
  // Gives the chunk's results. A syntax error is a ScriptError too.
  ValueList run(std::string_view code, std::string_view chunk_name = "chunk");

  Table globals();
  Table new_table();

  // Housekeeping: lets go of destroyed native objects, and takes one step of garbage collection.
  void tick();
  void collect_garbage();
  int memory_kilobytes() const;

  static void describe(Class<Environment>& c);

 private:
  std::shared_ptr<State> state_;
  std::deque<Loader> loaders_;  // a loader may add another
};

}  // namespace kest::lua
