/*
 * Splits a received body into its leading id and the rest, which is decoded into a message or kept
 * as an archive for a handler to read.
 */
#include "net/transport/channel_message.h"

#include "base/format.h"
#include "net/archive/ar.h"
#include "net/protocal_parse.h"

namespace kest {

RpcCall RpcCall::from_body(Bytes body, bool decode) {
  Ar ar = Ar::load(std::move(body));
  const std::uint16_t fid = ar.read_ushort();
  const auto* type = decode ? ProtocalParse::get_protocal_type(static_cast<Protocal>(fid)) : nullptr;
  if (!type) return {.fid = fid, .ar = std::make_shared<Ar>(std::move(ar))};
  try {
    return {.fid = fid, .data = ProtocalParse::read(ar, *type)};
  } catch (const Error& error) {
    throw FormatError(format_text("{0} dropped: {1}", protocal_name(fid), error.what()));
  }
}

void RpcCall::Dispose() {
  if (ar) ar->Dispose();
  // With the pointer gone, a second call does nothing.
  ar = nullptr;
}

std::string protocal_name(std::uint16_t id) { return enum_name(static_cast<Protocal>(id)); }

}  // namespace kest
