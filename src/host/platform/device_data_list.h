// What the client can tell a server about the device, all as text.
#pragma once

#include <string>

#include "base/fields.h"

namespace kest {

struct DeviceDataList {
  std::string termin_info;  // the model
  std::string os_ver;
  std::string mac;
  std::string ip;
  std::string imei;
  std::string net_mode;
  std::string client_version;
  std::string gpu;
  std::string channel;
  std::string cpu;
  std::string time_zone;  // whole hours
  std::string recommend_lod;
  std::string current_lod;
  std::string media;
  std::string extend;
  // From the SDK's device answer; empty if it gave none.
  std::string osVer;
  std::string terminInfo;
  std::string ip_sdk;
  std::string mac_sdk;
  std::string imei_sdk;
  std::string androidId_sdk;
  std::string oaid_sdk;
  std::string caid_sdk;
  std::string deviceinfo_encode_sdk;  // that answer itself
  std::string deviceinfo_decode_sdk;
  std::string gameTag;
  KEST_FIELDS(termin_info, os_ver, mac, ip, imei, net_mode, client_version, gpu, channel, cpu, time_zone, recommend_lod,
              current_lod, media, extend, osVer, terminInfo, ip_sdk, mac_sdk, imei_sdk, androidId_sdk, oaid_sdk,
              caid_sdk, deviceinfo_encode_sdk, deviceinfo_decode_sdk, gameTag);
};

}  // namespace kest
