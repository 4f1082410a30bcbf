// Instances, the fights in them, and the training modes.
#pragma once

#include "net/protocol/records.h"

namespace kest::protocal {

// --- Instance pushes

struct ST_INSTANCE_CREATE {
  // Unsigned 64-bit. Keep that width wherever the id is stored: cut to 32 bits, 4294967297 would
  // become 1 and could match another instance.
  std::uint64_t instance_id = 0;
  std::int32_t scene_id = 0;
  std::uint8_t ptype = 0;
  std::vector<std::string> cparams;
  KEST_MESSAGE(ST_INSTANCE_CREATE, instance_id, scene_id, ptype, cparams);
};

struct ST_INSTANCE_ENTER {
  std::uint64_t instance_id = 0;
  std::uint8_t ptype = 0;
  std::string levelid;
  // Signed 32-bit with default 0, so a reader has to decide what zero or a negative value means.
  std::int32_t timeout = 0;
  std::string extra;
  std::vector<INST_PLAYER_DATA> players;
  KEST_MESSAGE(ST_INSTANCE_ENTER, instance_id, ptype, levelid, timeout, extra, players);
};

struct ST_INSTANCE_ROUND_START {
  std::uint64_t instance_id = 0;
  std::uint8_t ptype = 0;
  // Both round and maxrounds are single bytes, so a fight can count no further than 255 rounds
  // here.
  std::uint8_t round = 0;
  std::uint8_t maxrounds = 0;
  std::string extra;
  KEST_MESSAGE(ST_INSTANCE_ROUND_START, instance_id, ptype, round, maxrounds, extra);
};

// Adds result ahead of extra and not at the end, so code that fills ST_INSTANCE_ROUND_START by
// position does not suit this one.
struct ST_INSTANCE_ROUND_END {
  std::uint64_t instance_id = 0;
  std::uint8_t ptype = 0;
  std::uint8_t round = 0;
  std::uint8_t maxrounds = 0;
  std::uint8_t result = 0;
  std::string extra;
  KEST_MESSAGE(ST_INSTANCE_ROUND_END, instance_id, ptype, round, maxrounds, result, extra);
};

struct ST_INSTANCE_RESULT {
  std::uint64_t instance_id = 0;
  std::uint8_t ptype = 0;
  std::uint8_t result = 0;
  std::string basicid;
  // One byte, so 255 is the highest level it can hold, while hero levels elsewhere travel as
  // int32.
  std::uint8_t level = 0;
  std::vector<ITEM> rewards;
  std::string extra;
  KEST_MESSAGE(ST_INSTANCE_RESULT, instance_id, ptype, result, basicid, level, rewards, extra);
};

// Repeats ptype beside the id, so a handler can choose by kind without having kept the instance.
struct ST_INSTANCE_DESTROY {
  std::uint64_t instance_id = 0;
  std::uint8_t ptype = 0;
  KEST_MESSAGE(ST_INSTANCE_DESTROY, instance_id, ptype);
};

// --- Instance control

struct PT_INST_START {
  std::uint64_t instance_id = 0;
  KEST_MESSAGE(PT_INST_START, instance_id);
};

// Start, exit, pause, resume, timeout, QTE and quick fight all carry just the instance id. Their
// types alone keep them apart.
struct PT_INST_EXIT {
  std::uint64_t instance_id = 0;
  KEST_MESSAGE(PT_INST_EXIT, instance_id);
};

struct PT_INST_PAUSE {
  std::uint64_t instance_id = 0;
  KEST_MESSAGE(PT_INST_PAUSE, instance_id);
};

struct PT_INST_RESUME {
  std::uint64_t instance_id = 0;
  KEST_MESSAGE(PT_INST_RESUME, instance_id);
};

struct PT_INST_TIMEOUT {
  std::uint64_t instance_id = 0;
  KEST_MESSAGE(PT_INST_TIMEOUT, instance_id);
};

struct PT_INST_PLAY_SPEED {
  std::uint64_t instance_id = 0;
  // A whole number from 0 to 255, so 1.5 cannot be expressed, whereas PT_ROBOT_TRAINING_ACCEL has
  // a float.
  std::uint8_t speed = 0;
  KEST_MESSAGE(PT_INST_PLAY_SPEED, instance_id, speed);
};

struct PT_INST_QTE {
  std::uint64_t instance_id = 0;
  KEST_MESSAGE(PT_INST_QTE, instance_id);
};

struct PT_INST_QUICK_FIGHT {
  std::uint64_t instance_id = 0;
  KEST_MESSAGE(PT_INST_QUICK_FIGHT, instance_id);
};

// Sets one property by number: id ends at 65535, and val is signed, so negative values pass. The
// 64-bit instance and control ids come first, in that order.
struct PT_INST_CTRL_PROP_INT {
  std::uint64_t instance_id = 0;
  std::uint64_t ctrl_id = 0;
  std::uint16_t id = 0;
  std::int32_t val = 0;
  KEST_MESSAGE(PT_INST_CTRL_PROP_INT, instance_id, ctrl_id, id, val);
};

// The scene type precedes the control id, and there is no instance_id, unlike the PT_INST_
// requests.
struct PT_PLAYER_CHANGE_SCENE {
  std::uint8_t scene_type = 0;
  std::uint64_t ctrl_id = 0;
  KEST_MESSAGE(PT_PLAYER_CHANGE_SCENE, scene_type, ctrl_id);
};

// --- Fight panel and fight start

struct PT_FIGHT_OPENUI {
  std::uint8_t ptype = 0;
  std::string extra;
  KEST_MESSAGE(PT_FIGHT_OPENUI, ptype, extra);
};

struct ST_FIGHT_OPENUI {
  std::uint8_t ptype = 0;
  std::string extra;
  KEST_MESSAGE(ST_FIGHT_OPENUI, ptype, extra);
};

// The three fight messages share this layout. What extra holds is not fixed here, so sender and
// receiver must agree on it for each ptype.
struct PT_FIGHT_START {
  std::uint8_t ptype = 0;
  std::string extra;
  KEST_MESSAGE(PT_FIGHT_START, ptype, extra);
};

// --- Training

struct PT_TRAINING_FIGHT {
  KEST_MESSAGE(PT_TRAINING_FIGHT);
};

// Like its neighbours it has no fields, so its SEND is called without arguments.
struct PT_TRAINING_COLLECT {
  KEST_MESSAGE(PT_TRAINING_COLLECT);
};

struct PT_TRAINING_CLAIM {
  KEST_MESSAGE(PT_TRAINING_CLAIM);
};

struct PT_TRAINING_UNITS {
  KEST_MESSAGE(PT_TRAINING_UNITS);
};

struct ST_TRAINING_INFO_SYNC {
  std::int32_t idx = 0;
  std::int32_t sidx = 0;
  KEST_MESSAGE(ST_TRAINING_INFO_SYNC, idx, sidx);
};

// Items come before the time, the reverse of ST_ROBOT_TRAINING_CLAIM, which puts time first.
struct ST_TRAINING_COLLECT_SYNC {
  std::vector<ITEM> items;
  std::uint32_t time = 0;
  KEST_MESSAGE(ST_TRAINING_COLLECT_SYNC, items, time);
};

// --- Wanted list

struct PT_WANTED_OPENUI {
  KEST_MESSAGE(PT_WANTED_OPENUI);
};

struct PT_WANTED_START {
  KEST_MESSAGE(PT_WANTED_START);
};

struct PT_WANTED_FIGHT {
  // A byte index, so entries past 255 cannot be named.
  std::uint8_t idx = 0;
  KEST_MESSAGE(PT_WANTED_FIGHT, idx);
};

struct PT_WANTED_GIVEUP {
  std::uint8_t idx = 0;
  KEST_MESSAGE(PT_WANTED_GIVEUP, idx);
};

struct ST_WANTED_OPENUI {
  std::uint8_t start = 0;
  std::uint8_t aidx = 0;
  std::uint32_t lv = 0;
  double score = 0;
  std::uint32_t totalcnt = 0;
  std::uint32_t curcnt = 0;
  std::vector<WANTED_INFO> list;
  // Holds the same record type as list, so the order of the two decides which is which.
  std::vector<WANTED_INFO> finish;
  std::uint32_t nexttime = 0;
  KEST_MESSAGE(ST_WANTED_OPENUI, start, aidx, lv, score, totalcnt, curcnt, list, finish, nexttime);
};

// --- Robot training

struct PT_ROBOT_TRAINING_OPENUI {
  KEST_MESSAGE(PT_ROBOT_TRAINING_OPENUI);
};

struct ST_ROBOT_TRAINING_OPENUI {
  std::vector<ROBOT_DROP> drops;
  std::vector<std::int32_t> trainings;
  // This list and fighting match the fields of ST_ROBOT_OPENUI, but follow two others here, so by
  // position they are third and fourth.
  std::vector<ROBOT_INFO> list;
  std::uint32_t fighting = 0;
  KEST_MESSAGE(ST_ROBOT_TRAINING_OPENUI, drops, trainings, list, fighting);
};

struct PT_ROBOT_TRAINING {
  std::uint32_t id = 0;
  std::uint8_t pos = 0;
  KEST_MESSAGE(PT_ROBOT_TRAINING, id, pos);
};

// Has opos between id and pos, so it is not PT_ROBOT_TRAINING with a field added at the end: 7, 1,
// 2 is id 7, opos 1, pos 2.
struct ST_ROBOT_TRAINING {
  std::uint32_t id = 0;
  std::uint8_t opos = 0;
  std::uint8_t pos = 0;
  KEST_MESSAGE(ST_ROBOT_TRAINING, id, opos, pos);
};

struct PT_ROBOT_TRAINING_UNITS {
  std::uint8_t pos = 0;
  KEST_MESSAGE(PT_ROBOT_TRAINING_UNITS, pos);
};

struct PT_ROBOT_TRAINING_ACCEL {
  float speed = 0;
  KEST_MESSAGE(PT_ROBOT_TRAINING_ACCEL, speed);
};

struct ST_ROBOT_TRAINING_DROP {
  std::vector<ROBOT_DROP> list;
  KEST_MESSAGE(ST_ROBOT_TRAINING_DROP, list);
};

// This pos is 32 bits wide, unlike the one-byte pos of PT_ROBOT_TRAINING, so do not store it in a
// byte: 256 would turn into 0.
struct PT_ROBOT_TRAINING_DROP_PICK {
  std::uint32_t pos = 0;
  KEST_MESSAGE(PT_ROBOT_TRAINING_DROP_PICK, pos);
};

struct ST_ROBOT_TRAINING_DROP_PICK {
  std::uint32_t pos = 0;
  KEST_MESSAGE(ST_ROBOT_TRAINING_DROP_PICK, pos);
};

struct PT_ROBOT_TRAINING_CLAIM {
  KEST_MESSAGE(PT_ROBOT_TRAINING_CLAIM);
};

// The rewards are ROBOT_TRAINING_REWARD records and not the ITEM records of
// ST_TRAINING_COLLECT_SYNC, so the two lists need separate handling.
struct ST_ROBOT_TRAINING_CLAIM {
  std::uint32_t time = 0;
  std::vector<ROBOT_TRAINING_REWARD> list;
  KEST_MESSAGE(ST_ROBOT_TRAINING_CLAIM, time, list);
};

}  // namespace kest::protocal
