// From the login server to a game server, and keeping the link: accounts, queue, pings, server time, notices.
#pragma once

#include "net/protocol/records.h"

namespace kest::protocal {

// --- Login server

struct CL_TYPE_LOGIN {
  // The first eight fields are all strings, so SEND accepts them in any order without an error.
  // Check a call against this declaration order.
  std::string account_key;
  std::string account_name;
  std::string mcode;
  std::string channel_id;
  std::string channel_label;
  std::string sdk_time_stamp;
  std::string sdk_sign;
  std::string sdk_parms_str;
  // Device facts travel as key and value pairs, so another one can be added without changing the
  // message's fields.
  std::vector<DEVICE_DATA> device_data;
  KEST_MESSAGE(CL_TYPE_LOGIN, account_key, account_name, mcode, channel_id, channel_label, sdk_time_stamp, sdk_sign,
               sdk_parms_str, device_data);
};

struct CL_TYPE_MACHINE_INFO {
  std::string account_key;
  std::string cpu_name;
  // Eight unsigned bits: a count of 256 passed to SEND would become 0, with no compile error.
  std::uint8_t cpu_count = 0;
  std::uint8_t shader_level = 0;
  std::uint8_t render_target_count = 0;
  std::uint8_t is_support_shadow = 0;
  std::string gpu_name;
  // The largest value is 4294967295, so a size of 4 GiB expressed in bytes would wrap to 0.
  std::uint32_t gpu_memory = 0;
  KEST_MESSAGE(CL_TYPE_MACHINE_INFO, account_key, cpu_name, cpu_count, shader_level, render_target_count,
               is_support_shadow, gpu_name, gpu_memory);
};

struct CL_TYPE_GET_ZONE_LIST {
  KEST_MESSAGE(CL_TYPE_GET_ZONE_LIST);
};

struct CL_TYPE_GET_SERVER_LIST {
  std::uint32_t zone_id = 0;
  KEST_MESSAGE(CL_TYPE_GET_SERVER_LIST, zone_id);
};

struct CL_TYPE_GET_GAME_NOTICE {
  // LC_TYPE_GAME_NOTICE has a time of the same unsigned type, so its value fits here without
  // conversion.
  std::uint32_t last_time = 0;
  KEST_MESSAGE(CL_TYPE_GET_GAME_NOTICE, last_time);
};

struct CL_TYPE_QUERY_STATUS {
  std::uint32_t id = 0;
  KEST_MESSAGE(CL_TYPE_QUERY_STATUS, id);
};

// PT_CERTIFY repeats token, timestamp, rid, id_card, age and is_fast with the same types, so these
// values can be carried across unconverted. Change a type in both structs or a narrowing copy may
// slip in.
struct LC_TYPE_LOGIN_RESULT {
  std::int32_t code = 0;
  std::string token;
  std::uint32_t timestamp = 0;
  SERVER server;
  std::uint64_t rid = 0;
  bool is_new_account = false;
  std::string id_card;
  std::int32_t age = 0;
  std::int32_t is_fast = 0;
  KEST_MESSAGE(LC_TYPE_LOGIN_RESULT, code, token, timestamp, server, rid, is_new_account, id_card, age, is_fast);
};

struct LC_TYPE_ZONE_LIST {
  // The two lists are flat: a ZONE does not contain its servers, and either list can be empty
  // while the other is not.
  std::vector<ZONE> zones;
  std::vector<SERVER> servers;
  KEST_MESSAGE(LC_TYPE_ZONE_LIST, zones, servers);
};

struct LC_TYPE_SERVER_LIST {
  // The zone is named beside the list, so lists for different zones can be told apart even when
  // they arrive out of order or empty.
  std::uint32_t zone_id = 0;
  std::vector<SERVER> list;
  KEST_MESSAGE(LC_TYPE_SERVER_LIST, zone_id, list);
};

struct LC_TYPE_GAME_NOTICE {
  std::uint32_t time = 0;
  std::vector<NOTICE> list;
  KEST_MESSAGE(LC_TYPE_GAME_NOTICE, time, list);
};

struct LC_TYPE_QUERY_STATUS {
  std::uint32_t id = 0;
  // Both fields match SERVER's id and status in type, so one server's status can be updated
  // without fetching a list again.
  std::uint32_t status = 0;
  KEST_MESSAGE(LC_TYPE_QUERY_STATUS, id, status);
};

// --- Certification and the player

struct PT_CERTIFY {
  std::string account_key;
  std::string account_name;
  std::string token;
  // timestamp and version are neighbouring unsigned fields, so swapping them in a SEND call still
  // compiles.
  std::uint32_t timestamp = 0;
  std::uint32_t version = 0;
  std::string pro_version;
  std::uint64_t rid = 0;
  std::string id_card;
  std::int32_t age = 0;
  std::int32_t is_fast = 0;
  KEST_MESSAGE(PT_CERTIFY, account_key, account_name, token, timestamp, version, pro_version, rid, id_card, age,
               is_fast);
};

struct ST_CERTIFY_RESULT {
  std::int32_t code = 0;
  // PT_REQUEST_SESSION_ALIVE carries a certify_key of this type together with the account_key, so
  // the value must outlive the handling of this result if that request is to be filled in.
  std::int32_t certify_key = 0;
  std::string update_path;
  KEST_MESSAGE(ST_CERTIFY_RESULT, code, certify_key, update_path);
};

struct ST_ACCOUNT_INFO {
  // Keep this as a 64-bit integer. A double cannot represent every value above 9007199254740992,
  // so 9007199254740993 would come back as a different player.
  std::uint64_t player_id = 0;
  std::string player_name;
  std::uint8_t cvlzn = 0;
  std::int32_t rand_key = 0;
  bool is_new = false;
  KEST_MESSAGE(ST_ACCOUNT_INFO, player_id, player_name, cvlzn, rand_key, is_new);
};

struct PT_CREATE_PLAYER {
  std::uint8_t cvlzn = 0;
  // Five strings follow in a row, so the compiler cannot notice two of them exchanged in a SEND
  // call.
  std::string termin_info;
  std::string os_ver;
  std::string ip;
  std::string imei;
  std::string channel;
  KEST_MESSAGE(PT_CREATE_PLAYER, cvlzn, termin_info, os_ver, ip, imei, channel);
};

struct ST_CREATE_PLAYER_RESULT {
  std::int32_t code = 0;
  KEST_MESSAGE(ST_CREATE_PLAYER_RESULT, code);
};

struct PT_JOIN {
  // A signed key passed to SEND is converted modulo 2^32: -1 becomes 4294967295, with the same 32
  // bits.
  std::uint32_t rkey = 0;
  std::int32_t mode = 0;
  std::vector<DEVICE_DATA> device_data;
  KEST_MESSAGE(PT_JOIN, rkey, mode, device_data);
};

struct ST_JOIN_PLAYER_RESULT {
  std::int32_t code = 0;
  KEST_MESSAGE(ST_JOIN_PLAYER_RESULT, code);
};

struct ST_PLAYER_BASE_INFO {
  std::uint64_t player_id = 0;
  std::string name;
  std::int32_t level = 0;
  std::int32_t create_time = 0;
  std::int32_t selhuid = 0;
  std::int32_t train_idx = 0;
  std::int32_t train_sidx = 0;
  std::int32_t guide_dialog_id = 0;
  KEST_MESSAGE(ST_PLAYER_BASE_INFO, player_id, name, level, create_time, selhuid, train_idx, train_sidx,
               guide_dialog_id);
};

struct ST_KICK_PLAYER {
  std::int32_t code = 0;
  // The text is already translated, so to_string() is ready to show. Holding a TMsg also makes
  // this message receive-only.
  TMsg msg;
  KEST_MESSAGE(ST_KICK_PLAYER, code, msg);
};

struct ST_LOGIN_OTHER_PLACE {
  KEST_MESSAGE(ST_LOGIN_OTHER_PLACE);
};

// --- Login queue and keeping the link

struct PT_QUIT_LOGIN_QUEUE {
  KEST_MESSAGE(PT_QUIT_LOGIN_QUEUE);
};

struct ST_LOGIN_QUEUE_ENQUEUE {
  std::uint16_t rank = 0;
  KEST_MESSAGE(ST_LOGIN_QUEUE_ENQUEUE, rank);
};

// The fields equal those of ST_LOGIN_QUEUE_ENQUEUE, but this must stay a separate struct: send_new
// identifies a message by its typeid, and an alias would share the other's.
struct ST_LOGIN_QUEUE_RANK {
  std::uint16_t rank = 0;
  KEST_MESSAGE(ST_LOGIN_QUEUE_RANK, rank);
};

struct ST_LOGIN_QUEUE_QUIT_RET {
  std::uint8_t ret = 0;
  KEST_MESSAGE(ST_LOGIN_QUEUE_QUIT_RET, ret);
};

struct PT_REQUEST_SESSION_ALIVE {
  std::string account_key;
  std::int32_t certify_key = 0;
  bool inbattle = false;
  KEST_MESSAGE(PT_REQUEST_SESSION_ALIVE, account_key, certify_key, inbattle);
};

struct ST_LOGIN_SESSION_ALIVE_RET {
  std::uint8_t alive = 0;
  KEST_MESSAGE(ST_LOGIN_SESSION_ALIVE_RET, alive);
};

struct PT_CLOSE_CONNECT_SESSION {
  KEST_MESSAGE(PT_CLOSE_CONNECT_SESSION);
};

struct ST_LOGIN_CLOSE_SESSION_RET {
  KEST_MESSAGE(ST_LOGIN_CLOSE_SESSION_RET);
};

struct PT_PING {
  // A float has 24 significant bits, so steps grow with the value: near 100000 neighbouring values
  // are 0.0078125 apart. A clock that keeps running loses fine resolution here.
  float time = 0;
  KEST_MESSAGE(PT_PING, time);
};

struct ST_PING {
  // To compare this with a time kept from PT_PING, keep that time as a float too: 0.1 held as a
  // double does not equal 0.1 held as a float.
  float time = 0;
  std::int32_t cur_time_zone = 0;
  std::int32_t server_time = 0;
  KEST_MESSAGE(ST_PING, time, cur_time_zone, server_time);
};

// --- Battlefield

struct ST_MIGRATE_BF_BEGIN {
  std::string bf_ip;
  // Unsigned because ports run up to 65535, past the 32767 that a signed 16-bit field could hold.
  std::uint16_t bf_port = 0;
  std::uint64_t instance_id = 0;
  std::string token;
  KEST_MESSAGE(ST_MIGRATE_BF_BEGIN, bf_ip, bf_port, instance_id, token);
};

struct CF_ASK_BF_REGISTER_DPID {
  // player_id and instance_id are both 64-bit, and the string between them is what makes a shifted
  // argument fail to compile. Exchanging the two numbers would still compile.
  std::uint64_t player_id = 0;
  std::string bf_token_code;
  std::uint64_t instance_id = 0;
  KEST_MESSAGE(CF_ASK_BF_REGISTER_DPID, player_id, bf_token_code, instance_id);
};

// --- Server time

struct ST_SERVER_TIME {
  // This has 8 bits where ST_PING's cur_time_zone has 32. An offset counted in minutes, such as
  // 480, would not fit in -128 to 127.
  std::int8_t time_zone = 0;
  std::int32_t server_time = 0;
  KEST_MESSAGE(ST_SERVER_TIME, time_zone, server_time);
};

struct ST_SERVER_ZERO_TIME {
  // This is unsigned while server_time is signed, so subtracting them directly wraps: 100 - 200
  // gives 4294967196. Widen both to 64 bits first.
  std::uint32_t server_zero_time = 0;
  KEST_MESSAGE(ST_SERVER_ZERO_TIME, server_zero_time);
};

struct ST_AT_RESET_TIME {
  std::uint8_t is_week_reset = 0;
  KEST_MESSAGE(ST_AT_RESET_TIME, is_week_reset);
};

// ST_TIME_CTRL_REFRESH nests this message as its list element, so it must be declared first, and a
// change to its fields alters both formats.
struct ST_TIME_CTRL_CONSUME {
  std::int32_t id = 0;
  std::int32_t val = 0;
  KEST_MESSAGE(ST_TIME_CTRL_CONSUME, id, val);
};

struct ST_TIME_CTRL_REFRESH {
  std::vector<ST_TIME_CTRL_CONSUME> list;
  KEST_MESSAGE(ST_TIME_CTRL_REFRESH, list);
};

// --- Player names

struct PT_GET_RANDOM_NAME {
  std::uint8_t gender = 0;
  KEST_MESSAGE(PT_GET_RANDOM_NAME, gender);
};

struct ST_GET_RANDOM_NAME {
  std::int32_t code = 0;
  std::string name;
  KEST_MESSAGE(ST_GET_RANDOM_NAME, code, name);
};

struct PT_CHANGE_PLAYER_NAME_OPENUI {
  KEST_MESSAGE(PT_CHANGE_PLAYER_NAME_OPENUI);
};

struct ST_CHANGE_PLAYER_NAME_OPENUI {
  std::int32_t cnt = 0;
  // As a vector, the cost can be several items at once or none at all.
  std::vector<ITEM> costs;
  KEST_MESSAGE(ST_CHANGE_PLAYER_NAME_OPENUI, cnt, costs);
};

struct PT_CHANGE_PLAYER_NAME {
  std::string name;
  KEST_MESSAGE(PT_CHANGE_PLAYER_NAME, name);
};

struct ST_CHANGE_PLAYER_NAME {
  std::int32_t code = 0;
  std::string name;
  std::int32_t count = 0;
  KEST_MESSAGE(ST_CHANGE_PLAYER_NAME, code, name, count);
};

// --- Notices, pop-ups and client links

struct PT_GET_GAME_NOTICE {
  std::int32_t request_type = 0;
  KEST_MESSAGE(PT_GET_GAME_NOTICE, request_type);
};

// LC_TYPE_GAME_NOTICE has the same two fields, yet the types are distinct, so code written for one
// does not receive the other.
struct ST_GAME_NOTICE {
  std::uint32_t time = 0;
  std::vector<NOTICE> list;
  KEST_MESSAGE(ST_GAME_NOTICE, time, list);
};

struct ST_LOGIN_POPUP_INFO {
  std::vector<POPUP_INFO> popup_list;
  KEST_MESSAGE(ST_LOGIN_POPUP_INFO, popup_list);
};

struct PT_IGNORE_POPUP_TODAY {
  // This matches POPUP_INFO::id in type. POPUP_INFO's neighbouring priority is an int32 as well
  // and would compile here by mistake.
  std::int32_t id = 0;
  KEST_MESSAGE(PT_IGNORE_POPUP_TODAY, id);
};

struct PT_CLIENT_URL_ACTION {
  // Both fields are int32, so the order of the SEND arguments is the only thing separating the
  // type from the action.
  std::int32_t client_url_type = 0;
  std::int32_t action = 0;
  KEST_MESSAGE(PT_CLIENT_URL_ACTION, client_url_type, action);
};

struct ST_SYNC_CLIENT_URL_DATA {
  // The type opens the message and the status closes it, with two lists between. Both are int32,
  // so read them by name and not by position.
  std::int32_t client_url_type = 0;
  std::vector<CLIENT_URL> client_url_list;
  std::vector<ITEM> rewards;
  std::int32_t client_url_status = 0;
  KEST_MESSAGE(ST_SYNC_CLIENT_URL_DATA, client_url_type, client_url_list, rewards, client_url_status);
};

// --- Server errors and developer commands

struct ST_SEND_ERR_CODE {
  std::int32_t code = 0;
  float showtime = 0;
  // The TMsg arrives formatted, so code is not needed to build the text. An empty message leaves
  // to_string() empty.
  TMsg msg;
  KEST_MESSAGE(ST_SEND_ERR_CODE, code, showtime, msg);
};

struct PT_GM_MSG {
  std::string func;
  std::int8_t ttype = 0;
  std::int8_t argsType = 0;
  // The arguments travel as one string, so several of them must be packed into it before SEND is
  // called.
  std::string args;
  KEST_MESSAGE(PT_GM_MSG, func, ttype, argsType, args);
};

struct ST_CLIENT_GM {
  std::string command_str;
  KEST_MESSAGE(ST_CLIENT_GM, command_str);
};

}  // namespace kest::protocal
