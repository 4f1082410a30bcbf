/*
 * Casts a skill at a dummy, records what happens frame by frame and compares that with a CastCase.
 * check() makes the rows, then one whole cast goes through stage(), begin_cast(), follow_cast()
 * and compare(). If it holds, the cast is replayed from a fresh stage and broken off where
 * something changed, inside hits, and by the end of the fight, to see that nothing stays behind.
 * The passes share record_, skill and the baselines taken by begin_cast(), so stage() must come
 * first and begin_cast() second.
 */
#include "support/cast_test.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "battle/camera/battle_camera_manager.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/controllers/unit_motion_controllers.h"
#include "engine/time.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/buffs/buff_data.h"
#include "skills/model/fight_services.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/states/states.h"
#include "skills/zones/warning_zone.h"

namespace kest::test {
namespace {

using Phase = SkillNeedCast::SkillCastPhrase;

constexpr float kFrame = 0.02f;
constexpr float kRounding = 0.001f;
constexpr int kLongestCast = 1500;  // frames
// glows() looks through this many effect ids from the start of the cast; a later id goes unseen.
constexpr std::uint64_t kMostEffects = 200;
constexpr const char* kSkillId = "case";

// The window leans towards late, because an event between two frames is seen at the later one.
// With no slack, 0.31 s accepts 0.309 s to 0.331 s, so a hit at 0.32 s passes.
testing::AssertionResult on_time(float actual, float expected, float slack, int frames_late = 1) {
  const float latest = expected + static_cast<float>(frames_late) * kFrame;
  if (actual >= expected - slack - kRounding && actual <= latest + slack + kRounding)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "at " << actual << ", not at " << expected;
}

std::string listed(const std::vector<HitAt>& hits) {
  std::string text;
  for (const HitAt& hit : hits) text += format_text(" {0}@{1:F2}", hit.impact, hit.time);
  return text;
}

// How many of the unit's stats the source has a share in.
int shares_in(const UnitController& unit, const Object& source) {
  const auto count = [&](const auto& stats) {
    return std::ranges::count_if(stats, [&](const auto& entry) { return entry.second->is_modified_by(source); });
  };
  return static_cast<int>(count(unit.enumToFloatStats) + count(unit.enumToIntStats) + count(unit.enumToBoolStats));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const CastCase& cast_case) { return out << cast_case.script; }
std::ostream& operator<<(std::ostream& out, Held what) { return out << enum_name(what); }

void CastTest::SetUp() {
  FightTest::SetUp();
  add_rows("impact", R"({"a": {}, "b": {}, "c": {}, "d": {}, "e": {}, "f": {}})");
  add_rows("buff", R"({"mark": {"Script": "EmptyBuff"}, "mark2": {"Script": "EmptyBuff"}})");
  add_rows("projectile", R"({"shot": {"Script": "StationaryProjectile", "Sfx": "Fireball", "Duration": 1,
                                      "Collider": "{0,0,0,0,0.3}"}})");
}

std::string CastTest::expand(const std::string& param) {
  const std::string with_boxes = replace_all(param, "BOX", "{0,0,0,40,40,40}");
  return replace_all(replace_all(with_boxes, "SPHERE", "{0,0,0,20}"), "GLOW", "{Charge,Chest}");
}

std::size_t CastTest::listener_count() const {
  std::size_t count = 0;
  for (const auto& event : enum_info<XEvent>().enumerators()) {
    for (const auto& unit : {own, enemy}) {
      const auto* listeners = unit->event_manager().GetEventList(static_cast<XEvent>(event.value));
      count += listeners ? listeners->size() : 0;
    }
  }
  return count;
}

bool CastTest::glows() const {
  for (std::uint64_t id = effect_id_before_; id < effect_id_before_ + kMostEffects; ++id) {
    const Handle<SfxEffect> effect = SfxEffectManager::Instance()->get_sfx(id);
    if (effect && effect->row() && effect->row()->name == "Charge") return true;
  }
  return false;
}

std::set<Held> CastTest::held() const {
  std::set<Held> things;
  const auto note = [&](Held what, bool is_held) {
    if (is_held) things.insert(what);
  };
  note(Held::Invincible, own->isInvincible->is_modified_by(*skill));
  note(Held::ProjectileProof, own->isInvincibleToProjectile->is_modified_by(*skill));
  note(Held::NoCollision, own->isIgnorUnitCollision->is_modified_by(*skill));
  note(Held::SuperArmor, own->SuperArmorLevel->is_modified_by(*skill));
  note(Held::DamageFactor, own->takeDamageMultiplier->is_modified_by(*skill));
  note(Held::CastSpeed, own->skillCastSpeed->is_modified_by(*skill));
  // Must stay behind the six named stats and ahead of the rest: at this point the size of things
  // is the number of named stats the skill modifies. With two of them held and a count of three,
  // some other stat is modified too; a kind noted earlier that is no stat would hide it.
  note(Held::OtherStat, shares_in(*own, *skill) > std::ssize(things));

  const auto* camera = dynamic_cast<BattleCameraManager*>(camera_of(*own));
  note(Held::Dash, own->linearMotionController->IsRunning);
  note(Held::AimLock, own->isLockAim);
  note(Held::Flying, own->is_flying);
  note(Held::Lying, own->colliderController->height() != own->colliderController->defaultHeight);
  note(Held::Buff,
       std::ranges::any_of(own->buff, [&](const auto& buff) { return !buff->ended() && buff->Creater == own; }));
  note(Held::Effect, glows());
  note(Held::Zone, std::ranges::any_of(skill->warningZones, [](const auto& zone) { return bool(zone); }));
  note(Held::CloseUp, camera && camera->CurEventId != 0);
  note(Held::TimeScale, engine::Time::scale() != 1);
  note(Held::Listener, listener_count() > listeners_before_);
  note(Held::VictimHold, shares_in(*enemy, *skill) > 0);
  note(Held::VictimCarried, enemy->followController->IsRunning);
  note(Held::VictimGrabbed, enemy->is_in<GrabAttacked>());
  return things;
}

void CastTest::stage(const CastCase& cast_case) {
  end_fight();
  skill.reset();
  record_ = {};
  parried_hit_ = 0;
  // The dummy's skill is only a slot to strike from.
  begin_fight({.x = 0.0f, .skills = {kSkillId}}, {.x = cast_case.dummy_at, .skills = {"dummy"}});
  // Without collision the caster can slide through the dummy. The source is host and not the
  // skill, so shares_in() does not count this as a hold on the victim.
  if (!cast_case.solid_dummy) enemy->isIgnorUnitCollision->Modify(true, *host);
  run_frames(2);

  // Registered before begin_cast() counts the listeners, so these two belong to the baseline and
  // do not show as Held::Listener.
  enemy->event_manager().Register(XEvent::OnBeforeTakeImpact,
                                  [this](const ImpactParameter& impact, Quaternion, ISkillImpacter& source) {
                                    if (&source != skill.get()) return;
                                    record_.hits.push_back({skill_time(), impact.id});
                                    // The hit is stored first, so parried_hit_ counts from 1 and 0
                                    // means no parry. Idle() breaks the cast off from within the
                                    // impact event.
                                    if (record_.hits.size() == parried_hit_) own->Idle();
                                  });
  own->event_manager().Register(XEvent::OnCreateProjectile, [this](ProjectileData&) {
    if (skill) record_.shots.push_back(skill_time());
  });
}

void CastTest::begin_cast(const CastCase& cast_case) {
  // Arranging comes before the baselines, so listeners it adds are not charged to the skill.
  if (cast_case.arrange) cast_case.arrange(*this);
  // The effect is shown and removed at once just to learn its id; effects of the cast are looked
  // for from there on.
  effect_id_before_ = show_effect({"Charge", AttachPointEnum::Chest, {}}, *own);
  remove_effect(effect_id_before_);
  listeners_before_ = listener_count();
  start_ = own->position();
  skill = share(kest::cast<SkillNeedCast>(skill_of(*own, kSkillId)));
  // A wrong condition is reported, but the skill is activated either way, so a case that is not
  // castable still gets its timeline checked.
  EXPECT_EQ(can_cast(*own, kSkillId), cast_case.castable) << "the conditions";
  own->ActivateSkill(*skill);
}

void CastTest::follow_cast() {
  std::set<Held> before;
  Phase phase = Phase::Ready;
  std::size_t most_held = 0;
  // Frame 0 is examined before time moves on, so what the activation itself starts is dated to
  // that moment.
  for (int frame = 0; phase != Phase::Done; ++frame) {
    ASSERT_LT(frame, kLongestCast) << "the cast never ends";
    if (frame > 0) run_frames(1);
    const std::set<Held> now = held();
    // These frames become the break-off points of interrupt_at_frame(); a finished skill has
    // nothing left to interrupt.
    if (!skill->is_done() && (now != before || skill->Phrase != phase)) record_.turning_frames.push_back(frame);
    if (!skill->is_done() && now.size() > most_held)
      std::tie(most_held, record_.fullest_frame) = std::pair(now.size(), frame);

    // A span begins at the first sighting and ends at the first frame without the thing. If it is
    // taken again, only the end moves: held from 0.2 s to 0.4 s and from 0.6 s to 0.8 s, it is
    // recorded as 0.2 s to 0.8 s.
    for (const Held what : now) {
      if (std::ranges::count(record_.holds, what, &HeldSpan::what) == 0) record_.holds.push_back({what, skill_time()});
    }
    for (HeldSpan& span : record_.holds) {
      if (before.contains(span.what)) span.to = skill_time();
    }
    // phase is still that of the frame before, so the last time written is that of the first frame
    // seen in the new phase. A skill that jumps straight to Done gets the same time for all three.
    if (phase < Phase::BackSwing) record_.phases.back_swing = skill_time();
    if (phase < Phase::AllowedCombo) record_.phases.combo = skill_time();
    record_.phases.done = skill_time();
    phase = skill->Phrase;
    before = now;
  }
}

void CastTest::compare(const CastCase& cast_case) {
  const float slack = cast_case.time_slack;
  EXPECT_EQ(record_.hits.size(), cast_case.hits.size()) << "hits:" << listed(record_.hits);
  for (std::size_t i = 0; i < std::min(record_.hits.size(), cast_case.hits.size()); ++i) {
    EXPECT_EQ(record_.hits[i].impact, cast_case.hits[i].impact) << "hit " << i;
    EXPECT_TRUE(on_time(record_.hits[i].time, cast_case.hits[i].time, slack)) << "hit " << i;
  }
  EXPECT_EQ(record_.shots.size(), cast_case.shots.size()) << "shots";
  for (std::size_t i = 0; i < std::min(record_.shots.size(), cast_case.shots.size()); ++i) {
    EXPECT_TRUE(on_time(record_.shots[i], cast_case.shots[i], slack, 4)) << "shot " << i;
  }
  EXPECT_TRUE(on_time(record_.phases.back_swing, cast_case.phases.back_swing, slack)) << "the back swing";
  EXPECT_TRUE(on_time(record_.phases.combo, cast_case.phases.combo, slack)) << "the combo window";
  EXPECT_TRUE(on_time(record_.phases.done, cast_case.phases.done, slack)) << "the finish";
  for (const HeldSpan& expected : cast_case.holds) {
    const auto span = std::ranges::find(record_.holds, expected.what, &HeldSpan::what);
    // Leaves compare() when the span is missing, as there are no times to read; later holds and
    // the motion then go unchecked.
    ASSERT_TRUE(span != record_.holds.end()) << expected.what << " was never held";
    EXPECT_TRUE(on_time(span->from, expected.from, slack)) << expected.what << " begins";
    // Dashes and zones count their own time, from a start that may itself be late.
    EXPECT_TRUE(on_time(span->to, expected.to, slack, 3)) << expected.what << " ends";
  }
  if (cast_case.moved) EXPECT_TRUE(near(record_.moved, *cast_case.moved, cast_case.move_slack)) << "the motion";
}

void CastTest::expect_nothing_left(const CastCase& cast_case, bool interrupted) {
  EXPECT_TRUE(skill->is_done());
  run_frames(1);
  // Noted before the long wait: a dash or zone still there one frame after a break-off counts as
  // left behind, even if it ends during the wait.
  const bool dash_goes_on = interrupted && held().contains(Held::Dash);
  const bool zone_stays = interrupted && held().contains(Held::Zone);
  // An off-hand timeline or a cut-in runs to its end.
  EXPECT_TRUE(run_until([&] { return own->skillRunning.empty() && engine::Time::scale() == 1; }, 10));
  std::set<Held> left = held();
  // After a whole cast these two run out by themselves.
  std::erase_if(left, [](Held what) { return what == Held::Dash || what == Held::Zone; });
  if (dash_goes_on) left.insert(Held::Dash);
  if (zone_stays) left.insert(Held::Zone);
  // may_leave pardons in both kinds of pass, outlasts_whole_cast after an uninterrupted cast
  // alone.
  std::erase_if(left, [&](Held what) {
    return cast_case.may_leave.contains(what) || (!interrupted && cast_case.outlasts_whole_cast.contains(what));
  });
  EXPECT_THAT(left, testing::IsEmpty()) << "left behind";
  EXPECT_FALSE(own->is_in<Skill>());
}

void CastTest::interrupt_at_frame(const CastCase& cast_case, int frame) {
  stage(cast_case);
  begin_cast(cast_case);
  run_frames(frame);
  SCOPED_TRACE(format_text("interrupted at {0:F2}", skill_time()));
  const std::size_t hits_before = record_.hits.size();
  own->Idle();
  expect_nothing_left(cast_case, true);
  EXPECT_EQ(record_.hits.size(), hits_before) << "it went on hitting";
}

void CastTest::interrupt_inside_hit(const CastCase& cast_case, std::size_t hit_number) {
  SCOPED_TRACE(format_text("interrupted inside hit {0}", hit_number));
  stage(cast_case);
  // Set after stage(), which clears it, and before the cast, so that even the first hit can be
  // caught.
  parried_hit_ = hit_number;
  begin_cast(cast_case);
  ASSERT_TRUE(run_until([&] { return record_.hits.size() >= hit_number; }, kLongestCast * kStep));
  expect_nothing_left(cast_case, true);
  EXPECT_EQ(record_.hits.size(), hit_number) << "it went on hitting";
}

// The sanitizers and the log are the judges.
void CastTest::end_fight_at_frame(const CastCase& cast_case, int frame) {
  stage(cast_case);
  begin_cast(cast_case);
  run_frames(frame);
  SCOPED_TRACE(format_text("the fight ended at {0:F2}", skill_time()));
  end_fight();
  EXPECT_TRUE(skill->is_done());
  EXPECT_EQ(engine::Time::scale(), 1);
}

void CastTest::check(const CastCase& cast_case) {
  for (const auto& [table, json] : cast_case.rows) add_rows(table, json);
  ValueMap columns = parse_json(cast_case.columns).entries();
  columns.emplace_back("ForbidMoveTime", cast_case.unwalkable);
  add_skill(kSkillId, cast_case.script, expand(cast_case.param), to_json(Value(std::move(columns))));
  add_skill("dummy", "SkillImmediate");

  stage(cast_case);
  const Quaternion towards_dummy = Quaternion::euler(0, 90, 0);
  begin_cast(cast_case);
  ASSERT_NO_FATAL_FAILURE(follow_cast());
  expect_nothing_left(cast_case, false);
  // A slide may outlast the skill, so the distance is read once the caster has come to rest.
  EXPECT_TRUE(run_until([&] { return own->curVelocity.is_zero() && !own->linearMotionController->IsRunning; }, 5));
  run_frames(3);
  // Turns the displacement from world axes into the caster's own: the dummy stands along x, and a
  // yaw of 90 degrees takes forward onto x, so 4 m towards it compares as forward(4) and a retreat
  // is negative.
  record_.moved = towards_dummy.inverse() * (own->position() - start_);
  compare(cast_case);
  if (cast_case.verify) cast_case.verify(*this);
  // The later passes replay recorded frames and hits, which mean little if the whole cast was
  // wrong.
  if (HasFailure()) return;

  // A copy, because stage() clears record_ in the passes below.
  const Record whole = record_;
  for (const int frame : whole.turning_frames) interrupt_at_frame(cast_case, frame);
  if (!whole.hits.empty()) interrupt_inside_hit(cast_case, 1);
  // With six hits the cast is broken off in the first and in the sixth; a single hit is not tried
  // twice.
  if (whole.hits.size() > 1) interrupt_inside_hit(cast_case, whole.hits.size());
  end_fight_at_frame(cast_case, whole.fullest_frame);
}

TEST_P(CastTable, KeepsItsTimelineAndLeavesNothingBehind) { check(GetParam()); }

}  // namespace kest::test
