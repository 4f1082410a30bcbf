// What every message and record is made of. Each is a plain struct whose fields travel in the order stated.
//
//   protocal::PT_INST_CTRL_PROP_INT::SEND(instance_id, fighter_id, 1, health);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/fields.h"

// States the fields, and adds the static SEND, which takes one argument for each.
#define KEST_MESSAGE(Name, ...)                                                          \
  template <class... Fields>                                                             \
  static void SEND(Fields&&... fields) {                                                 \
    ::kest::protocal::send_new(std::make_shared<Name>(std::forward<Fields>(fields)...)); \
  }                                                                                      \
  KEST_FIELDS(__VA_ARGS__)

// For a message that has its own id and exactly its base's fields.
#define KEST_MESSAGE_LIKE(Name, Base)                                                          \
  template <class... Fields>                                                                   \
  static void SEND(Fields&&... fields) {                                                       \
    ::kest::protocal::send_new(std::make_shared<Name>(Base(std::forward<Fields>(fields)...))); \
  }                                                                                            \
  static_assert(true)

namespace kest::protocal {

// A server's text, translated and formatted as it was read. It cannot be sent.
struct TMsg {
  std::string msg_;
  KEST_FIELDS(msg_);

  const std::string& to_string() const { return msg_; }
};

// An angle in whole degrees.
struct IntDegree {
  std::int32_t degree_ = 0;
  KEST_FIELDS(degree_);
};

// Small numbers. Scripts see a list, where they would see plain `Bytes` as a string.
struct UByteArray : std::vector<std::uint8_t> {
  using vector::vector;
};

// Hands a message to `ProtocalConst::SEND`.
void send_new(const std::type_info& type, std::shared_ptr<void> message);

template <class Message>
void send_new(std::shared_ptr<Message> message) {
  send_new(typeid(Message), std::move(message));
}

}  // namespace kest::protocal
