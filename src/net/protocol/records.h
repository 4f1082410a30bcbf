// The records that messages nest. They have no id and never travel alone. Counts of items are doubles on the wire.
#pragma once

#include "net/protocol/message.h"

namespace kest::protocal {

// --- Login, server list and notices

struct ZONE {
  std::uint32_t id = 0;
  std::string name;
  // The macro gives records a SEND as well, but a record has no id, so use it only as a field of a
  // message.
  KEST_MESSAGE(ZONE, id, name);
};

struct SERVER {
  // id and group are both uint32 and adjacent, so exchanging them in a constructor call compiles.
  std::uint32_t id = 0;
  std::uint32_t group = 0;
  std::string name;
  std::uint8_t flag = 0;
  std::uint32_t status = 0;
  std::uint32_t updated = 0;
  std::string pname;
  std::string ip;
  std::uint16_t port = 0;
  std::string intro;
  KEST_MESSAGE(SERVER, id, group, name, flag, status, updated, pname, ip, port, intro);
};

struct NOTICE {
  // Here priority is 8 unsigned bits, 0 to 255, while POPUP_INFO's is a signed 32-bit number. Do
  // not move values between the two without a range check.
  std::uint8_t priority = 0;
  std::string tab;
  std::string title;
  std::string content;
  KEST_MESSAGE(NOTICE, priority, tab, title, content);
};

struct DEVICE_DATA {
  std::string key;
  std::string value;
  KEST_MESSAGE(DEVICE_DATA, key, value);
};

struct POPUP_INFO {
  std::int32_t id = 0;
  std::int32_t priority = 0;
  KEST_MESSAGE(POPUP_INFO, id, priority);
};

struct CLIENT_URL {
  std::int32_t client_url_id = 0;
  std::string url;
  KEST_MESSAGE(CLIENT_URL, client_url_id, url);
};

// --- Items and red points

struct ITEM {
  // ST_VITEM_UPDATE derives from this struct, so a field added here joins that message too, along
  // with each list of ITEM nested elsewhere.
  std::int32_t id = 0;
  double count = 0;
  KEST_MESSAGE(ITEM, id, count);
};

struct ITEM_BAG {
  std::int32_t unid = 0;
  std::int32_t id = 0;
  double count = 0;
  std::uint8_t flag = 0;
  // ITEM_CHANGE has no prop, so code that applies one to a stored ITEM_BAG must leave this string
  // as it was.
  std::string prop;
  KEST_MESSAGE(ITEM_BAG, unid, id, count, flag, prop);
};

struct ITEM_CHANGE {
  std::int32_t unid = 0;
  std::int32_t id = 0;
  // This count is a double like ITEM_BAG's, so copying it across loses nothing. Casting to int32
  // on the way would limit it to 2147483647.
  double count = 0;
  std::uint8_t flag = 0;
  KEST_MESSAGE(ITEM_CHANGE, unid, id, count, flag);
};

struct ITEM_DEL {
  std::int32_t unid = 0;
  std::int32_t id = 0;
  KEST_MESSAGE(ITEM_DEL, unid, id);
};

struct ITEM_BAG_PACK {
  std::uint8_t tab = 0;
  // The capacity is separate from the number of entries. Subtracting list.size() from it is
  // unsigned arithmetic, so 50 - 60 wraps to a huge number; compare the two first.
  std::uint16_t capacity = 0;
  std::vector<ITEM_BAG> list;
  KEST_MESSAGE(ITEM_BAG_PACK, tab, capacity, list);
};

struct SHOW_ITEM {
  std::int32_t id = 0;
  double count = 0;
  // trans_id and trans_count default to zero together, so a SHOW_ITEM built from just an id and a
  // count leaves the second pair at 0.
  std::int32_t trans_id = 0;
  double trans_count = 0;
  KEST_MESSAGE(SHOW_ITEM, id, count, trans_id, trans_count);
};

struct redpoint {
  // Signed 16 bits end at 32767, and an id of 32768 converted to this type becomes -32768.
  std::int16_t id = 0;
  std::int16_t count = 0;
  KEST_MESSAGE(redpoint, id, count);
};

// --- Mail, dialogs and chat

struct MAIL_INFO {
  std::int32_t id = 0;
  std::int32_t no = 0;
  std::int32_t ctime = 0;
  std::int32_t ftime = 0;
  std::int32_t ltime = 0;
  std::uint8_t isread = 0;
  std::uint8_t hasitem = 0;
  std::uint8_t isreceived = 0;
  TMsg title;
  // These are TMsg values and not raw strings, so each is already translated, and a MAIL_INFO
  // cannot be sent.
  std::vector<TMsg> subtitle_params;
  KEST_MESSAGE(MAIL_INFO, id, no, ctime, ftime, ltime, isread, hasitem, isreceived, title, subtitle_params);
};

struct DIALOG_BTN {
  std::int32_t btn_type = 0;
  TMsg label;
  // The args are plain strings that reach the reader untranslated, unlike the label beside them.
  std::vector<std::string> args;
  KEST_MESSAGE(DIALOG_BTN, btn_type, label, args);
};

struct channel {
  // The type is 8 bits and the id 32. Swapping the two when building a channel compiles and cuts
  // the id down: 300 becomes 44.
  std::int8_t channel_type = 0;
  std::int32_t channel_id = 0;
  KEST_MESSAGE(channel, channel_type, channel_id);
};

struct chatmsg {
  std::uint64_t sender_id = 0;
  std::string sender_name;
  // An int8 goes to a C++ stream as a character, so a level of 65 would print as A. Convert it to
  // int before formatting.
  std::int8_t sender_level = 0;
  std::int32_t head_icon_id = 0;
  std::int16_t msg_type = 0;
  // Raw arguments and translated ones are kept in two separate vectors. Nothing here ties their
  // lengths together, so check each one's size before indexing.
  std::vector<std::string> arg_list;
  std::vector<TMsg> tmsg_list;
  std::string msg;
  std::int32_t time = 0;
  KEST_MESSAGE(chatmsg, sender_id, sender_name, sender_level, head_icon_id, msg_type, arg_list, tmsg_list, msg, time);
};

// --- Tasks and achievements

struct TASK {
  std::string task_id;
  // A double keeps fractions and large totals; compare it with care if it was built up from
  // fractional steps.
  double progress = 0;
  std::uint8_t state = 0;
  KEST_MESSAGE(TASK, task_id, progress, state);
};

struct TASK_TIME {
  // This repeats TASK's task_id and carries times but no progress or state, so the two records are
  // joined on that string.
  std::string task_id;
  std::int32_t create_time = 0;
  std::int32_t end_time = 0;
  KEST_MESSAGE(TASK_TIME, task_id, create_time, end_time);
};

struct ACHIEVEMENT {
  std::int32_t achievement_type = 0;
  std::int32_t exp_num = 0;
  std::int32_t cur_level = 0;
  std::int32_t state = 0;
  KEST_MESSAGE(ACHIEVEMENT, achievement_type, exp_num, cur_level, state);
};

// --- Heroes, skills, genes and equipment

struct hero_slot_item {
  std::int32_t slot = 0;
  // SPINE_SKILL_GENE has a gene_unid of the same type, next to a string gene_id. Use the number to
  // find that record from a slot.
  std::int32_t gene_unid = 0;
  KEST_MESSAGE(hero_slot_item, slot, gene_unid);
};

struct hero_prop {
  std::string name;
  // A float holds whole numbers exactly only up to 16777216; 16777217 is rounded to that.
  float val = 0;
  KEST_MESSAGE(hero_prop, name, val);
};

struct hero_equipment_item {
  std::int32_t slot = 0;
  std::int32_t equipment_id = 0;
  std::int32_t slot_level = 0;
  KEST_MESSAGE(hero_equipment_item, slot, equipment_id, slot_level);
};

struct skill_slot_info {
  std::int32_t slot = 0;
  // hero_skill_group has a group_id of this type, and its skill_list uses the same string type for
  // skill_id, so a slot can be looked up there by both.
  std::int32_t group_id = 0;
  std::string skill_id;
  KEST_MESSAGE(skill_slot_info, slot, group_id, skill_id);
};

// The four records nested here are declared above it, because a vector's element type must be
// known by name first.
struct hero_data {
  std::int32_t unid = 0;
  std::int32_t hero_id = 0;
  std::int32_t hero_level = 0;
  std::int32_t hero_exp = 0;
  std::int32_t hero_last_exp_time = 0;
  std::int32_t hero_stamina = 0;
  // Entries in the three slot lists name their own slot, so search by that field and not by
  // position. A list holding only slot 3 has it at index 0.
  std::vector<hero_slot_item> hero_spine_slot;
  std::vector<hero_prop> hero_props;
  std::vector<hero_equipment_item> hero_equipment_slot;
  std::vector<skill_slot_info> hero_skill_slot;
  KEST_MESSAGE(hero_data, unid, hero_id, hero_level, hero_exp, hero_last_exp_time, hero_stamina, hero_spine_slot,
               hero_props, hero_equipment_slot, hero_skill_slot);
};

struct skill_info {
  std::string skill_id;
  std::int32_t skill_level = 0;
  KEST_MESSAGE(skill_info, skill_id, skill_level);
};

// Four other records nest this one, for skill groups, skill slots, black boxes and black box
// groups, so a field added here changes all of their formats.
struct condition_info {
  std::string condition_id;
  std::string condition_type;
  double condition_num = 0;
  // An unfilled record has 0 in both numbers, so a test of cur_num >= condition_num succeeds on
  // it. Do not take a default-built condition for an unmet one.
  double cur_num = 0;
  KEST_MESSAGE(condition_info, condition_id, condition_type, condition_num, cur_num);
};

struct hero_skill_group {
  std::int32_t group_id = 0;
  std::vector<skill_info> skill_list;
  std::vector<condition_info> condition_list;
  KEST_MESSAGE(hero_skill_group, group_id, skill_list, condition_list);
};

struct skill_slot_condition_info {
  std::int32_t skill_slot_id = 0;
  std::vector<condition_info> condition_list;
  KEST_MESSAGE(skill_slot_condition_info, skill_slot_id, condition_list);
};

struct SPINE_SKILL_GENE {
  std::int32_t gene_unid = 0;
  std::string gene_id;
  std::int32_t level = 0;
  KEST_MESSAGE(SPINE_SKILL_GENE, gene_unid, gene_id, level);
};

struct DUMMY_SKILL_GENE {
  std::string gene_id;
  // This count is an int32, unlike the double counts of ITEM. There is no unid either, so equal
  // genes are told apart by gene_id alone.
  std::int32_t count = 0;
  KEST_MESSAGE(DUMMY_SKILL_GENE, gene_id, count);
};

// This is hero_equipment_item without slot_level, so copying from here must not reset a level held
// there.
struct EQUIPMENT_SLOT {
  std::int32_t slot = 0;
  std::int32_t equipment_id = 0;
  KEST_MESSAGE(EQUIPMENT_SLOT, slot, equipment_id);
};

// --- Instances and wanted targets

struct INST_UNIT_DATA {
  std::string no;
  // One byte holds levels up to 255. A value of 256 would be stored as 0.
  std::uint8_t lv = 0;
  KEST_MESSAGE(INST_UNIT_DATA, no, lv);
};

struct INST_PLAYER_DATA {
  std::uint64_t pid = 0;
  std::uint8_t side = 0;
  // The units belong to the player that contains them and carry no pid, so keep the player at hand
  // when flattening the lists.
  std::vector<INST_UNIT_DATA> units;
  KEST_MESSAGE(INST_PLAYER_DATA, pid, side, units);
};

struct INST_UNIT_SKILL {
  std::string no;
  std::uint8_t lv = 0;
  std::uint8_t slot = 0;
  std::string formula;
  std::string formulasp;
  std::uint8_t type = 0;
  std::uint8_t hpp = 0;
  KEST_MESSAGE(INST_UNIT_SKILL, no, lv, slot, formula, formulasp, type, hpp);
};

struct WANTED_INFO {
  // Here no is a number, while in the INST_ records it is a string. The two cannot be compared
  // without a conversion.
  std::uint32_t no = 0;
  std::uint32_t sno = 0;
  std::uint32_t dropid = 0;
  double score = 0;
  std::string basic_level_no;
  std::string unit_no;
  std::uint8_t unit_hpp = 0;
  std::uint8_t unit_lv = 0;
  std::uint8_t state = 0;
  std::uint32_t time = 0;
  std::uint8_t urgent = 0;
  std::uint32_t npc_slot = 0;
  KEST_MESSAGE(WANTED_INFO, no, sno, dropid, score, basic_level_no, unit_no, unit_hpp, unit_lv, state, time, urgent,
               npc_slot);
};

// --- Robots

struct ROBOT_INFO {
  std::uint32_t id = 0;
  std::uint8_t assembly = 0;
  std::uint32_t time = 0;
  std::int32_t lv = 0;
  // ROBOT_DROP's pos is 32 bits wide. Comparing the two is fine, but storing that one here keeps
  // only the low 8 bits, so 257 becomes 1.
  std::uint8_t pos = 0;
  std::uint32_t acctime = 0;
  std::vector<ITEM> accitems;
  KEST_MESSAGE(ROBOT_INFO, id, assembly, time, lv, pos, acctime, accitems);
};

struct ROBOT_DROP {
  std::uint32_t pos = 0;
  std::uint8_t cnt = 0;
  KEST_MESSAGE(ROBOT_DROP, pos, cnt);
};

struct ROBOT_TRAINING_REWARD {
  std::uint32_t id = 0;
  // This time is signed, whereas ROBOT_INFO's times are unsigned. Mixing them in one expression
  // makes the result unsigned.
  std::int32_t time = 0;
  std::vector<ITEM> items;
  KEST_MESSAGE(ROBOT_TRAINING_REWARD, id, time, items);
};

// --- Workshop, orders, shop, city, investment and black box

struct PROD_BUILDING {
  std::string building_id;
  std::int32_t building_level = 0;
  std::int32_t unlock_slot = 0;
  // The end times are signed, so subtracting a later int32 time gives a negative result, 100 - 130
  // = -30, and does not wrap.
  std::int32_t upgrade_end_time = 0;
  std::int32_t produce_end_time = 0;
  std::vector<std::int32_t> product_list;
  KEST_MESSAGE(PROD_BUILDING, building_id, building_level, unlock_slot, upgrade_end_time, produce_end_time,
               product_list);
};

struct SMALL_ORDER {
  std::int32_t index = 0;
  std::string order_id;
  std::int32_t slot = 0;
  std::int32_t cd_end_time = 0;
  std::string npc_id;
  std::string accept_dialog;
  std::string finish_dialog;
  KEST_MESSAGE(SMALL_ORDER, index, order_id, slot, cd_end_time, npc_id, accept_dialog, finish_dialog);
};

struct BIG_ORDER {
  std::int32_t index = 0;
  std::string order_id;
  // A big order can cover several slots where SMALL_ORDER has exactly one, so loop over this list
  // and allow for it being empty.
  std::vector<std::int32_t> slot_list;
  std::int32_t reward_time = 0;
  KEST_MESSAGE(BIG_ORDER, index, order_id, slot_list, reward_time);
};

struct SHOP_GRID {
  // Entries carry their own grid_id, which PT_SHOP_BUY also takes. Send that id and not the
  // entry's position in grid_list.
  std::int32_t grid_id = 0;
  std::int32_t item_group_id = 0;
  std::int32_t shop_item_index = 0;
  std::int32_t remain_buy_times = 0;
  KEST_MESSAGE(SHOP_GRID, grid_id, item_group_id, shop_item_index, remain_buy_times);
};

struct SHOP {
  std::int32_t shop_id = 0;
  // Neighbouring int32 fields make this record easy to misfill: the first seven values can be
  // exchanged without a compile error. Build it by member name where possible.
  std::int32_t item_version = 0;
  std::int32_t viewed = 0;
  std::int32_t remain_refresh_times = 0;
  std::int32_t refresh_cd_end_time = 0;
  std::int32_t daily_cost_refresh_times = 0;
  std::int32_t next_refresh_time = 0;
  std::vector<SHOP_GRID> grid_list;
  KEST_MESSAGE(SHOP, shop_id, item_version, viewed, remain_refresh_times, refresh_cd_end_time, daily_cost_refresh_times,
               next_refresh_time, grid_list);
};

struct CITY_AREA_INFO {
  std::int32_t area = 0;
  // unlock and finish have the same type, and the struct does not stop a number from appearing in
  // both, or in finish alone.
  std::vector<std::int32_t> unlock;
  std::vector<std::int32_t> finish;
  KEST_MESSAGE(CITY_AREA_INFO, area, unlock, finish);
};

struct INVEST_INFO {
  std::int32_t id = 0;
  std::int32_t lv = 0;
  // Nothing here keeps lv at or below maxlv, so a subtraction of the two can be negative.
  std::int32_t maxlv = 0;
  KEST_MESSAGE(INVEST_INFO, id, lv, maxlv);
};

struct blackbox_info {
  std::int32_t blackbox_id = 0;
  std::vector<condition_info> condition_list;
  // The progress travels after the condition list, not beside the id, so moving it up in the macro
  // would change the wire order.
  std::int32_t blackbox_progress = 0;
  KEST_MESSAGE(blackbox_info, blackbox_id, condition_list, blackbox_progress);
};

struct blackbox_group_info {
  std::int32_t blackbox_group_id = 0;
  // These conditions belong to the group as a whole, while each entry of blackbox_list brings its
  // own condition_list. Either can be empty independently of the other.
  std::vector<condition_info> group_condition_list;
  std::vector<blackbox_info> blackbox_list;
  KEST_MESSAGE(blackbox_group_info, blackbox_group_id, group_condition_list, blackbox_list);
};

}  // namespace kest::protocal
