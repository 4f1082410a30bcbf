// One entry in the developer console's tree: variables, which are shown as cells and outlast the run, and actions,
// which are shown as buttons. The DeveloperConsole owns it.
//
//   console.add("StartGuide", "Client/StartGuide")
//       .variable("group_id", 1)
//       .action("Start", [](ConsoleCommand& c) { start_guide(c.get<int>("group_id")); });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/convert.h"
#include "base/enum.h"

namespace kest::engine {

class ConsoleCommand {
 public:
  using Step = std::function<void(ConsoleCommand&)>;
  using Choices = std::vector<EnumInfo::Enumerator>;

  struct Variable {
    std::string name;
    Value value;      // bool, int32, float, double or text; it keeps the kind of its default
    Choices choices;  // if there are any, the int32 is shown as a drop-down list
    Step on_change;
    bool is_stored = true;
  };

  struct Button {
    std::string name;
    std::string icon;
    Step run;
  };

  ConsoleCommand(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}
  ConsoleCommand(const ConsoleCommand&) = delete;
  ConsoleCommand& operator=(const ConsoleCommand&) = delete;
  virtual ~ConsoleCommand() = default;

  int order = 0;  // lower ones are listed first

  const std::string& name() const { return name_; }
  // "Client/Lod/BloomSet"
  const std::string& path() const { return path_; }
  const std::vector<Variable>& variables() const { return variables_; }
  const std::vector<Button>& actions() const { return actions_; }

  // For stating the command.
  ConsoleCommand& variable(std::string name, Value initial, Step on_change = {});
  ConsoleCommand& variable(Variable variable);
  template <NamedEnum E>
  ConsoleCommand& choice(std::string name, E initial) {
    return choice(std::move(name), static_cast<std::int32_t>(initial), enum_info<E>().enumerators());
  }
  ConsoleCommand& choice(std::string name, std::int32_t initial, Choices choices);
  ConsoleCommand& action(std::string name, Step run, std::string icon = "share");

  // An unknown name is an ArgumentError, and a value of the wrong kind a CastError.
  const Value& value(std::string_view variable) const;
  template <class T>
  T get(std::string_view variable) const {
    return value(variable).as<T>();
  }
  // Runs the variable's hook and `OnValueChanged`, then stores the value. Either refuses it by throwing: the cell then
  // keeps what it had.
  void set(std::string_view variable, const Value& value);
  // Whatever the action throws is passed on.
  void run(std::string_view action);

  // Takes the values of earlier runs.
  void restore();

  virtual void InitDefaultVariableValue() {}
  virtual void OnVariableValueLoaded() {}
  // The command itself is run, not one of its actions.
  virtual void Execute() {}
  virtual void OnValueChanged(const std::string& /*varName*/) {}

 protected:
  // Changes the cell alone: nothing is stored and no hook runs.
  void show(std::string_view variable, const Value& value);

 private:
  std::size_t index_of(std::string_view variable) const;
  std::string storage_key(const Variable& variable) const;

  std::string name_;
  std::string path_;
  std::vector<Variable> variables_;
  std::vector<Button> actions_;
};

}  // namespace kest::engine
