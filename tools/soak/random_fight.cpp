/*
 * Plays one fight with random skills and disturbances, brings it to a randomly chosen ending, and
 * throws if a place stops being finite or an awaited end does not come. play() sets the fight up
 * through messages as from a server, steps frame by frame, then ends it. Event handlers run inside
 * those frames and record casts, notice the reported death, or leave in the middle of a hit. Once
 * has_left_ is set, step() no longer touches the fight. Random choices come from dice_, so the
 * order of the draws is part of what a seed reproduces.
 */
#include "soak/random_fight.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "battle/fight_manager.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/unit/unit_controller.h"
#include "core/events/x_event_system.h"
#include "core/instances/running_instance_manager.h"
#include "core/kest_log.h"
#include "devserver/fighters.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "host/lua/lua_env_manager.h"
#include "net/protocol/instance_messages.h"
#include "skills/model/skill_data.h"
#include "skills/projectiles/projectile_controller.h"

namespace kest::soak {
namespace {

using test::OfflineClient;

constexpr auto kInstanceId = static_cast<std::uint64_t>(Const::EINSTANCE::BASIC);
constexpr int kMostFrames = 300;  // before the ending
constexpr int kMostFighters = 4;
constexpr int kSkillsEach = 5;
constexpr double kLongestWait = 90;  // seconds
constexpr std::int32_t kDeathIsOver = -1;

void run_lua(std::string_view code) { require(LuaEnvManager::luaenv()).run(code, "soak"); }

void check_place(const engine::Node& node) {
  // Turning a vector shows whether the rotation is finite too.
  if (!node.local_position.is_finite() || !(node.local_rotation * Vector3::forward).is_finite()) {
    throw StateError("the place of " + node.name + " is not a number");
  }
}

void check_tree(const engine::Node& node) {
  check_place(node);
  for (const auto& child : node.children()) check_tree(*child);
}

bool is_dead(const Handle<UnitController>& unit) { return unit && unit->initialized && unit->isDead; }

}  // namespace

// Each fight has kMostFighters object ids to itself: fight 3 uses kFirstObjId + 12 to + 15. Of the
// frame rates, 30 and 20 stand twice in the list and are twice as likely.
RandomFight::RandomFight(OfflineClient& client, std::uint32_t seed, int number)
    : client_(client),
      dice_(seed, number),
      ending_(static_cast<Ending>(dice_.pick(enum_info<Ending>().enumerators()).value)),
      frame_seconds_(1.0 / dice_.pick({60, 30, 30, 20, 20, 15})),
      next_obj_id_(devserver::kFirstObjId + static_cast<std::uint64_t>(number) * kMostFighters) {}

void RandomFight::play() {
  // Set before the fight begins, so that on_sent() sees its messages from the start.
  ProtocalConst::SEND = {this, &RandomFight::on_sent};
  begin();
  // One fight in 20 ends within 12 frames, perhaps before any fighter has appeared; the others get
  // 100 to 300 frames.
  const int frames = dice_.one_in(20) ? dice_.whole(0, 12) : dice_.whole(kMostFrames / 3, kMostFrames);
  for (int frame = 0; frame < frames && !std::ranges::any_of(watched_, is_dead); ++frame) {
    step();
    disturb();
  }
  // After a death in the loop, half of the fights go on to wait for its report; the others keep
  // the ending they drew.
  if (std::ranges::any_of(watched_, is_dead) && dice_.one_in(2)) ending_ = Ending::Death;
  // step() checks only fighters and projectiles; this covers the whole scene once, before the
  // ending takes it apart.
  for (const auto& root : engine::Scene::current().roots()) check_tree(*root);
  come_to_an_end();
}

void RandomFight::begin() {
  // The engine's random numbers follow from the fight's dice too, so they do not depend on what
  // earlier fights drew.
  engine::Random::pin(dice_.next());
  run_lua("FightSystem.instance:begin((require 'fight/kinds/standard'))");
  OfflineClient::receive(
      devserver::body_of(protocal::ST_INSTANCE_CREATE{.instance_id = kInstanceId, .scene_id = devserver::kArenaScene}));
  const auto host = RunningInstanceManager::Instance()->GetInstance(kInstanceId);
  fight_ = cast<BattleRunningInstanceBase>(require(host)).fight_manager;
  add_fighter(true);
  add_fighter(false);
}

void RandomFight::add_fighter(bool is_own) {
  devserver::Bag fighter = is_own ? devserver::own_fighter() : devserver::enemy_fighter();
  std::vector<std::string> skills, talents;
  std::generate_n(std::back_inserter(skills), kSkillsEach, [this] { return rows_.skill(); });
  if (dice_.one_in(4)) talents.push_back(rows_.buff());
  fighter.set(Const::PROPERTY_ID_SKILLS, devserver::skill_list(skills));
  fighter.set(Const::PROPERTY_ID_TALENTS, to_value(talents));
  fighter.set(Const::PROPERTY_ID_BLOCK, dice_.pick({0, 0, 50}));

  // Now and then on one spot, where no direction leads from one to the other.
  const float x = dice_.one_in(3) ? 0 : dice_.number(0, 5);
  // The own fighter stands at -x and the enemy at x, each with an x of its own: draws of 2 and 3.5
  // put them 5.5 apart.
  const devserver::Placement place{kInstanceId, next_obj_id_++, is_own ? -x : x, 0, dice_.number(0, 360)};
  OfflineClient::receive(devserver::add_fighter_body(place, fighter));
}

void RandomFight::step() {
  const bool stalls = dice_.one_in(100);
  // One frame in 100 takes the longest time the engine allows, as a stall would.
  client_.run_frames(1, stalls ? engine::Time::kLongestFrame : frame_seconds_);
  // The frame may have included a hit that made on_damage() leave.
  if (has_left_) return;
  watch_fighters();
  for (const auto& unit : watched_) {
    if (unit) check_place(unit->node());
  }
  for (const auto& projectile : fight_->all_projectiles) {
    if (projectile) check_place(projectile->node());
  }
}

// Tests the condition before each step, so one that already holds costs no frame. The limit is in
// real time; the error lists the scripts still running, to show what holds up the end.
void RandomFight::await(std::string_view what, const std::function<bool()>& done) {
  for (const double start = engine::Time::precise_real_now(); !done(); step()) {
    if (engine::Time::precise_real_now() - start < kLongestWait) continue;
    std::vector<std::string> running;
    for (const auto& unit : fight_->all_units) {
      for (const auto& skill : unit->skillRunning) running.push_back(skill->table_data->Script);
    }
    throw StateError(format_text("no end of {0}; running: {1}", what, join(running, ", ")));
  }
}

void RandomFight::watch_fighters() {
  for (const auto& unit : fight_->all_units) {
    // Runs every frame, so known fighters are skipped; registering twice would report each cast
    // and hit twice.
    if (std::ranges::count(watched_, unit) != 0) continue;
    watched_.push_back(unit);
    unit->event_manager().Register(XEvent::OnSkillActive, {this, &RandomFight::on_cast});
    unit->event_manager().Register(XEvent::OnTakeDamage, {this, &RandomFight::on_damage});
  }
}

void RandomFight::disturb() {
  const auto happens = [this](int one_in, const char* what) {
    const bool does = dice_.one_in(one_in);
    if (does) KestLog::log_format("soak: {0} in frame {1}", what, engine::Time::frame());
    return does;
  };
  // A pause starts in one frame of 150 and ends in one of 6, so it lasts about six frames on
  // average.
  if (is_paused_ ? happens(6, "resumption") : happens(150, "pause")) {
    is_paused_ = !is_paused_;
    is_paused_ ? fight_->Pause() : fight_->Resume();
  }
  if (happens(1500, "skip")) {
    fight_->OnSkip();
    fight_->SkipFight();
  }
  if (happens(2500, "departure of one side")) fight_->leave_battle(dice_.one_in(2));
  // Ids are handed out from a multiple of four: in fight 3 the next offset is 14 after the first
  // two fighters and 16 after four. The remainder 0 then stops latecomers, before they take an id
  // of the next fight.
  const bool has_room = (next_obj_id_ - devserver::kFirstObjId) % kMostFighters != 0;
  // Not before the first two: a pooled model could overtake the arena, and would log that it has no ground.
  if (has_room && !watched_.empty() && happens(600, "latecomer")) add_fighter(dice_.one_in(2));
  if (!is_paused_ && fight_->fightState == FightManager::FightState::FightStart) cast_something();
}

// As a player's tap does, whatever the conditions say. Seldom into another cast, so that most get far.
void RandomFight::cast_something() {
  // Picking from an empty list would take a remainder by zero.
  if (fight_->all_units.empty()) return;
  UnitController& unit = *dice_.pick(fight_->all_units);
  // A free fighter casts in one of 8 frames in which it is picked, an occupied one in one of 100.
  if (!dice_.one_in(unit.isNotOccupied() ? 8 : 100)) return;
  const std::shared_ptr<SkillData> skill = dice_.pick(unit.skills);
  // Passive skills have no timeline, and say so in their own condition.
  if (!dynamic_cast<SkillImmediate*>(skill.get()) || skill->SkillCustomCondition()) unit.ActivateSkill(*skill);
}

// Leaving goes straight to leave() in the middle of the fight, and SceneChange does so after two
// scene changes. The other endings first resume a paused fight, wait for what they need, and
// receive the server's message that destroys the instance.
void RandomFight::come_to_an_end() {
  KestLog::log_format("soak: {0} in frame {1}", ending_, engine::Time::frame());
  if (ending_ == Ending::SceneChange) {
    // Set before the scenes change, so that a late hit does not call leave().
    has_left_ = true;
    client_.enter_scene(Const::LOGIN_SCENE_ID);
    client_.enter_scene(Const::MAIN_SCENE_ID);
  } else if (ending_ != Ending::Leaving) {
    if (is_paused_) fight_->Resume();
    if (ending_ == Ending::Death) await_death();
    if (ending_ == Ending::Truce) await_truce();
    leaves_in_hit_ = ending_ == Ending::LeavingInHit;
    // Gives a hit up to 100 frames to arrive. Without one, the fight ends in the ordinary way
    // below.
    for (int frame = 0; leaves_in_hit_ && !has_left_ && frame < kMostFrames / 3; ++frame) step();
    // on_damage() has already left, so leave() must not run again.
    if (has_left_) return;
    OfflineClient::receive(devserver::body_of(protocal::ST_INSTANCE_DESTROY{.instance_id = kInstanceId}));
    step();
  }
  leave();
}

void RandomFight::await_death() {
  // Kills a random fighter only if none has died yet. With no fighters there is no death to wait
  // for.
  if (!std::ranges::any_of(watched_, is_dead)) {
    if (fight_->all_units.empty()) return;
    dice_.pick(fight_->all_units)->SetHealth(0);
  }
  // A skipped fight also ends the wait, with or without a report.
  await("the death", [this] { return death_reported_ || fight_->isSkip; });
}

void RandomFight::await_truce() {
  await("the casts", [this] {
    // Asked again before every frame, until no fighter has a running skill. An empty arena counts
    // as quiet.
    fight_->SkipFight();
    return std::ranges::all_of(fight_->all_units, [](const auto& unit) { return unit->skillRunning.empty(); });
  });
}

void RandomFight::leave() {
  // Set before the script runs, so that a hit during the departure cannot start another.
  has_left_ = true;
  run_lua("FightSystem.instance:leave()");
}

void RandomFight::on_sent(const Value& message) {
  // Null for a message of another type, which is ignored.
  const auto* report = detail::pointer_in<const protocal::PT_INST_CTRL_PROP_INT>(message);
  if (report && report->val == kDeathIsOver) death_reported_ = true;
}

void RandomFight::on_cast(SkillData& skill, int /*slot*/) {
  KestLog::log_format("soak: {0} {1} in frame {2}", skill.table_data->Script, skill.skillId, engine::Time::frame());
  classes_cast_.insert(skill.table_data->Script);
  // Held weakly, so that the record does not itself keep a cast alive; survivors() relies on this.
  casts_.push_back(share(skill));
}

void RandomFight::on_damage(float /*amount*/, ISkillImpacter& /*source*/) {
  if (leaves_in_hit_ && !has_left_) leave();
}

// Names what still exists of the fight, so it tells something only after play() has left. An empty
// list means that the manager and all recorded casts are gone.
std::vector<std::string> RandomFight::survivors() const {
  std::vector<std::string> names;
  if (fight_) names.emplace_back("the fight manager");
  for (const auto& cast : casts_) {
    if (const auto skill = cast.lock()) names.push_back("a cast of " + skill->table_data->Script);
  }
  return names;
}

}  // namespace kest::soak
