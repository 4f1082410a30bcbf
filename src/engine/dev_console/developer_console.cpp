/*
 * Keeps the commands in one list, finds them by path and offers them to scripts. Commands are
 * added first; load then sorts them and restores their values. The script operations look up the
 * running console and the command on each call, so they hold no reference to either.
 */
#include "engine/dev_console/developer_console.h"

#include <algorithm>
#include <tuple>

#include "base/describe.h"
#include "base/errors.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace kest::engine {
namespace {

// The sort key is top folder, order, whole path: Client/B of order -1 comes before Client/A of
// order 0, and both before Server/A of order -5. A path without a slash is its own folder, since
// substr up to npos takes all of it. The views point into the command's own path, which stays put
// while the sort moves the pointers.
auto place_in_list(const std::unique_ptr<ConsoleCommand>& command) {
  const std::string_view path = command->path();
  return std::tuple(path.substr(0, path.find('/')), command->order, path);
}

template <class Items, class Name>
std::vector<std::string> names_of(const Items& items, Name name) {
  std::vector<std::string> names(items.size());
  std::ranges::transform(items, names.begin(), name);
  return names;
}

ConsoleCommand& command_at(std::string_view path) { return DeveloperConsole::current().at(path); }

}  // namespace

bool DeveloperConsole::is_shown() { return Scene::current().find(kNodeName) != nullptr; }

bool DeveloperConsole::shows_fps() {
  const Node* console = Scene::current().find(kNodeName);
  const Node* counter = console ? console->find(kFpsCounterName) : nullptr;
  return counter != nullptr && counter->active_self();
}

ConsoleCommand& DeveloperConsole::add(std::unique_ptr<ConsoleCommand> command) {
  // A lookup takes the first match, so a second command of the same path could not be reached by
  // it.
  if (find(command->path())) throw StateError("two console commands have the path " + command->path());
  // The command lives on the heap, so this reference outlasts growth and sorting of the list.
  return *commands_.emplace_back(std::move(command));
}

ConsoleCommand& DeveloperConsole::add(std::string name, std::string path) {
  return add(std::make_unique<ConsoleCommand>(std::move(name), std::move(path)));
}

void DeveloperConsole::load() {
  std::ranges::sort(commands_, {}, place_in_list);
  for (const auto& command : commands_) command->restore();
}

ConsoleCommand* DeveloperConsole::find(std::string_view path) const {
  const auto found = std::ranges::find(commands_, path, &ConsoleCommand::path);
  return found == commands_.end() ? nullptr : found->get();
}

ConsoleCommand& DeveloperConsole::at(std::string_view path) const {
  if (ConsoleCommand* command = find(path)) return *command;
  throw ArgumentError("there is no console command " + std::string(path));
}

void DeveloperConsole::execute(ConsoleCommand& command) {
  // Set before the call, or it would undo an opening by Execute itself.
  is_open = false;
  command.Execute();
}

void DeveloperConsole::describe(Class<DeveloperConsole>& c) {
  using Text = const std::string&;
  KEST_GETTERS(c, is_shown, shows_fps);
  c.property("is_open", [] { return current().is_open; }, [](bool open) { current().is_open = open; });
  c.operation("paths", [] { return names_of(current().commands(), &ConsoleCommand::path); });
  c.operation("variables",
              [](Text path) { return names_of(command_at(path).variables(), &ConsoleCommand::Variable::name); });
  c.operation("actions", [](Text path) { return names_of(command_at(path).actions(), &ConsoleCommand::Button::name); });
  c.operation("get", [](Text path, Text variable) { return command_at(path).value(variable); });
  c.operation("set", [](Text path, Text variable, const Value& value) { command_at(path).set(variable, value); });
  c.operation("run", [](Text path, Text action) { command_at(path).run(action); });
  c.operation("execute", [](Text path) { current().execute(command_at(path)); });
}

}  // namespace kest::engine
