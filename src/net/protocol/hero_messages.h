// Developing heroes and robots. Only the scripts send and read these.
#pragma once

#include "net/protocol/records.h"

namespace kest::protocal {

// --- Hero requests

struct PT_HERO_UPGRADE {
  // An int32 key that the hero requests below put first, ahead of any slot, group or tree.
  std::int32_t unid = 0;
  KEST_MESSAGE(PT_HERO_UPGRADE, unid);
};

// The skill is named by text, after the two numbers. A nil skill_id is logged and sent as an empty
// text, not rejected.
struct PT_HERO_UPGRADE_SKILL_GROUP {
  std::int32_t unid = 0;
  std::int32_t group_id = 0;
  std::string skill_id;
  KEST_MESSAGE(PT_HERO_UPGRADE_SKILL_GROUP, unid, group_id, skill_id);
};

struct PT_HERO_RESET_SKILL_TREE {
  std::int32_t unid = 0;
  std::int32_t tree_id = 0;
  KEST_MESSAGE(PT_HERO_RESET_SKILL_TREE, unid, tree_id);
};

// Three int32 values that no type check can tell apart. SEND(12, 1, 40) means unid 12, slot 1 and
// gene 40.
struct PT_HERO_SPINE_SLOT_IMPLANT {
  std::int32_t unid = 0;
  std::int32_t slot = 0;
  std::int32_t gene_unid = 0;
  KEST_MESSAGE(PT_HERO_SPINE_SLOT_IMPLANT, unid, slot, gene_unid);
};

// Shares its layout with PT_HERO_RESET_SKILL_TREE, so sending the wrong type encodes cleanly but
// carries the other id.
struct PT_HERO_RANDOM_UPGRADE_SKILL_TREE {
  std::int32_t unid = 0;
  std::int32_t tree_id = 0;
  KEST_MESSAGE(PT_HERO_RANDOM_UPGRADE_SKILL_TREE, unid, tree_id);
};

struct PT_HERO_NEW_SKILL_TREE_TIPS {
  std::int32_t unid = 0;
  std::int32_t tree_id = 0;
  std::string node_id;
  KEST_MESSAGE(PT_HERO_NEW_SKILL_TREE_TIPS, unid, tree_id, node_id);
};

// The id precedes the number of times: SEND(12, 3, 5) is fitness 3, five times.
struct PT_HERO_FITNESS_ACTION {
  std::int32_t unid = 0;
  std::int32_t fitness_id = 0;
  std::int32_t fitness_times = 0;
  KEST_MESSAGE(PT_HERO_FITNESS_ACTION, unid, fitness_id, fitness_times);
};

struct PT_HERO_SKILL_PUTON {
  std::int32_t unid = 0;
  std::int32_t slot = 0;
  std::int32_t group_id = 0;
  std::string skill_id;
  KEST_MESSAGE(PT_HERO_SKILL_PUTON, unid, slot, group_id, skill_id);
};

// Needs the slot but not the group or skill that PT_HERO_SKILL_PUTON names.
struct PT_HERO_SKILL_TAKEOFF {
  std::int32_t unid = 0;
  std::int32_t slot = 0;
  KEST_MESSAGE(PT_HERO_SKILL_TAKEOFF, unid, slot);
};

struct PT_HERO_SKILL_GROUP_UNLOCK {
  std::int32_t unid = 0;
  std::int32_t group_id = 0;
  KEST_MESSAGE(PT_HERO_SKILL_GROUP_UNLOCK, unid, group_id);
};

// Has no unid, so the request cannot say which hero the skill belongs to.
struct PT_SPIRIT_SKILL_PREVIEW {
  std::string skill_id;
  KEST_MESSAGE(PT_SPIRIT_SKILL_PREVIEW, skill_id);
};

// --- Hero state

struct ST_SYNC_HEROES_DATA {
  // Read this before using the list; a default message has mode 0 and no heroes.
  std::int32_t sync_mode = 0;
  std::vector<hero_data> heroes_data_list;
  KEST_MESSAGE(ST_SYNC_HEROES_DATA, sync_mode, heroes_data_list);
};

struct ST_SYNC_HERO_SKILL_GROUPS {
  std::int32_t unid = 0;
  std::vector<hero_skill_group> hero_skill_group_list;
  KEST_MESSAGE(ST_SYNC_HERO_SKILL_GROUPS, unid, hero_skill_group_list);
};

// Describes one skill with its new level. Unlike ST_SYNC_HERO_SKILL_GROUPS it holds no list, so
// several changed skills need several messages.
struct ST_SYNC_UPDATE_SKILL_INFO {
  std::int32_t unid = 0;
  std::int32_t group_id = 0;
  std::string skill_id;
  std::int32_t new_level = 0;
  KEST_MESSAGE(ST_SYNC_UPDATE_SKILL_INFO, unid, group_id, skill_id, new_level);
};

struct ST_SYNC_DAILY_EXP_ITEM_TIMES {
  std::int32_t daily_exp_item_use_times = 0;
  KEST_MESSAGE(ST_SYNC_DAILY_EXP_ITEM_TIMES, daily_exp_item_use_times);
};

// Gives the level before the upgrade but not the one after, which the reader must take from
// elsewhere.
struct ST_SEND_UPGRADE_SUCCESS {
  std::int32_t unid = 0;
  std::int32_t old_level = 0;
  KEST_MESSAGE(ST_SEND_UPGRADE_SUCCESS, unid, old_level);
};

struct ST_SEND_SKILL_GROUP_COND_INFO {
  std::int32_t unid = 0;
  std::int32_t group_id = 0;
  std::vector<condition_info> condition_list;
  KEST_MESSAGE(ST_SEND_SKILL_GROUP_COND_INFO, unid, group_id, condition_list);
};

struct ST_SYNC_HERO_PROPERTY_INFO {
  std::int32_t unid = 0;
  std::vector<hero_prop> hero_props;
  KEST_MESSAGE(ST_SYNC_HERO_PROPERTY_INFO, unid, hero_props);
};

// An amount to add and not a total, and it names no hero. Handling the same message twice would
// therefore count it twice.
struct ST_SYNC_HERO_EXP_INCREMENT {
  std::int32_t add_exp = 0;
  KEST_MESSAGE(ST_SYNC_HERO_EXP_INCREMENT, add_exp);
};

// Covers one unid with a list of slot conditions, and has no group_id, unlike
// ST_SEND_SKILL_GROUP_COND_INFO.
struct ST_SEND_SKILL_SLOT_COND_INFO {
  std::int32_t unid = 0;
  std::vector<skill_slot_condition_info> skill_slot_condition_list;
  KEST_MESSAGE(ST_SEND_SKILL_SLOT_COND_INFO, unid, skill_slot_condition_list);
};

// --- Genes

struct PT_GENE_UPGRADE {
  // The gene to upgrade; the two lists that follow name what is spent on it.
  std::int32_t gene_unid = 0;
  std::vector<std::int32_t> cost_spine_gene_unid_list;
  // These genes are named by text and the spine genes by int32, so the two kinds cannot share a
  // list. Either list may be empty.
  std::vector<std::string> cost_dummy_skill_gene_id_list;
  KEST_MESSAGE(PT_GENE_UPGRADE, gene_unid, cost_spine_gene_unid_list, cost_dummy_skill_gene_id_list);
};

// Takes int32 ids alone, so the genes that PT_GENE_UPGRADE names by text cannot be listed here.
struct PT_GENE_HYDROLYZE {
  std::vector<std::int32_t> gene_unid_list;
  KEST_MESSAGE(PT_GENE_HYDROLYZE, gene_unid_list);
};

// One mode stands for both lists, so the two kinds of gene cannot be given different modes in one
// message.
struct ST_SYNC_GENE_DATA {
  std::int32_t sync_mode = 0;
  std::vector<SPINE_SKILL_GENE> spine_skill_gene_list;
  std::vector<DUMMY_SKILL_GENE> dummy_skill_gene_list;
  KEST_MESSAGE(ST_SYNC_GENE_DATA, sync_mode, spine_skill_gene_list, dummy_skill_gene_list);
};

// --- Equipment

struct PT_HERO_EQUIPMENT_PUTON {
  std::int32_t unid = 0;
  std::int32_t slot = 0;
  std::int32_t equipment_id = 0;
  KEST_MESSAGE(PT_HERO_EQUIPMENT_PUTON, unid, slot, equipment_id);
};

struct PT_HERO_EQUIPMENT_TAKEOFF {
  std::int32_t unid = 0;
  std::int32_t slot = 0;
  KEST_MESSAGE(PT_HERO_EQUIPMENT_TAKEOFF, unid, slot);
};

// Identical in layout to PT_HERO_EQUIPMENT_TAKEOFF. It names the slot and not the equipment in it.
struct PT_EQUIPMENT_SLOT_UPGRADE {
  std::int32_t unid = 0;
  std::int32_t slot = 0;
  KEST_MESSAGE(PT_EQUIPMENT_SLOT_UPGRADE, unid, slot);
};

// One id for the equipped piece, then a list for those in the bag. A single bag piece still has to
// be passed as a list.
struct PT_EQUIPMENT_MERGE {
  std::int32_t slot_equipment_id = 0;
  std::vector<std::int32_t> bag_equipment_id_list;
  KEST_MESSAGE(PT_EQUIPMENT_MERGE, slot_equipment_id, bag_equipment_id_list);
};

struct ST_EQUIPMENT_MERGE_SUCCESS {
  std::int32_t equipment_id = 0;
  KEST_MESSAGE(ST_EQUIPMENT_MERGE_SUCCESS, equipment_id);
};

struct PT_EQUIPMENT_BATCH_MERGE {
  KEST_MESSAGE(PT_EQUIPMENT_BATCH_MERGE);
};

// The removed and added lists have the same element type, so exchanging them would convert without
// an error and reverse the meaning. Changed slots travel as EQUIPMENT_SLOT records.
struct ST_EQUIPMENT_BATCH_MERGE_SUCCESS {
  std::vector<ITEM> equipment_remove_list;
  std::vector<ITEM> equipment_add_list;
  std::vector<EQUIPMENT_SLOT> slot_equipment_change_list;
  KEST_MESSAGE(ST_EQUIPMENT_BATCH_MERGE_SUCCESS, equipment_remove_list, equipment_add_list, slot_equipment_change_list);
};

// --- Recruiting

struct PT_RECRUIT {
  std::int32_t recruit_times = 0;
  KEST_MESSAGE(PT_RECRUIT, recruit_times);
};

struct ST_SYNC_RECRUIT_REWARD {
  std::vector<ITEM> reward_list;
  KEST_MESSAGE(ST_SYNC_RECRUIT_REWARD, reward_list);
};

// --- Robots

struct PT_ROBOT_OPENUI {
  KEST_MESSAGE(PT_ROBOT_OPENUI);
};

struct ST_ROBOT_OPENUI {
  std::vector<ROBOT_INFO> list;
  // Unsigned 32-bit, the same type as the robot id in the requests below. Its default is 0.
  std::uint32_t fighting = 0;
  KEST_MESSAGE(ST_ROBOT_OPENUI, list, fighting);
};

struct PT_ROBOT_ASSEMBLY {
  std::uint32_t id = 0;
  // One byte, so positions end at 255.
  std::uint8_t pos = 0;
  KEST_MESSAGE(PT_ROBOT_ASSEMBLY, id, pos);
};

// Laid out like PT_ROBOT_ASSEMBLY, but the byte is called assembly here, so code that looks for
// pos by name does not find it.
struct ST_ROBOT_ASSEMBLY {
  std::uint32_t id = 0;
  std::uint8_t assembly = 0;
  KEST_MESSAGE(ST_ROBOT_ASSEMBLY, id, assembly);
};

struct PT_ROBOT_MAKE {
  std::uint32_t id = 0;
  KEST_MESSAGE(PT_ROBOT_MAKE, id);
};

struct ST_ROBOT_MAKE : ROBOT_INFO {
  KEST_MESSAGE_LIKE(ST_ROBOT_MAKE, ROBOT_INFO);
};

struct PT_ROBOT_UPGRADE {
  std::uint32_t id = 0;
  KEST_MESSAGE(PT_ROBOT_UPGRADE, id);
};

// Inherits the same record as ST_ROBOT_MAKE. The registry keys on the exact type, so the two keep
// separate entries even though their fields agree.
struct ST_ROBOT_UPGRADE : ROBOT_INFO {
  KEST_MESSAGE_LIKE(ST_ROBOT_UPGRADE, ROBOT_INFO);
};

struct PT_ROBOT_FIGHTING_SET {
  std::uint32_t id = 0;
  KEST_MESSAGE(PT_ROBOT_FIGHTING_SET, id);
};

// Same single field as the request, so the struct's type is what tells the two apart.
struct ST_ROBOT_FIGHTING_SET {
  std::uint32_t id = 0;
  KEST_MESSAGE(ST_ROBOT_FIGHTING_SET, id);
};

}  // namespace kest::protocal
