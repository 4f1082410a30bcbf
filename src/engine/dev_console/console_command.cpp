/*
 * Holds the variables and buttons of one console entry and finds them by name. A new value goes
 * through show, which converts it to the kind the cell already has; set adds the hooks, a way back
 * and storage, while restore lays stored values over the defaults without the change hooks. State
 * the variables before calling restore, which looks only at those added so far.
 */
#include "engine/dev_console/console_command.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/format.h"
#include "base/json.h"
#include "base/scope_exit.h"
#include "engine/console.h"
#include "engine/platform/preferences.h"

namespace kest::engine {
namespace {

template <class Number>
Number finite(const Value& value) {
  const auto number = value.as<Number>();
  if (!std::isfinite(number)) throw CastError("a console variable takes only finite numbers");
  return number;
}

// The current value is the model: a cell that holds an int32 asks the new value for an int32. A
// cell of none of the four kinds tested takes text.
Value in_kind_of(const Value& model, const Value& value) {
  if (model.is<bool>()) return value.as<bool>();
  if (model.is<std::int32_t>()) return value.as<std::int32_t>();
  if (model.is<float>()) return finite<float>(value);
  if (model.is<double>()) return finite<double>(value);
  return value.as<std::string>();
}

}  // namespace

ConsoleCommand& ConsoleCommand::variable(Variable variable) {
  variables_.push_back(std::move(variable));
  return *this;
}

ConsoleCommand& ConsoleCommand::variable(std::string name, Value initial, Step on_change) {
  return variable({std::move(name), std::move(initial), {}, std::move(on_change)});
}

ConsoleCommand& ConsoleCommand::choice(std::string name, std::int32_t initial, Choices choices) {
  return variable({std::move(name), initial, std::move(choices), {}});
}

ConsoleCommand& ConsoleCommand::action(std::string name, Step run, std::string icon) {
  actions_.push_back({std::move(name), std::move(icon), std::move(run)});
  return *this;
}

const Value& ConsoleCommand::value(std::string_view variable) const { return variables_[index_of(variable)].value; }

void ConsoleCommand::show(std::string_view variable, const Value& value) {
  Value& cell = variables_[index_of(variable)].value;
  // Converted before it is assigned, so a value that does not fit throws and leaves the cell as it
  // was.
  cell = in_kind_of(cell, value);
}

void ConsoleCommand::set(std::string_view variable, const Value& value) {
  Variable& changed = variables_[index_of(variable)];
  // Puts the old value back if the hook or OnValueChanged throws. Both run with the new value
  // already in the cell.
  ScopeExit take_back([&changed, before = changed.value] { changed.value = before; });
  show(variable, value);
  if (changed.on_change) changed.on_change(*this);
  OnValueChanged(changed.name);
  // From here the change stands: a failure to store it no longer undoes it.
  take_back.dismiss();
  if (changed.is_stored) {
    Preferences::set_string(storage_key(changed), to_json(changed.value));
    Preferences::save();  // the next action may well be one that ends the program
  }
}

void ConsoleCommand::run(std::string_view action) {
  const auto found = std::ranges::find(actions_, action, &Button::name);
  if (found == actions_.end()) throw ArgumentError(format_text("{0} has no action {1}", path_, action));
  found->run(*this);
}

void ConsoleCommand::restore() {
  InitDefaultVariableValue();
  for (const Variable& variable : variables_) {
    const std::string stored = Preferences::get_string(storage_key(variable));
    if (stored.empty()) continue;
    // Caught for each variable, so one unreadable entry costs only its own value.
    try {
      show(variable.name, parse_json(stored));
    } catch (const std::exception& failure) {
      Console::warning(format_text("{0} keeps its default: {1}", storage_key(variable), failure.what()));
    }
  }
  OnVariableValueLoaded();
}

std::size_t ConsoleCommand::index_of(std::string_view variable) const {
  const auto found = std::ranges::find(variables_, variable, &Variable::name);
  if (found == variables_.end()) throw ArgumentError(format_text("{0} has no variable {1}", path_, variable));
  return static_cast<std::size_t>(found - variables_.begin());
}

std::string ConsoleCommand::storage_key(const Variable& variable) const {
  // The path Client/StartGuide and the variable group_id give Console/Client/StartGuide/group_id.
  // Renaming either leaves the earlier value behind under the old key.
  return "Console/" + path_ + "/" + variable.name;
}

}  // namespace kest::engine
