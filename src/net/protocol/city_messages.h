// The world around the fights: tasks, guides, activities and the economy. Only the scripts send and read these.
#pragma once

#include "net/protocol/records.h"

namespace kest::protocal {

// --- Tasks, daily rewards and achievements

struct ST_TASK_SYNC_ALL {
  std::vector<TASK> list;
  // Scripts read this as a list but set it from Bytes, as the Convert specialisation in
  // catalogue.h defines.
  UByteArray daily_rewards;
  KEST_MESSAGE(ST_TASK_SYNC_ALL, list, daily_rewards);
};

struct ST_TASK_ADD {
  TASK task;
  KEST_MESSAGE(ST_TASK_ADD, task);
};

struct ST_TASK_ADD_LIST {
  std::vector<TASK> list;
  KEST_MESSAGE(ST_TASK_ADD_LIST, list);
};

// Carries a full TASK, as ST_TASK_ADD does, with no mark of which fields changed. The two layouts
// are equal and the struct's name decides the id.
struct ST_TASK_UPDATE {
  TASK task;
  KEST_MESSAGE(ST_TASK_UPDATE, task);
};

struct ST_TASK_DELETE {
  std::string task_id;
  KEST_MESSAGE(ST_TASK_DELETE, task_id);
};

// The check for absent texts looks at fields that are themselves texts, so nil for this list is
// not reported by it.
struct ST_TASK_FINISH_LIST {
  std::vector<std::string> finish_task;
  KEST_MESSAGE(ST_TASK_FINISH_LIST, finish_task);
};

// No fields, so the id is the whole message and SEND takes an empty argument list.
struct ST_TASK_DAILY_RESET {
  KEST_MESSAGE(ST_TASK_DAILY_RESET);
};

// This request and the next three have the same single field. Using the wrong one still encodes
// without an error, since the type alone tells them apart.
struct PT_TASK_TAKE_REWARD {
  std::string task_id;
  KEST_MESSAGE(PT_TASK_TAKE_REWARD, task_id);
};

struct PT_TASK_TALK {
  std::string task_id;
  KEST_MESSAGE(PT_TASK_TALK, task_id);
};

struct PT_TASK_COST_ITEMS {
  std::string task_id;
  KEST_MESSAGE(PT_TASK_COST_ITEMS, task_id);
};

struct PT_TASK_INST {
  std::string task_id;
  KEST_MESSAGE(PT_TASK_INST, task_id);
};

// Index 0 is also the default, so a message left unfilled looks the same as one that names index
// 0.
struct PT_TASK_TAKE_DAILY_ACTIVE_REWARD {
  std::int32_t reward_index = 0;
  KEST_MESSAGE(PT_TASK_TAKE_DAILY_ACTIVE_REWARD, reward_index);
};

struct ST_TASK_TAKE_DAILY_ACTIVE_REWARD {
  std::int32_t reward_index = 0;
  KEST_MESSAGE(ST_TASK_TAKE_DAILY_ACTIVE_REWARD, reward_index);
};

struct ST_TASK_TIME_LIST {
  std::vector<TASK_TIME> list;
  KEST_MESSAGE(ST_TASK_TIME_LIST, list);
};

struct PT_TASK_TIME_CHECK {
  std::string task_id;
  KEST_MESSAGE(PT_TASK_TIME_CHECK, task_id);
};

// Holds one TASK_TIME by value, where ST_TASK_TIME_LIST holds any number of them, including none.
struct ST_TASK_TIME_CHECK {
  TASK_TIME timeinfo;
  KEST_MESSAGE(ST_TASK_TIME_CHECK, timeinfo);
};

struct ST_SYNC_ACHIEVEMENT_LEVEL_DATA {
  std::vector<ACHIEVEMENT> achievement_list;
  KEST_MESSAGE(ST_SYNC_ACHIEVEMENT_LEVEL_DATA, achievement_list);
};

// Both fields are int32, so swapped arguments go unnoticed: SEND(3, 1) means achievement type 3,
// level 1.
struct PT_TASK_CLAIM_ACHIEVEMENT_LEVEL_REWARD {
  std::int32_t achievement_type = 0;
  std::int32_t level = 0;
  KEST_MESSAGE(PT_TASK_CLAIM_ACHIEVEMENT_LEVEL_REWARD, achievement_type, level);
};

// --- Guides

struct ST_ALL_GUIDE_INFO {
  std::vector<std::int32_t> group;
  // Has the same type as group, so position is all that separates the two lists when a script
  // builds the message.
  std::vector<std::int32_t> finish_group;
  KEST_MESSAGE(ST_ALL_GUIDE_INFO, group, finish_group);
};

// Spelled GUILD although it carries the same group field as ST_ALL_GUIDE_INFO. The registry looks
// up the id by this exact name, so the struct and its enumerator must be renamed together.
struct ST_NEW_GUILD_ADD {
  std::vector<std::int32_t> group;
  KEST_MESSAGE(ST_NEW_GUILD_ADD, group);
};

struct PT_FINISH_GUIDE_GROUP {
  std::int32_t group_id = 0;
  KEST_MESSAGE(PT_FINISH_GUIDE_GROUP, group_id);
};

// The guide comes before its group, so SEND(7, 2) names guide 7 in group 2.
struct PT_FINISH_GUIDE {
  std::int32_t guide_id = 0;
  std::int32_t group_id = 0;
  KEST_MESSAGE(PT_FINISH_GUIDE, guide_id, group_id);
};

struct ST_PLAYER_GUIDE_DIALOG_INFO {
  std::int32_t guide_dialog_id = 0;
  KEST_MESSAGE(ST_PLAYER_GUIDE_DIALOG_INFO, guide_dialog_id);
};

struct PT_FINISH_GUIDE_DIALOG {
  std::int32_t guide_dialog_id = 0;
  // Part of the layout even when there is no skill to name. Pass an empty text then, because nil
  // is sent as empty too but logs errors.
  std::string choose_skill_id;
  KEST_MESSAGE(PT_FINISH_GUIDE_DIALOG, guide_dialog_id, choose_skill_id);
};

// --- Newly opened systems

struct ST_NEW_SYSTEM_OPEN {
  std::vector<std::int32_t> open_list;
  // A signed byte and not a bool, so compare it with 0.
  std::int8_t is_login = 0;
  KEST_MESSAGE(ST_NEW_SYSTEM_OPEN, open_list, is_login);
};

// --- Activities

struct ST_ACTIVITY_INFO {
  std::int32_t aid = 0;
  std::uint8_t status = 0;
  std::int32_t stime = 0;
  std::int32_t etime = 0;
  std::int32_t pstime = 0;
  std::int32_t petime = 0;
  KEST_MESSAGE(ST_ACTIVITY_INFO, aid, status, stime, etime, pstime, petime);
};

// The elements are whole ST_ACTIVITY_INFO messages without ids of their own, so changing a field
// of that struct changes this layout as well.
struct ST_ALL_ACTIVITY_INFO {
  std::vector<ST_ACTIVITY_INFO> list;
  KEST_MESSAGE(ST_ALL_ACTIVITY_INFO, list);
};

struct ST_ACT_OPENUI {
  std::int32_t aid = 0;
  std::int32_t type = 0;
  std::int32_t period = 0;
  std::string content;
  KEST_MESSAGE(ST_ACT_OPENUI, aid, type, period, content);
};

// The two texts are checked one by one. If both are nil, four error lines are logged, two for
// each, and the message is still sent.
struct PT_ACT_ACTION {
  std::int32_t aid = 0;
  std::string act;
  std::string content;
  KEST_MESSAGE(PT_ACT_ACTION, aid, act, content);
};

// --- City

struct ST_CITY_LOGIN_INFO {
  std::vector<CITY_AREA_INFO> areas;
  std::vector<std::int32_t> finish;
  std::int32_t lastarea = 0;
  KEST_MESSAGE(ST_CITY_LOGIN_INFO, areas, finish, lastarea);
};

struct PT_CITY_LOCATION_OPENUI {
  std::int32_t location = 0;
  KEST_MESSAGE(PT_CITY_LOCATION_OPENUI, location);
};

struct ST_CITY_LOCATION_OPENUI {
  std::int32_t location = 0;
  std::string extra;
  KEST_MESSAGE(ST_CITY_LOCATION_OPENUI, location, extra);
};

// There is one text for all the arguments, so a caller with several must pack them into it in a
// form the receiver can take apart.
struct PT_CITY_LOCATION_DOACTION {
  std::int32_t location = 0;
  std::string args;
  KEST_MESSAGE(PT_CITY_LOCATION_DOACTION, location, args);
};

// Brings areas in the form ST_CITY_LOGIN_INFO uses, but has no finish or lastarea, so those cannot
// be refreshed from it.
struct ST_CITY_LOCATION_FINISH {
  std::int32_t location = 0;
  std::vector<CITY_AREA_INFO> areas;
  KEST_MESSAGE(ST_CITY_LOCATION_FINISH, location, areas);
};

struct PT_CITY_LAST_AREA {
  std::int32_t area = 0;
  KEST_MESSAGE(PT_CITY_LAST_AREA, area);
};

struct PT_CITY_LOG_CLICK_LOCATION {
  std::int32_t location = 0;
  KEST_MESSAGE(PT_CITY_LOG_CLICK_LOCATION, location);
};

// --- Production workshop

struct ST_SYNC_PROD_WORKSHOP_DATA {
  // A plain int32 with no enum behind it here, so a reader has to cope with values it does not
  // know.
  std::int32_t sync_mode = 0;
  std::vector<PROD_BUILDING> building_list;
  KEST_MESSAGE(ST_SYNC_PROD_WORKSHOP_DATA, sync_mode, building_list);
};

struct PT_PROD_WORKSHOP_BUILDING_UPGRADE {
  std::string building_id;
  KEST_MESSAGE(PT_PROD_WORKSHOP_BUILDING_UPGRADE, building_id);
};

struct PT_PROD_WORKSHOP_BUILDING_UPGRADE_ACCELERATE {
  std::string building_id;
  KEST_MESSAGE(PT_PROD_WORKSHOP_BUILDING_UPGRADE_ACCELERATE, building_id);
};

struct PT_PROD_WORKSHOP_ACTIVATE_SLOT {
  std::string building_id;
  KEST_MESSAGE(PT_PROD_WORKSHOP_ACTIVATE_SLOT, building_id);
};

// The building is named by a text and the product by a number. SEND("b1", 4, 10) asks for product
// 4 with count 10; exchanging the last two still converts.
struct PT_PROD_WORKSHOP_PRODUCE {
  std::string building_id;
  std::int32_t product_id = 0;
  std::int32_t count = 0;
  KEST_MESSAGE(PT_PROD_WORKSHOP_PRODUCE, building_id, product_id, count);
};

// Has the same layout as PT_PROD_WORKSHOP_CANCEL_PRODUCE, so a mix-up of the two types is not
// caught when encoding.
struct PT_PROD_WORKSHOP_PRODUCE_ACCELERATE {
  std::string building_id;
  std::int32_t slot = 0;
  KEST_MESSAGE(PT_PROD_WORKSHOP_PRODUCE_ACCELERATE, building_id, slot);
};

struct PT_PROD_WORKSHOP_CANCEL_PRODUCE {
  std::string building_id;
  std::int32_t slot = 0;
  KEST_MESSAGE(PT_PROD_WORKSHOP_CANCEL_PRODUCE, building_id, slot);
};

// Names the building but no slot, unlike the accelerate and cancel requests.
struct PT_PROD_WORKSHOP_COLLECT {
  std::string building_id;
  KEST_MESSAGE(PT_PROD_WORKSHOP_COLLECT, building_id);
};

// --- Small and big orders

struct ST_SYNC_SMALL_ORDER_DATA {
  std::int32_t mode = 0;
  std::vector<SMALL_ORDER> small_order_list;
  KEST_MESSAGE(ST_SYNC_SMALL_ORDER_DATA, mode, small_order_list);
};

// Two int32 values precede the list; keep hero_level first, since scripts fill the fields by
// position.
struct ST_SYNC_SMALL_ORDER_BOX_DATA {
  std::int32_t hero_level = 0;
  std::int32_t box_point = 0;
  std::vector<std::int32_t> box_list;
  KEST_MESSAGE(ST_SYNC_SMALL_ORDER_BOX_DATA, hero_level, box_point, box_list);
};

struct PT_SMALL_ORDER_HANDLE {
  std::int32_t index = 0;
  std::int32_t handle = 0;
  KEST_MESSAGE(PT_SMALL_ORDER_HANDLE, index, handle);
};

// The slot stands between the two texts, so order_id and npc_id are arguments one and three.
struct ST_SEND_FINISHED_SMALL_ORDER {
  std::string order_id;
  std::int32_t slot = 0;
  std::string npc_id;
  KEST_MESSAGE(ST_SEND_FINISHED_SMALL_ORDER, order_id, slot, npc_id);
};

struct PT_SMALL_ORDER_BOX_CLAIM {
  std::int32_t index = 0;
  KEST_MESSAGE(PT_SMALL_ORDER_BOX_CLAIM, index);
};

// Shaped like ST_SYNC_SMALL_ORDER_DATA, but the elements are BIG_ORDER records, so a handler for
// one cannot take the other's list.
struct ST_SYNC_BIG_ORDER_DATA {
  std::int32_t mode = 0;
  std::vector<BIG_ORDER> big_order_list;
  KEST_MESSAGE(ST_SYNC_BIG_ORDER_DATA, mode, big_order_list);
};

// The first number selects the order and the second the cost within it, so SEND(2, 0) is order 2,
// cost 0.
struct PT_BIG_ORDER_FILL_SLOT {
  std::int32_t index = 0;
  std::int32_t cost_index = 0;
  KEST_MESSAGE(PT_BIG_ORDER_FILL_SLOT, index, cost_index);
};

struct PT_BIG_ORDER_DELIVER {
  std::int32_t index = 0;
  KEST_MESSAGE(PT_BIG_ORDER_DELIVER, index);
};

struct PT_BIG_ORDER_CLAIM_REWARD {
  std::int32_t index = 0;
  KEST_MESSAGE(PT_BIG_ORDER_CLAIM_REWARD, index);
};

// --- Investment

struct PT_INVEST_OPENUI {
  KEST_MESSAGE(PT_INVEST_OPENUI);
};

// Also the base of ST_INVEST_CLAIM, so a field added here reaches that message too.
struct ST_INVEST_OPENUI {
  std::int32_t max_prod_time = 0;
  std::int32_t time = 0;
  std::vector<ITEM> items;
  KEST_MESSAGE(ST_INVEST_OPENUI, max_prod_time, time, items);
};

struct ST_INVEST_LIST {
  std::vector<INVEST_INFO> list;
  KEST_MESSAGE(ST_INVEST_LIST, list);
};

struct PT_INVEST_UPGRADE {
  std::int32_t id = 0;
  KEST_MESSAGE(PT_INVEST_UPGRADE, id);
};

// Takes its fields from INVEST_INFO by inheritance. It is still a C++ type of its own, so it has
// its own registry entry and can have an id, which the record lacks.
struct ST_INVEST_UPDATE : INVEST_INFO {
  KEST_MESSAGE_LIKE(ST_INVEST_UPDATE, INVEST_INFO);
};

struct PT_INVEST_CLAIM {
  KEST_MESSAGE(PT_INVEST_CLAIM);
};

// Same fields as ST_INVEST_OPENUI under another id, so code that reads those fields by name suits
// both.
struct ST_INVEST_CLAIM : ST_INVEST_OPENUI {
  KEST_MESSAGE_LIKE(ST_INVEST_CLAIM, ST_INVEST_OPENUI);
};

// --- Black box

struct ST_SYNC_BLACKBOX_INFO {
  std::int32_t sync_mode = 0;
  std::vector<blackbox_group_info> blackbox_group_list;
  KEST_MESSAGE(ST_SYNC_BLACKBOX_INFO, sync_mode, blackbox_group_list);
};

// The group comes first, then the box: SEND(5, 2) is box 2 of group 5. PT_BLACKBOX_BLOCK_ANALYZE
// uses the same layout.
struct PT_BLACKBOX_UNLOCK {
  std::int32_t blackbox_group_id = 0;
  std::int32_t blackbox_id = 0;
  KEST_MESSAGE(PT_BLACKBOX_UNLOCK, blackbox_group_id, blackbox_id);
};

struct PT_BLACKBOX_BLOCK_ANALYZE {
  std::int32_t blackbox_group_id = 0;
  std::int32_t blackbox_id = 0;
  KEST_MESSAGE(PT_BLACKBOX_BLOCK_ANALYZE, blackbox_group_id, blackbox_id);
};

}  // namespace kest::protocal
