// Message bodies, as a server makes and reads them.
#pragma once

#include "net/archive/serialise.h"
#include "net/protocol/protocal.h"

namespace kest::devserver {

template <class Message>
Protocal id_of() {
  static const Protocal id = parse_enum<Protocal>(type_name(typeid(Message))).value();
  return id;
}

// Each in the wire form of its type.
template <class... Fields>
void write_values(Ar& ar, const Fields&... fields) {
  using protocal::write_value;
  (write_value(ar, fields), ...);
}

// An id and these values. For the ids that have no struct.
template <class... Fields>
Bytes raw_body(Protocal id, const Fields&... fields) {
  Ar ar = Ar::store();
  write_values(ar, static_cast<std::uint16_t>(id), fields...);
  return ar.data();
}

template <class Message>
Bytes body_of(const Message& message) {
  return raw_body(id_of<Message>(), message);
}

template <class Message>
Message message_in(const Bytes& body) {
  Ar ar = Ar::load(body);
  ar.read_ushort();
  Message message;
  protocal::read_value(ar, message);
  return message;
}

}  // namespace kest::devserver
