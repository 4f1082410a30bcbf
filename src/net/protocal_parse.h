// The registry of the message structs, and their encoding where the type is known only at run time. A message is then
// a Value that holds the record. The registry is built on first use and never changes, so any thread may use it.
#pragma once

#include <optional>
#include <span>

#include "base/delegate.h"
#include "net/protocol/protocal.h"

namespace kest {

class Ar;

class ProtocalParse {
 public:
  // Where the message structs live, for the scripts and in log lines.
  static constexpr std::string_view ProtocalNameSpace = "KestProtocal";

  struct ProtocalType {
    TypeInfo* type;
    std::optional<Protocal> id;  // a record has none
    void (*write)(Ar& ar, const void* message);
    void (*read)(Ar& ar, void* message);
    std::shared_ptr<void> (*make)(const void* model);  // a copy, or with null one with default fields
    void (*describe)();
  };

  static std::span<const ProtocalType> all();
  // Null for an id without a struct.
  static const ProtocalType* get_protocal_type(Protocal id);
  // Null for a value that is no message or record.
  static const ProtocalType* type_of_message(const Value& message);

  // Appends the fields; the caller has written the id.
  static void write(Ar& ar, const Value& message);
  // From an archive positioned after the id.
  static Value read(Ar& ar, const ProtocalType& type);
  // One that shares nothing with `message`, for handing to another thread.
  static Value copy(const Value& message);

  // Files every struct with the type registry, each with its SEND.
  static void register_messages();
};

struct ProtocalConst {
  // Where every message's SEND ends up; `ClientNet` installs it.
  static inline Delegate<void(Value message)> SEND;
  // Names the revision of the catalogue. The scripts send it in PT_CERTIFY.
  static inline std::string version = "5f0c1e7a93b44d26a8e1c47b02d9f635";
};

}  // namespace kest
