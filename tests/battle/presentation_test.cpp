// What a fight looks like: animation, weapons, cameras and the overhead bars.
#include <gmock/gmock.h>

#include "battle/bars/skill_bar.h"
#include "battle/bars/unit_fight_info.h"
#include "battle/bars/value_bars.h"
#include "battle/camera/battle_camera_manager.h"
#include "battle/camera/target_group_controller.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/controllers/weapon.h"
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/instances/running_instance_manager.h"
#include "engine/animation/animator.h"
#include "engine/assets/instantiate.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/target_group.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "resources/quality/lod_manager.h"
#include "resources/resource_loader.h"
#include "skills/stats/stats.h"
#include "support/fight_test.h"

namespace kest::test {
namespace {

using AnimationTest = FightTest;

TEST_F(AnimationTest, TheAnimatorFollowsTheUnitsSpeeds) {
  begin_fight({.skills = {"slash"}}, {.x = 11.0f});
  const engine::Animator& animator = *own->animationController->animator;
  own->timeScale->Multiply(0.5f, *own);
  own->skillCastSpeed->Multiply(3, *own);
  EXPECT_EQ(animator.get_float("playSpeed"), 0.5f);
  cast(*own, "slash");
  // The cast speed joins in only while a skill runs: 0.5 x 3 = 1.5 during the slash, and 0.5 again
  // once it is over.
  EXPECT_EQ(animator.get_float("playSpeed"), 1.5f);
  run_seconds(1);
  EXPECT_EQ(animator.get_float("playSpeed"), 0.5f);

  // The blend takes the move speed factor alone, 1.5, while the playback of the walk also carries
  // the unit's clock: 0.5 x 1.5 = 0.75.
  own->maxMoveSpeed->Multiply(1.5f, *own);
  own->MoveToUnit(enemy);
  run_seconds(1);
  EXPECT_FLOAT_EQ(animator.get_float("moveAnimBlend"), 1.5f);
  EXPECT_FLOAT_EQ(animator.get_float("playSpeedMove"), 0.75f);
  own->Idle();
  EXPECT_EQ(animator.get_float("moveAnimBlend"), 0);
}

TEST_F(AnimationTest, ClipsAreFoundByNameAndCanBeSwapped) {
  begin_fight();
  UnitAnimationController& animation = *enemy->animationController;
  EXPECT_EQ(animation.GetAnimationClip("dance"), nullptr);
  EXPECT_EQ(log.take_errors("[red]找不到[dance]的动画剪辑"), 1);

  const auto punch = animation.GetAnimationClip("punch");
  animation.ClipSwap(punch, animation.GetAnimationClip("kick"));
  // Swaps are keyed by the original clip, so this one replaces kick with spin and does not have to
  // be asked for under kick.
  animation.ClipSwap(punch, animation.GetAnimationClip("spin"));
  animation.DirectPlay("punch");
  EXPECT_EQ(animation.animator->clip()->name, "spin");
  animation.ResetClip(punch);
  EXPECT_EQ(animation.animator->clip(), punch);
}

using WeaponTest = FightTest;

TEST_F(WeaponTest, WhatIsAskedDuringALoadIsDoneOnArrivalAndADroppedWeaponNeverArrives) {
  add_rows("weapon", R"({"dagger": {"Model": 1101, "UseHangPoint": "LeftHand", "AnimThreshold": 2}})");
  begin_fight({.unit = "red"});
  UnitWeaponController& hand = *own->weaponController;
  hand.UseSkillWeapon("sword");
  // The id is all that is kept of the sword, since the next UseSkillWeapon replaces it while its
  // model is still loading.
  const std::uint64_t dropped = hand.current_weapon()->UUID;
  ASSERT_EQ(hand.current_weapon()->model(), nullptr);
  hand.UseSkillWeapon("dagger");
  // The dagger's model is still on its way, so the request has to be remembered and applied on
  // arrival, which the brightness of 5 below checks.
  hand.SetMatColorBrightness({1, 0, 0, 1}, 5);
  run_seconds(0.5);

  EXPECT_TRUE(Weapon::IsWeaponDestroy(dropped));
  EXPECT_EQ(own->attachPoints.righthand->child_count(), 0);
  const engine::Node& model = require(hand.current_weapon()->model());
  EXPECT_EQ(model.parent(), own->attachPoints.lefthand.get());
  EXPECT_EQ(own->animationController->animator->get_float("weapon"), 2);
  const auto& renderer = require(model.get_in_children<engine::MeshRenderer>());
  EXPECT_EQ(renderer.material()->properties.get_float("_Brightness"), 5);

  // An unknown hang point is logged and falls back to origin; the weapon keeps its model.
  hand.SwitchWeapon("dagger", "chest");
  EXPECT_EQ(log.take_errors("AttachPointEnum error! @chest"), 1);
  EXPECT_EQ(model.parent(), own->attachPoints.origin.get());

  // An id without a table row logs an error and empties the hand. The old model is still read
  // afterwards, so it must outlive its weapon: detached from the unit and with its brightness back
  // at 0.
  hand.UseSkillWeapon("no_such_weapon");
  EXPECT_EQ(log.take_errors("no_such_weapon"), 1);
  EXPECT_EQ(hand.current_weapon(), nullptr);
  EXPECT_EQ(own->animationController->animator->get_float("weapon"), 0);
  EXPECT_FALSE(model.is_below(own->node()));
  EXPECT_EQ(renderer.material()->properties.get_float("_Brightness"), 0);
}

class BattleCameraTest : public FightTest {
 protected:
  BattleCameraManager& camera() const { return kest::cast<BattleCameraManager>(*host->battle_camera_manager); }
  const engine::VirtualCamera* live_camera() const { return host->output_brain()->live_camera(); }
};

TEST_F(BattleCameraTest, OnlyAFramesStrongestShakeCountsAndItFades) {
  begin_fight();
  // Two shakes in one frame do not add up to 13: the stronger 8 wins and has faded to 7 two frames
  // later. After another 0.2 s it rests at exactly 0, not below.
  camera().Shake(5);
  camera().Shake(8);
  run_frames(2);
  EXPECT_FLOAT_EQ(host->output_brain()->noise_amplitude, 7);
  run_seconds(0.2);
  EXPECT_EQ(host->output_brain()->noise_amplitude, 0);
}

TEST_F(BattleCameraTest, TheCloseUpRidesOnItsUnitUntilItsOwnOpeningIsClosed) {
  begin_fight();
  const std::string clip = camera().QTECamAnimator->controller->clips.at(0)->name;
  const std::uint64_t first = camera().ActiveQTECam(clip, 0, *own, 30);
  const std::uint64_t second = camera().ActiveQTECam(clip, 0, *enemy, 30);
  // The second opening has replaced the first, so closing with the old id must leave the enemy's
  // close-up running.
  camera().DeactiveQTECam(0, first);
  enemy->WarpPosition(at(5));
  // A frozen unit also freezes the animation of its close-up, hence the Speed of 0, while the
  // camera root still follows the warp.
  enemy->FrameLock(1);
  run_frames(2);
  EXPECT_EQ(live_camera(), camera().QTECam.get());
  EXPECT_TRUE(near(camera().QTECamRoot->position(), at(5)));
  EXPECT_EQ(camera().QTECamAnimator->get_float("Speed"), 0);

  camera().DeactiveQTECam(0, second);
  run_frames(1);
  EXPECT_EQ(live_camera(), host->fight_virtual_cam.get());
}

TEST_F(BattleCameraTest, EachHostFramesItsOwnFightersAndHasItsCameraBackWhenEnteredAgain) {
  LodManager::Instance()->lod = eClientLOD::L1;
  begin_fight({.x = -8.0f}, {.x = 8.0f});
  EXPECT_EQ(engine::Application::target_frame_rate, 60);
  // open_arena puts the new arena into host, so the first one has to be held here to be checked
  // and entered again.
  const auto first = host;
  open_arena(kInstanceId + 1);
  add_fighter(Side::Own);
  EXPECT_FALSE(first->fight_virtual_cam->enabled() || first->global_volume->active_self());
  end_fight();
  EXPECT_EQ(engine::Application::target_frame_rate, 30);

  host = first;
  RunningInstanceManager::Instance()->ChangeToInstance(kInstanceId);
  run_seconds(1);
  EXPECT_EQ(live_camera(), host->fight_virtual_cam.get());
  EXPECT_EQ(host->target_group_controller->targetGroup->members.size(), 2u);
  for (const auto& unit : fight().all_units) {
    // Viewport coordinates run from 0 to 1 across the picture. A point behind the camera can
    // project into that range too, so z has to be positive as well.
    const Vector3 seen = host->output_camera()->world_to_viewport(unit->position());
    EXPECT_TRUE((Rect{0, 0, 1, 1}.contains({seen.x, seen.y})) && seen.z > 0) << seen.to_string();
  }
}

TEST_F(BattleCameraTest, AJudgedWinPlaysInSlowMotionForAlmostThreeRealSeconds) {
  begin_fight();
  const auto members = host->target_group_controller->targetGroup->members;
  EventMng::dispatch<OnClientJudgeWin>(false);
  run_seconds(0.6);
  EXPECT_EQ(members.at(1)->radius, -10);
  // The waits add up in real time: at 2.7 s the scale is still 0.1, at 2.95 s it is 1 again. Timed
  // on the slowed clock, the same three seconds would last about half a minute.
  run_seconds(2.1);
  EXPECT_FLOAT_EQ(engine::Time::scale(), 0.1f);
  run_seconds(0.25);
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_EQ(members.at(1)->radius, 0);
}

// The manager is built from the prefab before a fight begins, so it is already there when the
// fighters appear and ask for their bars.
class OverheadBarsTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    const auto held = std::make_shared<AssetResource>();
    ResourceLoader::Instance()->load_asset_block("Assets/Big_art/ui_panel/Fight/OverheadBars.prefab", nullptr, *held);
    engine::Node* layer = engine::Scene::current().find("Canvas/layer_0");
    bars = engine::instantiate(require(held->asset_as<engine::Node>()), layer).get<UI_UnitFightInfoManager>();
  }
  // The search includes inactive nodes, because a hidden bar must be found before a test can say
  // that it is not live.
  template <class Bar>
  Bar& bar_of(const UnitController& unit) const {
    return require(require(bars->interface_of(unit)).node().get_in_children<Bar>(true));
  }

  Handle<UI_UnitFightInfoManager> bars;
};

TEST_F(OverheadBarsTest, TheBarsFollowTheirFightersAndTheirAmounts) {
  begin_fight({.skills = {"slash"}, .properties = {{Const::PROPERTY_ID_SOL, 5}}});
  own->curPower->Add(-40);
  // 10 of 1000 health is 1 %, but the slider stops at 0.03, so that a sliver of the bar stays
  // visible.
  enemy->SetHealth(10);
  run_frames(1);
  auto& own_health = bar_of<HealthBar>(*own);
  auto& enemy_health = bar_of<HealthBar>(*enemy);
  EXPECT_EQ(enemy_health.slider->value(), 0.03f);
  EXPECT_GT(own_health.slider->fill_image()->color.b, 0.9f);
  EXPECT_GT(enemy_health.slider->fill_image()->color.r, 0.9f);
  EXPECT_FLOAT_EQ(bar_of<OverloadValueBar>(*own).slider->value(), 0.4f);
  EXPECT_FALSE(bar_of<OverloadValueBar>(*enemy).is_live());

  run_seconds(1);
  const Vector3 head = host->output_camera()->world_to_screen(own->position() + Vector3{0, 2.2f, 0});
  EXPECT_TRUE(near(own_health.node().position(), {head.x, head.y, 0}, 1));
  EXPECT_TRUE(near(bar_of<OverloadValueBar>(*own).node().position(), {head.x, head.y - 33.3f, 0}, 1));

  // Behind the camera, where the projection would show the bar mirrored.
  const engine::Node& camera = host->output_camera()->node();
  // Standing 2.2 below a point 3 behind the camera, the unit has the anchor of its bars exactly at
  // that point.
  own->WarpPosition(camera.position() - camera.forward() * 3 - Vector3{0, 2.2f, 0});
  run_frames(1);
  ASSERT_LT(host->output_camera()->world_to_screen(own->position() + Vector3{0, 2.2f, 0}).z, 0);
  for (const UnitInterfaceElement* bar : {static_cast<const UnitInterfaceElement*>(&own_health),
                                          static_cast<const UnitInterfaceElement*>(&bar_of<OverloadValueBar>(*own))}) {
    const Vector3 at = bar->node().position();
    EXPECT_TRUE(at.x < 0 || at.y < 0 || at.x > engine::Screen::width() || at.y > engine::Screen::height()) << at.x;
  }

  enemy->SetHealth(0);
  EXPECT_FALSE(enemy_health.is_live());
  end_fight();
  EXPECT_EQ(bars->node().child_count(), 1);  // the template
}

TEST_F(OverheadBarsTest, TheSkillBarNamesACastAndItsInterruptionForTwoSeconds) {
  begin_fight({.skills = {"slash"}}, {.skills = {"punch"}});
  const SkillBar& bar = bar_of<SkillBar>(*own);
  EXPECT_FALSE(bar.is_live());
  cast(*own, "slash");
  run_seconds(1.9);
  EXPECT_TRUE(bar.go_normal->active_in_hierarchy());
  EXPECT_EQ(bar.normal_skillNameTMP->text, "Slash");
  run_seconds(0.2);
  EXPECT_FALSE(bar.is_live());

  cast(*own, "slash");
  run_seconds(0.2);
  // The interruption starts two seconds of its own. The check 1.9 s after the strike comes 2.1 s
  // after the cast, when the time of the cast's name would have run out.
  strike(*enemy, *own, "light");
  run_seconds(1.9);
  EXPECT_TRUE(bar.go_block->active_in_hierarchy() && !bar.go_normal->active_self());
  EXPECT_EQ(bar.txt_block->text, "Interrupted");
  run_seconds(0.2);
  EXPECT_FALSE(bar.is_live());
}

TEST_F(OverheadBarsTest, ABarWithdrawsFromTheBusItRegisteredOnAndFromNoOther) {
  const auto listeners = [](const UnitController& unit) {
    std::size_t count = 0;
    for (const XEvent event : {XEvent::OnHealthPercentChange, XEvent::OnOverloadChange, XEvent::OnSkillActive,
                               XEvent::OnSkillDeactive, XEvent::OnSkillInterrupt}) {
      if (const auto* list = unit.event_manager().GetEventList(event)) count += list->size();
    }
    return count;
  };
  begin_fight({.properties = {{Const::PROPERTY_ID_SOL, 5}}});
  const std::size_t with_bars = listeners(*own);
  bars->RemoveInterface(*own);
  run_frames(1);
  EXPECT_EQ(listeners(*own), with_bars - 5);

  // This one outlives its fighter, whose model and bus go on to serve the next fight.
  const Handle<HealthBar> stray = bar_of<HealthBar>(*enemy);
  // Moved out of its unit's interface, the bar is not removed together with it when the fight
  // ends.
  stray->node().set_parent(&bars->node(), false);
  const UnitController* model = enemy.get();
  end_fight();
  begin_fight();
  // The rest proves something only if the next enemy reuses this model, because only then does the
  // bus that the stray bar had registered on carry new listeners.
  ASSERT_EQ(enemy.get(), model);
  enemy->SetHealth(500);
  EXPECT_EQ(stray->slider->value(), 1);

  // Destroying the stray bar must not withdraw anything from the bus it has already left, or the
  // new fight's bars would go deaf.
  const std::size_t of_the_next = listeners(*own) + listeners(*enemy);
  stray->node().destroy();
  run_frames(1);
  EXPECT_EQ(listeners(*own) + listeners(*enemy), of_the_next);
  enemy->SetHealth(250);
  EXPECT_EQ(bar_of<HealthBar>(*enemy).slider->value(), 0.25f);
}

TEST_F(OverheadBarsTest, AFightInTheBackgroundGoesOnWithoutItsBars) {
  begin_fight();
  const auto instances = RunningInstanceManager::Instance();
  instances->CreateInstance(kInstanceId + 1, kArenaScene, {});
  instances->ChangeToInstance(kInstanceId + 1, false, false, true);
  run_seconds(0.5);
  EXPECT_EQ(bars->interface_of(*own), nullptr);
  // No bar hears this change. The new bar has to read the current health when it is made, 500 of
  // 1000, without waiting for an event.
  own->SetHealth(500);

  instances->ChangeToInstance(kInstanceId);
  EXPECT_EQ(bar_of<HealthBar>(*own).slider->value(), 0.5f);

  // A repeated show for a unit that already has its bars adds nothing, so the count stays at
  // three.
  EventMng::dispatch<OnUnitShowInterface>(*own);  // once more
  EXPECT_EQ(bars->node().child_count(), 3);       // the template, and one for each fighter
  // The enemy's bars are drawn beneath the own side's.
  EXPECT_EQ(require(bars->interface_of(*enemy)).node().sibling_index(), 0);
  EXPECT_EQ(require(bars->interface_of(*own)).node().sibling_index(), 2);
}

}  // namespace
}  // namespace kest::test
