/*
 * Draws the console's commands as a tree and carries out what the user chose there. `describe`
 * walks the commands folder by folder and stores each click or finished edit in `requests_` as a
 * function; `run_requests` calls them afterwards. It has to be called once drawing is over, since
 * a command may change the very lists that are being walked.
 */
#include "display/console/command_view.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <optional>
#include <set>
#include <utility>

#include "base/text.h"
#include "engine/console.h"
#include "engine/dev_console/developer_console.h"

namespace kest::display {
namespace {

using engine::ConsoleCommand;
using engine::DeveloperConsole;

// Empty if the command itself lies at that depth.
std::string folder_of(const ConsoleCommand& command, std::size_t depth) {
  // For "gfx/shadow/on" depth 0 gives "gfx", depth 1 gives "shadow", and depth 2 gives an empty
  // text, since the last part is the command's own name.
  const auto parts = split(command.path(), '/');
  return depth + 1 < parts.size() ? parts[depth] : "";
}

// Each of these shows a cell, and gives its new value if the user has changed it in this frame.

std::optional<Value> pick(const ConsoleCommand::Variable& variable) {
  const auto current = variable.value.as<std::int32_t>();
  // Shown as a number if the current value is none of the choices.
  std::string shown = std::to_string(current);
  for (const auto& choice : variable.choices) {
    if (choice.value == current) shown = choice.name;
  }
  if (!ImGui::BeginCombo(variable.name.c_str(), shown.c_str())) return std::nullopt;
  std::optional<Value> picked;
  for (const auto& choice : variable.choices) {
    if (ImGui::Selectable(std::string(choice.name).c_str(), choice.value == current))
      picked = static_cast<std::int32_t>(choice.value);
  }
  ImGui::EndCombo();
  return picked;
}

// `number` is a copy that ImGui edits in place, so the variable itself stays unchanged until a
// request sets it.
template <class Number>
std::optional<Value> type_number(const char* label, Number number, ImGuiDataType kind, const char* format) {
  if (!ImGui::InputScalar(label, kind, &number, nullptr, nullptr, format)) return std::nullopt;
  return number;
}

// Keeps the type of the value, so that a number is not turned into a text by editing. A value of a
// type not tested here is shown as an empty text.
std::optional<Value> type_in(const char* label, const Value& value) {
  if (value.is<std::int32_t>()) return type_number(label, value.as<std::int32_t>(), ImGuiDataType_S32, "%d");
  if (value.is<float>()) return type_number(label, value.as<float>(), ImGuiDataType_Float, "%g");
  if (value.is<double>()) return type_number(label, value.as<double>(), ImGuiDataType_Double, "%.15g");
  std::string text = value.is<std::string>() ? value.as<std::string>() : "";
  if (!ImGui::InputText(label, &text)) return std::nullopt;
  return text;
}

}  // namespace

void CommandView::describe() {
  Commands all;
  for (const auto& command : DeveloperConsole::current().commands()) all.push_back(command.get());
  describe_folder(all, 0);
}

void CommandView::run_requests() {
  // The list is emptied before the first call, so a request that is added while these run waits
  // for the next round and does not disturb the loop.
  for (const auto& request : std::exchange(requests_, {})) engine::guarded(request);
}

void CommandView::describe_folder(const Commands& commands, std::size_t depth) {
  std::set<std::string> listed;
  for (ConsoleCommand* command : commands) {
    const std::string folder = folder_of(*command, depth);
    if (folder.empty()) {
      describe_command(*command, command->path().substr(command->path().rfind('/') + 1));
    } else if (listed.insert(folder).second && ImGui::TreeNodeEx(folder.c_str(), ImGuiTreeNodeFlags_Framed)) {
      Commands inside = commands;
      std::erase_if(inside, [&](const ConsoleCommand* other) { return folder_of(*other, depth) != folder; });
      describe_folder(inside, depth + 1);
      ImGui::TreePop();
    }
  }
}

void CommandView::describe_command(ConsoleCommand& command, const std::string& label) {
  const auto execute = [&command] { DeveloperConsole::current().execute(command); };
  // A command with nothing to set or choose is a plain button; the others open as a node.
  if (command.variables().empty() && command.actions().empty()) {
    if (ImGui::Button(label.c_str())) requests_.emplace_back(execute);
    return;
  }
  // The command's address serves as the ID, so two commands with the same label open and close
  // separately.
  if (!ImGui::TreeNodeEx(&command, ImGuiTreeNodeFlags_SpanAvailWidth, "%s", label.c_str())) return;
  for (const auto& variable : command.variables()) describe_variable(command, variable);
  // ImGui derives IDs from labels. The extra scope keeps an action apart from a variable of the
  // same name.
  ImGui::PushID("actions");
  for (const auto& action : command.actions()) {
    if (ImGui::Button(action.name.c_str()))
      requests_.emplace_back([&command, name = action.name] { command.run(name); });
  }
  if (command.actions().empty() && ImGui::Button("Run")) requests_.emplace_back(execute);
  ImGui::PopID();
  ImGui::TreePop();
}

// What is typed counts once the user leaves the cell, since each change is written to a file.
void CommandView::describe_variable(ConsoleCommand& command, const ConsoleCommand::Variable& variable) {
  std::optional<Value> changed;
  ImGui::SetNextItemWidth(160);
  if (!variable.choices.empty()) {
    changed = pick(variable);
  } else if (variable.value.is<bool>()) {
    if (bool on = variable.value.as<bool>(); ImGui::Checkbox(variable.name.c_str(), &on)) changed = on;
  } else {
    // `type_in` gives a value only in a frame where the text changes, and the user may leave the
    // cell in a later one. The draft carries the last edit over; one is enough, as only one cell
    // is edited at a time.
    draft_ = type_in(variable.name.c_str(), variable.value).value_or(draft_);
    // Asks about the item drawn last, so nothing may be drawn between the cell and this line.
    if (ImGui::IsItemDeactivatedAfterEdit()) changed = draft_;
  }
  // Name and value are copied, because the request runs after this function has returned.
  if (changed) requests_.emplace_back([&command, name = variable.name, value = *changed] { command.set(name, value); });
}

}  // namespace kest::display
