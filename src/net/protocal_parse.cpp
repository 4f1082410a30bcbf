/*
 * Keeps one table of message and record types and finds entries in it by id or by C++ type. A
 * message sent from C++ through send_new, or from a script through its SEND operation, becomes a
 * Value and goes to the ProtocalConst::SEND delegate. The write and copy functions find the entry
 * from the value's own type, whereas read must be given it.
 */
#include "net/protocal_parse.h"

#include <typeindex>
#include <unordered_map>

#include "base/format.h"
#include "core/kest_log.h"
#include "net/protocol/catalogue.h"

namespace kest {
namespace {

using ProtocalType = ProtocalParse::ProtocalType;

struct Registry {
  protocal::Catalogue types;
  std::unordered_map<Protocal, const ProtocalType*> protocal_type_map;
  std::unordered_map<std::type_index, const ProtocalType*> protocal_map;

  Registry() {
    using namespace protocal;
    for (const auto add_topic : {add_records, add_login_messages, add_instance_messages, add_hero_messages,
                                 add_item_messages, add_city_messages}) {
      add_topic(types);
    }
    // Pointers into types are taken only after every topic has been added, because a push_back can
    // move the entries.
    for (ProtocalType& entry : types) {
      // The id comes from the struct's name, so renaming a message without its enumerator leaves
      // it reachable by type but not by id.
      entry.id = parse_enum<Protocal>(entry.type->name);
      protocal_map.emplace(entry.type->cpp_type, &entry);
      if (entry.id) protocal_type_map.emplace(*entry.id, &entry);
    }
  }
};

// The first call builds the table. The topic functions must not call back into it, as the static
// is still being initialised.
const Registry& registry() {
  static const Registry instance;
  return instance;
}

const ProtocalType* find_entry(const std::type_info& type) {
  // The match is on the exact C++ type: ST_INVEST_UPDATE is not found as its base INVEST_INFO.
  const auto found = registry().protocal_map.find(type);
  return found == registry().protocal_map.end() ? nullptr : found->second;
}

// Once this returns, the value is known to hold a live Ref, which is why write and copy
// dereference get_if without a check.
const ProtocalType& entry_for_writing(const Value& message) {
  if (const ProtocalType* entry = ProtocalParse::type_of_message(message)) return *entry;
  throw NotSupportedError(format_text("[ClientNet](write_protocal_type) not support type: {0}", message.kind_name()));
}

Value as_value(const ProtocalType& entry, std::shared_ptr<void> message) {
  // Read before the move below, which leaves message null.
  void* address = message.get();
  return Ref{entry.type, address, std::move(message)};
}

// A script that leaves a text out sends it empty; the servers take that, but its author should hear of it.
void warn_of_absent_texts(const TypeInfo& type, Arguments fields) {
  // Arguments pair with fields by position. For PT_HERO_SKILL_PUTON called with 12, 1, 5, nil,
  // index 3 is the text skill_id and is reported.
  const auto in_order = type.data_fields();
  for (std::size_t i = 0; i < std::min(fields.size(), in_order.size()); ++i) {
    if (!fields[i].is_nil() || !in_order[i]->is<std::string>()) continue;
    KestLog::err_format("[ClientNet] (write_protocal_type) protocal: {0}.{1}, field: {2} value is NULL!",
                        ProtocalParse::ProtocalNameSpace, type.name, in_order[i]->name);
    KestLog::log_error("[TypeString] (Write) write string null");
  }
}

// One function serves every struct: the operation carries the type where others carry a function pointer.
Operation send_operation(const TypeInfo& type) {
  Operation send;
  send.takes_rest = true;
  send.returns_nothing = true;
  send.function = detail::erase_pointer(static_cast<const void*>(&type));
  send.invoke = [](const ErasedPointer& erased, Arguments fields) {
    const auto& sent = *static_cast<const TypeInfo*>(detail::restore_pointer<const void*>(erased));
    // A message without fields may be sent with no arguments.
    if (fields.empty() && !sent.fields.empty()) {
      throw ArgumentError(format_text("expected {0} arguments, got none", sent.fields.size()));
    }
    Value message = sent.construct(fields);
    warn_of_absent_texts(sent, fields);
    ProtocalConst::SEND(std::move(message));
    return Value();
  };
  return send;
}

}  // namespace

void protocal::send_new(const std::type_info& type, std::shared_ptr<void> message) {
  ProtocalConst::SEND(as_value(require(find_entry(type)), std::move(message)));
}

std::span<const ProtocalType> ProtocalParse::all() { return registry().types; }

const ProtocalType* ProtocalParse::get_protocal_type(Protocal id) {
  const auto found = registry().protocal_type_map.find(id);
  return found == registry().protocal_type_map.end() ? nullptr : found->second;
}

const ProtocalType* ProtocalParse::type_of_message(const Value& message) {
  const Ref* record = message.get_if<Ref>();
  return record && record->alive() ? find_entry(record->type->cpp_type) : nullptr;
}

void ProtocalParse::write(Ar& ar, const Value& message) {
  const ProtocalType& entry = entry_for_writing(message);
  entry.write(ar, message.get_if<Ref>()->address);
}

// Fields start at their defaults, and if decoding throws, the shared pointer frees the half-filled
// message.
Value ProtocalParse::read(Ar& ar, const ProtocalType& type) {
  auto message = type.make(nullptr);
  type.read(ar, message.get());
  return as_value(type, std::move(message));
}

Value ProtocalParse::copy(const Value& message) {
  const ProtocalType& entry = entry_for_writing(message);
  return as_value(entry, entry.make(message.get_if<Ref>()->address));
}

void ProtocalParse::register_messages() {
  for (const ProtocalType& entry : all()) {
    // Skipping registered types keeps a second call from adding SEND twice.
    if (entry.type->registered) continue;
    entry.describe();
    entry.type->name_space = ProtocalNameSpace;
    detail::add_operation(entry.type->methods, "SEND", send_operation(*entry.type));
  }
}

}  // namespace kest
