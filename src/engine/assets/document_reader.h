// Builds one template, scene or data asset from its JSON document. Errors name the place in the document.
#pragma once

#include <vector>

#include "base/type_info.h"
#include "engine/assets/asset_reader.h"
#include "engine/node.h"

namespace kest::engine {

class DocumentReader {
 public:
  explicit DocumentReader(const AssetSource& source) : source_(source) {}

  std::shared_ptr<Node> read_template(const std::string& name, const Value& document);
  // The scene's roots are the children of the result.
  std::shared_ptr<Node> read_scene(const Value& document);
  std::shared_ptr<Object> read_data(const std::string& name, const Value& document);

 private:
  // Fields are set once the whole tree stands, so that they can refer to any part of it.
  struct Unfilled {
    Component* component;
    Value fields;
    std::string place;
  };

  std::shared_ptr<Node> start_node(const std::string& name, const Value& description, int layer);
  void shape_node(Node& node, const Value& description, const std::string& place);
  void add_children(Node& parent, const Value& children, const std::string& place);
  void add_components(Node& node, const std::string& class_name, const Value& fields, const std::string& place);
  void fill_components();

  std::shared_ptr<Object> make_object(const std::string& name, const Value& description, Node* holder);
  void set_field(Object& object, const std::string& name, const Value& value, Node* holder);
  Value resolve(const Value& value, Node* holder);
  Value resolve_reference(std::string_view target, Node* holder) const;

  const AssetSource& source_;
  std::vector<Unfilled> unfilled_;
  std::size_t node_count_ = 0;
};

}  // namespace kest::engine
