// What a channel tells the main thread: a received body, or a change of its connection.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/enum.h"
#include "base/value.h"

namespace kest {

class Ar;
class Channel;

// One received body.
struct RpcCall {
  std::uint16_t fid = 0;
  std::shared_ptr<Ar> ar;  // positioned after the id; null once the body has been decoded
  Value data;              // the message, if it was decoded on the socket thread

  // With `decode`, a body whose id has a message struct is decoded at once. A bad body is a FormatError.
  static RpcCall from_body(Bytes body, bool decode);
  // Ends the archive for everyone who shares it.
  void Dispose();
};

struct ChannelMessage {
  // Events from 0, warnings from 10, and from 20 the errors that end a connection.
  KEST_MEMBER_ENUM(Type, std::int32_t, RRC = 0, TERMINATED, CONNECT_SUCCESS, HEART_BEAT, DEBUG,
                   WARN_RPC_INVALID_FID = 10, WARN_RPC_INVALID_PACKET_LENGTH, WARN_RPC_SEND_FAIL,
                   ERR_SOCKET_CONNECT_FAIL = 20, ERR_SOCKET_CLOSED, ERR_SOCKET, ERR_DNS_SOLVE_FAIL, ERR_CONN_UNKNOW);

  static constexpr bool IsCritical(Type type) { return type >= Type::ERR_SOCKET_CONNECT_FAIL; }
  static constexpr bool IsWarning(Type type) { return type >= Type::WARN_RPC_INVALID_FID && !IsCritical(type); }

  Type type_ = Type::RRC;
  std::int32_t errCode_ = 0;  // the reason of a termination, the serial of a failed send, or a socket's error code
  std::string errMsg_;
  RpcCall call_;
  Channel* ch_ = nullptr;  // the pool keeps it for as long as it keeps the message
  // If set, the channel reads no more until the main thread has reached this message and called this.
  std::function<void()> resume_reading_;

  std::string What() const { return errMsg_.empty() ? enum_name(type_) : errMsg_; }
};

// The id's name, or else its number.
std::string protocal_name(std::uint16_t id);

}  // namespace kest
