// The bag, the shop, mail, chat, rankings and the server's dialogs. Only the scripts send and read these.
#pragma once

#include "net/protocol/records.h"

namespace kest::protocal {

// --- Bag, items and red points

struct ST_ITEM_LIST {
  std::vector<ITEM_BAG_PACK> list;
  KEST_MESSAGE(ST_ITEM_LIST, list);
};

// The three lists carry different amounts of detail: ITEM_DEL has unid and id, ITEM_CHANGE adds
// count and flag, and ITEM_BAG adds prop too. A change to an item's prop therefore cannot be
// expressed through ups.
struct ST_ITEM_CHANGE {
  std::vector<ITEM_DEL> dels;
  std::vector<ITEM_CHANGE> ups;
  std::vector<ITEM_BAG> news;
  KEST_MESSAGE(ST_ITEM_CHANGE, dels, ups, news);
};

struct PT_ITEM_USE {
  std::int32_t unid = 0;
  // A double holds whole numbers exactly up to 9007199254740992, well past int32's 2147483647.
  double count = 0;
  std::string args;
  // SEND fills the members in declaration order, while the wire follows this list, so a new field
  // needs the same place in both. A shorter call such as SEND(7, 1) still compiles and leaves args
  // empty.
  KEST_MESSAGE(PT_ITEM_USE, unid, count, args);
};

struct PT_ITEM_BATCH_USE {
  // This takes id where PT_ITEM_USE takes unid. Both are int32, so the compiler cannot catch one
  // passed for the other.
  std::int32_t id = 0;
  double count = 0;
  std::string args;
  KEST_MESSAGE(PT_ITEM_BATCH_USE, id, count, args);
};

struct PT_ITEM_BATCH_SELL {
  std::int32_t id = 0;
  double count = 0;
  KEST_MESSAGE(PT_ITEM_BATCH_SELL, id, count);
};

struct PT_ITEM_SORT_OUT {
  KEST_MESSAGE(PT_ITEM_SORT_OUT);
};

struct ST_ITEM_SORT_OUT {
  std::int32_t code = 0;
  KEST_MESSAGE(ST_ITEM_SORT_OUT, code);
};

struct PT_ITEM_REMOVE_REDPOINT {
  std::int32_t tab = 0;
  KEST_MESSAGE(PT_ITEM_REMOVE_REDPOINT, tab);
};

struct ST_REWARD_ITEMS {
  std::vector<SHOW_ITEM> show_list;
  // SEND's construction allows narrowing, so 200 passed here would become -56 without a compile
  // error.
  std::int8_t show_bit = 0;
  std::int32_t tips_cb_type = 0;
  KEST_MESSAGE(ST_REWARD_ITEMS, show_list, show_bit, tips_cb_type);
};

struct ST_VITEM_LIST {
  std::vector<ITEM> list;
  KEST_MESSAGE(ST_VITEM_LIST, list);
};

struct ST_VITEM_UPDATE : ITEM {
  // SEND(5, 10) builds ITEM(5, 10) and then this object from it, as a base is the first element of
  // an aggregate. It also hides the SEND inherited from ITEM, which would hand over ITEM's type
  // instead.
  KEST_MESSAGE_LIKE(ST_VITEM_UPDATE, ITEM);
};

struct ST_SET_REDPOINT {
  std::vector<redpoint> list;
  KEST_MESSAGE(ST_SET_REDPOINT, list);
};

// --- Shop

struct ST_SYNC_SHOP_DATA {
  std::int32_t sync_mode = 0;
  std::vector<SHOP> shop_list;
  KEST_MESSAGE(ST_SYNC_SHOP_DATA, sync_mode, shop_list);
};

struct PT_SHOP_BUY {
  std::int32_t shop_id = 0;
  std::int32_t grid_id = 0;
  // SHOP has an item_version of the same type, one for the whole shop and not one for each grid.
  std::int32_t item_version = 0;
  KEST_MESSAGE(PT_SHOP_BUY, shop_id, grid_id, item_version);
};

struct PT_SHOP_REFRESH {
  std::int32_t shop_id = 0;
  KEST_MESSAGE(PT_SHOP_REFRESH, shop_id);
};

struct PT_SHOP_CLICK_LABEL {
  std::int32_t shop_id = 0;
  KEST_MESSAGE(PT_SHOP_CLICK_LABEL, shop_id);
};

// --- Mail

struct PT_MAIL_LIST {
  KEST_MESSAGE(PT_MAIL_LIST);
};

struct ST_MAIL_LIST {
  std::uint8_t ltype = 0;
  std::vector<MAIL_INFO> list;
  KEST_MESSAGE(ST_MAIL_LIST, ltype, list);
};

struct ST_MAIL_ADD {
  // MAIL_INFO contains TMsg values, so this message can be read but not sent.
  MAIL_INFO info;
  KEST_MESSAGE(ST_MAIL_ADD, info);
};

struct PT_MAIL_READ {
  std::int32_t id = 0;
  KEST_MESSAGE(PT_MAIL_READ, id);
};

struct ST_MAIL_READ {
  // This is a list although PT_MAIL_READ names one id, so a handler has to loop and accept an
  // empty list.
  std::vector<std::int32_t> list;
  KEST_MESSAGE(ST_MAIL_READ, list);
};

struct PT_MAIL_DATA {
  std::int32_t id = 0;
  KEST_MESSAGE(PT_MAIL_DATA, id);
};

struct ST_MAIL_DATA {
  std::int32_t id = 0;
  std::int32_t no = 0;
  std::vector<ITEM> items;
  std::vector<TMsg> content_params;
  KEST_MESSAGE(ST_MAIL_DATA, id, no, items, content_params);
};

struct PT_MAIL_PICK {
  std::int32_t id = 0;
  KEST_MESSAGE(PT_MAIL_PICK, id);
};

struct ST_MAIL_PICK {
  std::vector<std::int32_t> list;
  KEST_MESSAGE(ST_MAIL_PICK, list);
};

struct PT_MAIL_DELETE {
  std::int32_t id = 0;
  KEST_MESSAGE(PT_MAIL_DELETE, id);
};

struct PT_MAIL_BATCH_DELETE {
  std::vector<std::int32_t> list;
  // Pass a real vector: SEND({1, 2}) does not compile, because a template argument cannot be
  // deduced from a braced list.
  KEST_MESSAGE(PT_MAIL_BATCH_DELETE, list);
};

struct ST_MAIL_DELETE {
  std::vector<std::int32_t> list;
  KEST_MESSAGE(ST_MAIL_DELETE, list);
};

struct PT_MAIL_FAVORITES {
  std::int32_t id = 0;
  bool on = false;
  KEST_MESSAGE(PT_MAIL_FAVORITES, id, on);
};

struct ST_MAIL_FAVORITES {
  std::int32_t id = 0;
  bool on = false;
  std::int32_t ftime = 0;
  KEST_MESSAGE(ST_MAIL_FAVORITES, id, on, ftime);
};

struct ST_MAIL_RESET {
  KEST_MESSAGE(ST_MAIL_RESET);
};

// --- Chat

struct PT_CHAT_MSG {
  std::int32_t channel_id = 0;
  std::int16_t msg_type = 0;
  std::vector<std::string> arg_list;
  std::string msg;
  std::uint64_t toplayer_id = 0;
  std::int32_t log_hero_unid = 0;
  KEST_MESSAGE(PT_CHAT_MSG, channel_id, msg_type, arg_list, msg, toplayer_id, log_hero_unid);
};

struct ST_CHAT_MSG {
  // Here the id travels before the type, the reverse of the channel record. Reordering one to
  // match the other would change its wire format.
  std::int32_t channel_id = 0;
  std::int8_t channel_type = 0;
  std::vector<chatmsg> channel_msg;
  KEST_MESSAGE(ST_CHAT_MSG, channel_id, channel_type, channel_msg);
};

struct ST_CHAT_MSG_BROADCAST {
  // Whole ST_CHAT_MSG values are nested here, so a field added there changes this message too.
  std::vector<ST_CHAT_MSG> list;
  KEST_MESSAGE(ST_CHAT_MSG_BROADCAST, list);
};

struct ST_SEND_CHAT_CHANNEL {
  std::vector<channel> channel_list;
  KEST_MESSAGE(ST_SEND_CHAT_CHANNEL, channel_list);
};

struct PT_CHAT_LOG_OPEN_UI {
  KEST_MESSAGE(PT_CHAT_LOG_OPEN_UI);
};

// --- Ranking

struct PT_RANK_DATA_NEW {
  std::string name;
  KEST_MESSAGE(PT_RANK_DATA_NEW, name);
};

struct ST_RANK_DATA {
  std::int32_t randkey = 0;
  std::string name;
  std::int32_t rid = 0;
  std::string extra;
  std::string mine;
  bool isend = false;
  std::string list;
  KEST_MESSAGE(ST_RANK_DATA, randkey, name, rid, extra, mine, isend, list);
};

struct ST_RANK_DATA_LIST {
  std::int32_t randkey = 0;
  std::string name;
  bool isend = false;
  // The list is a single string and not a vector of records, so its inner layout is not described
  // by these fields.
  std::string list;
  KEST_MESSAGE(ST_RANK_DATA_LIST, randkey, name, isend, list);
};

struct PT_RANK_THUMB_UP {
  std::string name;
  std::uint16_t pos = 0;
  KEST_MESSAGE(PT_RANK_THUMB_UP, name, pos);
};

struct ST_RANK_THUMB_UP {
  std::string name;
  // Being a UByteArray, this reaches scripts as a list of numbers. One entry can hold at most 255.
  UByteArray cnts;
  KEST_MESSAGE(ST_RANK_THUMB_UP, name, cnts);
};

// --- Server dialogs

struct ST_DIALOG_OPEN {
  // PT_DIALOG_SELECT and ST_DIALOG_CANCEL identify their dialog by this number alone, so keep it
  // for as long as the dialog is open.
  std::uint32_t seqid = 0;
  TMsg content;
  std::vector<DIALOG_BTN> btns;
  KEST_MESSAGE(ST_DIALOG_OPEN, seqid, content, btns);
};

struct PT_DIALOG_SELECT {
  std::uint32_t seqid = 0;
  // This has the type of DIALOG_BTN::btn_type. An index into btns would also compile here, but it
  // is a different number.
  std::int32_t btn_type = 0;
  KEST_MESSAGE(PT_DIALOG_SELECT, seqid, btn_type);
};

struct ST_DIALOG_CANCEL {
  std::uint32_t seqid = 0;
  KEST_MESSAGE(ST_DIALOG_CANCEL, seqid);
};

}  // namespace kest::protocal
