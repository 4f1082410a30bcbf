/*
 * Gathers values to pass to described operations and fields, and sorts them by what a parameter
 * accepts. The constructor runs two Lua chunks, then walks the extras, the static fields and the
 * scene's nodes: live objects join the tame stock, while new objects and extreme records join the
 * wild one. choices_for filters both stocks once for each fit function and keeps the result, so
 * the stocks have to be complete before the first query.
 */
#include "app/wild_values.h"

#include <algorithm>
#include <cmath>

#include "base/convert.h"
#include "core/systems/core_system.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "host/lua/lua_env_manager.h"

namespace kest::test {
namespace {

// Counted by exact type, so a base class and a class derived from it have two places each.
constexpr int kMostOfAClass = 2;
constexpr std::size_t kMostInstances = 6;

constexpr std::string_view kTame = R"(
  return 1, 2, 1001, 101, 0.5, true, false, "slash", "blue", "light", "fury", "fireball", "Hit", "unit", "{1,2,3}",
    "sword", "utf-8", "Assets/Big_art/Effect/Fight/Hit.prefab",
    { 1, 2, 3 }, { "slash", "a" }, {}, function() end, Kest.Image, Kest.OnConnected,
    Kest.Vector3(1, 0, 2), Kest.Quaternion.euler(0, 90, 0))";

// `latest_call` is the caller's to set: the function and its arguments.
constexpr std::string_view kWild = R"(
  local cycle = {}
  local function call_again()
    local call = latest_call
    latest_call = nil
    if call then pcall(table.unpack(call, 1, call.n)) end
  end
  local function end_everything()
    Kest.RunningInstanceManager.Instance:DestroyAllBattleInstances()
    Kest.ObjManager.Instance:remove_all_objs()
  end
  cycle[1], cycle.self = cycle, cycle
  return nil, 0, -1, 255, 0x7fffffff, -0x80000000, 0xffffffff, math.maxinteger, math.mininteger,
    0 / 0, math.huge, -math.huge, 3e38, 1e-30,
    "", " ", "a/b", "a\0\xff\xfe", "{0}{9}{%s%n[(\\", "-2147483648", ("x"):rep(5000),
    cycle, { 0 / 0, math.huge, -3e38 }, { -1, 0x7fffffff }, { [-1] = "", [true] = {} },
    function() error(cycle) end, function() return cycle end, call_again, end_everything,
    Kest.Node, Kest.UnitController, Kest.TimerMng, Kest.Vector3, Kest.Protocal)";

// A getter or setter that refuses costs only its own field, and the caller's loop goes on.
void ignoring_errors(auto call) {
  try {
    call();
  } catch (const std::exception&) {
  }
}

// `fillings` holds the value for its floats, then that for its integers.
Value filled_record(const TypeInfo& type, const ValueList& fillings) {
  Value record = type.make_default();
  for (const Field* field : type.data_fields()) {
    const TypeInfo* inner = find_type(*field->type);
    // A nested record is filled whole before it is set, so its own numbers get the fillings too.
    // What is neither such a record, a float nor a 32-bit integer keeps its default.
    if (inner && inner->make_default && !inner->is_object) {
      ignoring_errors([&] { field->set(record, filled_record(*inner, fillings)); });
    } else if (field->is<float>() || field->is<std::int32_t>()) {
      ignoring_errors([&] { field->set(record, fillings[field->is<float>() ? 0 : 1]); });
    }
  }
  return record;
}

// The value is taken while the node lives and the life ended afterwards, so it refers to a life
// that is over.
Value dead_node() {
  const auto node = std::make_shared<engine::Node>();
  Value value = to_value(node);
  node->end_life();
  return value;
}

}  // namespace

WildValues::WildValues(ValueList extras, unsigned seed) : extras_(std::move(extras)), seed_(seed) {
  lua::Environment& scripts = require(LuaEnvManager::luaenv());
  tame_ = scripts.run(kTame);
  wild_ = scripts.run(kWild);
  // Candidates for refusal: nil, an ended object, a text, a fraction and a table. choices_for
  // keeps those that the parameter at hand turns down.
  wrong_ = {Value(), dead_node(), "a", 1.5, scripts.new_table().target()};
  wild_.push_back(dead_node());

  // The extras come first, so they take the places per type before anything found through fields
  // or nodes.
  for (const Value& extra : extras_) add_reachable(extra);
  for (const TypeInfo* type : all_types()) add_fields_of(*type, {});
  for (const auto& root : engine::Engine::current().scene().roots()) add_reachable(to_value(root));
  for (const TypeInfo* type : all_types()) {
    add_new_instances(*type);
    for (const Method& method : type->methods) {
      for (const Operation& operation : method.overloads) {
        // emplace keeps the first parameter met for a type and ignores later ones.
        for (const Parameter& parameter : operation.parameters) parameters_.emplace(*parameter.type, parameter);
      }
    }
  }
}

void WildValues::add_reachable(const Value& value) {
  if (value.is<Value::List>() || value.is<Value::Map>()) {
    for (const auto& [key, item] : value.entries()) add_reachable(item);
  }
  const Ref* ref = value.get_if<Ref>();
  // Remembering addresses ends the walk on cycles. Records without a life are not remembered; for
  // them the limit per type below stops the descent.
  if (!ref || !ref->alive() || (ref->life && !seen_.insert(ref->address).second)) return;
  if (++counts_[ref->type] <= kMostOfAClass) {
    tame_.push_back(ref->life ? Ref{ref->type, ref->address, nullptr, ref->life} : *ref);
    for (const TypeInfo* type = ref->type; type; type = type->base) add_fields_of(*type, value);
  }
  // This stands outside the limit: a third node is not stored, but its components and children are
  // still walked.
  if (const auto* node = detail::pointer_in<engine::Node>(value)) {
    add_reachable(to_value(node->components()));
    add_reachable(to_value(node->children()));
  }
}

// Without `self`, the static ones.
void WildValues::add_fields_of(const TypeInfo& type, const Value& self) {
  for (const Field& field : type.fields) {
    if (field.is_static == self.is_nil()) ignoring_errors([&] { add_reachable(field.get(self)); });
  }
}

// A system is never made twice, and a component never without its node.
void WildValues::add_new_instances(const TypeInfo& type) {
  if (!type.make_default || type.is_a(type_of<ICoreSystem>()) || type.is_a(type_of<engine::Component>())) return;
  if (type.is_object) return wild_.push_back(type.make_default());
  if (type.data_fields().empty()) return;
  tame_.push_back(filled_record(type, {1.0, 1}));
  // 3e38 still fits a float, whose largest value is about 3.4e38, but doubling it overflows.
  for (const ValueList& fillings : {ValueList{0.0, 0}, {NAN, -1}, {3e38, 0x7fffffff}}) {
    wild_.push_back(filled_record(type, fillings));
  }
}

// Of the objects and records only a few, spread evenly.
ValueList WildValues::fitting(const ValueList& values, const Parameter& parameter) const {
  ValueList chosen, instances;
  for (const Value& value : values) {
    if (parameter.fit(value) != Fit::No) (value.is<Ref>() ? instances : chosen).push_back(value);
  }
  const std::size_t count = std::min(instances.size(), kMostInstances);
  for (std::size_t i = 0; i < count; ++i) {
    // With 20 instances the steps are 0, 3, 6, 10, 13 and 16; a seed of 5 turns them into 5, 8,
    // 11, 15, 18 and 1. Up to six instances are all taken, and with none the loop does not run, so
    // nothing is divided by zero.
    chosen.push_back(instances[(i * instances.size() / count + seed_) % instances.size()]);
  }
  return chosen;
}

const WildValues::Choices& WildValues::choices_for(const Parameter& parameter) {
  // Parameters with the same fit function share one entry. A std::map does not move its entries,
  // so references handed out earlier stay valid.
  const auto [entry, is_new] = choices_.try_emplace(parameter.fit);
  Choices& choices = entry->second;
  if (!is_new) return choices;
  choices.tame = fitting(tame_, parameter);
  choices.wild = fitting(wild_, parameter);
  std::ranges::copy_if(wrong_, std::back_inserter(choices.refused),
                       [&](const Value& value) { return parameter.fit(value) == Fit::No; });
  return choices;
}

// Of a type that no operation takes, nothing tells what fits.
const WildValues::Choices& WildValues::choices_for(const Field& field) {
  const auto found = parameters_.find(*field.type);
  if (found != parameters_.end()) return choices_for(found->second);
  // The lambda captures nothing and so converts to a plain function, which lets these fields share
  // one entry in the cache.
  const auto container_or_nil = [](const Value& value) {
    return value.is_nil() || value.is_container() ? Fit::Loose : Fit::No;
  };
  return choices_for(Parameter{field.type, container_or_nil, false});
}

ValueList WildValues::instances_of(const TypeInfo& type) const {
  ValueList instances;
  for (const ValueList* values : {&tame_, &wild_}) {
    std::ranges::copy_if(*values, std::back_inserter(instances), [&](const Value& value) {
      // Life is checked at the time of the call, since an object may have ended after the stock
      // was taken.
      return value.is<Ref>() && is_alive(value) && value.get_if<Ref>()->type->is_a(type);
    });
  }
  return instances;
}

Value WildValues::held(const Value& value) {
  const Object* object = detail::object_in(value);
  return object ? to_value(*object) : value;
}

bool WildValues::is_alive(const Value& value) { return !value.is<Ref>() || value.get_if<Ref>()->alive(); }

}  // namespace kest::test
