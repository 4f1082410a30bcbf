/*
 * Builds objects from parsed JSON in two phases. Nodes and components are made first, by
 * start_node, shape_node, add_children and add_components, while the components' fields are only
 * queued in unfilled_. fill_components then sets them, when every node that a reference may name
 * exists. Data assets have no tree, so make_object sets their fields at once. Both ways meet in
 * set_field and resolve, which turn "@" texts into objects, and each step adds its place to an
 * error passing through.
 */
#include "engine/assets/document_reader.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "engine/assets/asset.h"
#include "engine/assets/instantiate.h"
#include "engine/layers.h"

namespace kest::engine {
namespace {

// Nested templates multiply, so a few small files could otherwise fill the memory.
constexpr std::size_t kMostNodes = 100'000;

// Places pile up from the inside out: an unknown field "speed" in a component Mover of Root/Arm
// ends as "Root/Arm: Mover: speed: there is no such field".
template <class Step>
auto at_place(std::string_view place, Step step) {
  try {
    return step();
  } catch (const Error& error) {
    throw FormatError(format_text("{0}: {1}", place, error.what()));
  }
}

const ValueMap& members_of(const Value& object) {
  if (const auto* members = object.get_if<Value::Map>()) return **members;
  throw_mismatch("{...}", object);
}

// A missing member gives nil, so callers can test for it without an error; a value that is no map
// throws.
Value member(const Value& object, std::string_view name) {
  const ValueMap& members = members_of(object);
  const auto found = std::ranges::find(members, Value(name), &ValueMap::value_type::first);
  return found == members.end() ? Value() : found->second;
}

bool is_comment(const std::string& key) { return key.starts_with("//"); }
// An initial capital is what tells a component from a node setting in a node's description, so a
// setting must not begin with one.
bool is_class_name(const std::string& key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

int layer_named(const Value& name) {
  const int layer = Layers::index(name.as<std::string_view>());
  if (layer < 0) throw FormatError(format_text("there is no layer {0}", name));
  return layer;
}

void set_node_setting(Node& node, const std::string& key, const Value& value) {
  if (key == "name") {
    node.name = value.as<std::string>();
  } else if (key == "position") {
    node.local_position = value.as<Vector3>();
  } else if (key == "rotation") {
    node.local_rotation = Quaternion::euler(value.as<Vector3>());
  } else if (key == "scale") {
    // A single number scales all three axes alike: 2 gives (2, 2, 2).
    node.local_scale = is_number(value) ? Vector3::one * value.as<float>() : value.as<Vector3>();
  } else if (key == "layer") {
    // This reaches the nodes that came with a template. Children from the document are added
    // later, and the new ones start with their parent's layer.
    for (Node* each : node.subtree(true)) each->layer = layer_named(value);
  } else if (key == "active") {
    node.set_active(value.as<bool>());
  } else if (key == "persistent") {
    node.survives_scene_load = value.as<bool>();
  } else if (key != "template" && key != "children") {
    // "template" and "children" pass without an error because start_node and shape_node read them
    // by themselves.
    throw FormatError("a node has no such setting");
  }
}

const TypeInfo& class_named(std::string_view name) {
  if (const TypeInfo* type = find_type(name)) return *type;
  throw FormatError(format_text("there is no class {0}", name));
}

Component& new_component(Node& node, const std::string& class_name) {
  auto component = create_object<Component>(class_named(class_name).name);
  if (!component) throw FormatError("not a component that can be added");
  return node.add_component(std::move(component));
}

// ".", "./a/b" and "../a" start at `from`, "/a/b" at the root.
Node& node_at(Node& from, std::string_view path) {
  Node* node = path.starts_with('/') ? &from.root() : &from;
  for (const std::string& step : split(path, '/')) {
    // Empty steps and "." stay where they are, so the leading slash of "/a/b" does no harm. The
    // check after each step stops a path that leaves the tree before the next step would use a
    // null node.
    if (!step.empty() && step != ".") node = step == ".." ? node->parent() : node->find(step);
    if (!node) throw FormatError(format_text("there is no node at {0}", path));
  }
  return *node;
}

}  // namespace

// The name also begins every place in the error messages. Components are filled last, when the
// whole tree is shaped.
std::shared_ptr<Node> DocumentReader::read_template(const std::string& name, const Value& document) {
  auto root = start_node(name, document, 0);
  shape_node(*root, document, name);
  fill_components();
  return root;
}

std::shared_ptr<Node> DocumentReader::read_scene(const Value& document) {
  // This holder only carries the roots. Its place is empty, so the places in error messages begin
  // with the name of a root.
  auto content = std::make_shared<Node>();
  add_children(*content, document, "");
  fill_components();
  return content;
}

std::shared_ptr<Object> DocumentReader::read_data(const std::string& name, const Value& document) {
  return make_object(name, document, nullptr);
}

// The layer applies only to a fresh node; a cloned template keeps its own layers.
std::shared_ptr<Node> DocumentReader::start_node(const std::string& name, const Value& description, int layer) {
  std::shared_ptr<Node> node;
  if (const Value base = member(description, "template"); base.is_nil()) {
    node = std::make_shared<Node>();
    node->layer = layer;
  } else {
    const auto path = base.as<std::string>();
    // The tree is cloned because the source's object may be in use elsewhere, and the steps that
    // follow change it. The leading "@" is optional here.
    node = clone_tree(cast<Node>(*source_(path.substr(path.starts_with('@') ? 1 : 0))));
  }
  // The root takes the name it has in this document, not the name of the template.
  node->name = name;
  // Cloned nodes count in full: a template of 500 nodes used 200 times gives exactly 100000, which
  // still passes, and one more node fails.
  node_count_ += node->subtree(true).size();
  if (node_count_ > kMostNodes) throw FormatError("too many nodes");
  return node;
}

void DocumentReader::shape_node(Node& node, const Value& description, const std::string& place) {
  // at_place returns by value, so the loop walks a copy of the members that lives until the loop
  // ends.
  for (const auto& entry : at_place(place, [&] { return members_of(description); })) {
    const auto key = entry.first.as<std::string>();
    if (is_comment(key)) continue;
    const std::string here = place + ": " + key;
    at_place(here, [&] {
      is_class_name(key) ? add_components(node, key, entry.second, here) : set_node_setting(node, key, entry.second);
    });
  }
  // Children come after all settings, wherever they stand in the description, so that they start
  // with the layer set above.
  if (const Value children = member(description, "children"); !children.is_nil()) add_children(node, children, place);
}

// A child that came with a nested template is changed, not added again.
void DocumentReader::add_children(Node& parent, const Value& children, const std::string& place) {
  // Taken before anything is added, so that only children the parent already had can match by
  // name.
  const auto inherited = parent.children();
  for (const auto& entry : at_place(place.empty() ? "roots" : place, [&] { return members_of(children); })) {
    const auto name = entry.first.as<std::string>();
    if (is_comment(name)) continue;
    const std::string here = place.empty() ? name : place + "/" + name;
    const auto known = std::ranges::find(inherited, name, &Node::name);
    // Wrapped in a function so that a template is fetched and counted only when the child is
    // really new.
    const auto start = [&] { return start_node(name, entry.second, parent.layer); };
    shape_node(known != inherited.end() ? **known : parent.add_child(at_place(here, start)), entry.second, here);
  }
}

// Likewise a component; a list always adds.
void DocumentReader::add_components(Node& node, const std::string& class_name, const Value& fields,
                                    const std::string& place) {
  if (fields.is<Value::List>()) {
    // Two entries give two components, even if the node already has one of this class.
    for (const Value& each : fields.items()) unfilled_.push_back({&new_component(node, class_name), each, place});
    return;
  }
  Component* known = node.find_component(class_named(class_name));
  // Only the pointer is kept, as the node owns the component. The fields wait, since they may name
  // nodes that do not exist yet.
  unfilled_.push_back({known ? known : &new_component(node, class_name), fields, place});
}

// The queue is not emptied afterwards, so one reader serves one template or scene.
void DocumentReader::fill_components() {
  for (const Unfilled& each : unfilled_) {
    at_place(each.place, [&] {
      for (const auto& [key, value] : members_of(each.fields)) {
        // The enabled state goes through its setter, not through the registered fields.
        if (key == Value("enabled")) {
          each.component->set_enabled(value.as<bool>());
        } else {
          // The component's own node is the holder, so "@." means that node and "@../a" starts at
          // its parent.
          set_field(*each.component, key.as<std::string>(), value, &each.component->node());
        }
      }
    });
  }
}

std::shared_ptr<Object> DocumentReader::make_object(const std::string& name, const Value& description, Node* holder) {
  const auto class_name = member(description, "class").as<std::string>();
  if (class_name.empty()) throw FormatError("\"class\" is missing");
  const TypeInfo& type = class_named(class_name);
  // Nodes and components are refused because they belong in a tree, and a type without a default
  // maker cannot be built from a description.
  if (!type.is_object || !type.make_default || type.is_a(type_of<Node>()) || type.is_a(type_of<Component>())) {
    throw FormatError(class_name + " cannot be an asset");
  }
  auto object = type.make_default().as<std::shared_ptr<Object>>();
  if (auto* asset = dynamic_cast<Asset*>(object.get())) asset->name = name;
  for (const auto& [key, value] : members_of(description)) {
    if (key != Value("class")) set_field(*object, key.as<std::string>(), value, holder);
  }
  return object;
}

void DocumentReader::set_field(Object& object, const std::string& name, const Value& value, Node* holder) {
  if (is_comment(name)) return;
  at_place(name, [&] {
    // Looked up by the object's actual type, not by Object, so that the fields of the derived
    // class are found.
    const Field* field = require(find_type(typeid(object))).find_field(name);
    if (!field || field->is_static) throw FormatError("there is no such field");
    // A clone would lose what a property had set.
    if (field->is_property() && dynamic_cast<Component*>(&object)) throw FormatError("a property, not a data field");
    field->set(to_value(object), resolve(value, holder));
  });
}

// Walks lists and maps to any depth. A doubled sign stands for a plain one: "@@home" becomes the
// text "@home", while "@./home" becomes a node.
Value DocumentReader::resolve(const Value& value, Node* holder) {
  if (const auto* text = value.get_if<std::string>(); text && text->starts_with('@')) {
    return text->starts_with("@@") ? Value(text->substr(1)) : resolve_reference(text->substr(1), holder);
  }
  if (value.is<Value::List>()) {
    ValueList items = value.items();
    for (Value& item : items) item = resolve(item, holder);
    return Value(std::move(items));
  }
  if (!value.is<Value::Map>()) return value;
  // Such an object is shared by all clones, so it cannot refer into one of them.
  if (!member(value, "class").is_nil()) return to_value(make_object({}, value, nullptr));
  ValueMap entries;
  for (const auto& [key, item] : members_of(value)) {
    // Comment keys are dropped here as well, so they do not end up as entries of a map field.
    if (!is_comment(key.as<std::string>())) entries.emplace_back(key, resolve(item, holder));
  }
  return Value(std::move(entries));
}

Value DocumentReader::resolve_reference(std::string_view target, Node* holder) const {
  // A target that starts with neither a dot nor a slash is the path of an asset, and the source
  // gives it.
  if (!target.starts_with('.') && !target.starts_with('/')) return to_value(source_(std::string(target)));
  if (!holder) throw FormatError("only a component can refer to a node");
  const std::size_t colon = target.rfind(':');
  // "../Arm:Motor" splits into the path "../Arm" and the class Motor. Without a colon, the
  // position is npos and substr takes the whole target as the path.
  const Node& node = node_at(*holder, target.substr(0, colon));
  if (colon == target.npos) return to_value(node);
  Component* component = node.find_component(class_named(target.substr(colon + 1)));
  if (!component) throw FormatError(format_text("there is no component {0}", target));
  return to_value(component);
}

}  // namespace kest::engine
