// How the message structs get into `ProtocalParse`'s registry: each topic's .cpp file lists its own.
#pragma once

#include "base/describe.h"
#include "net/archive/serialise.h"
#include "net/protocal_parse.h"

namespace kest {

// The two directions differ: a script receives a list, but must supply a value that converts to
// Bytes.
template <>
struct Convert<protocal::UByteArray> : ConvertContainer {
  static Value to(const protocal::UByteArray& items) { return list_of(items); }
  static protocal::UByteArray from(const Value& value) {
    const auto items = value.as<Bytes>();
    return {items.begin(), items.end()};
  }
};

}  // namespace kest

namespace kest::protocal {

using Catalogue = std::vector<ProtocalParse::ProtocalType>;

// The lambdas capture nothing, so they fit the plain function pointers of ProtocalType. Each casts
// the void pointer to T unchecked, so an entry must be used only with objects of its own type.
template <class T>
ProtocalParse::ProtocalType catalogue_entry() {
  return {.type = &type_of<T>(),
          .write = [](Ar& ar, const void* message) { write_value(ar, *static_cast<const T*>(message)); },
          .read = [](Ar& ar, void* message) { read_value(ar, *static_cast<T*>(message)); },
          .make = [](const void* model) -> std::shared_ptr<void> {
            // With a model this runs T's copy constructor, which is how ProtocalParse::copy
            // duplicates a message.
            return std::make_shared<T>(model ? *static_cast<const T*>(model) : T());
          },
          .describe = [] { register_class<T>(); }};
}

// Appends one entry for each type, in the order given.
template <class... T>
void add(Catalogue& catalogue) {
  (catalogue.push_back(catalogue_entry<T>()), ...);
}

void add_records(Catalogue& catalogue);
void add_login_messages(Catalogue& catalogue);
void add_instance_messages(Catalogue& catalogue);
void add_hero_messages(Catalogue& catalogue);
void add_item_messages(Catalogue& catalogue);
void add_city_messages(Catalogue& catalogue);

}  // namespace kest::protocal
