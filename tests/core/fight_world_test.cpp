// The operations of the world that need fighters or a battle host.
#include "core/geometry/utility.h"
#include "core/instances/running_instance_manager.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/model/parameters.h"
#include "support/fight_test.h"

namespace kest::test {
namespace {

using FightWorldTest = FightTest;

TEST_F(FightWorldTest, ARetreatLeadsAwayFromTheEnemyAsFarAsTheFloorAllows) {
  begin_fight();
  EXPECT_TRUE(near(Utility::FindFarestPointFromEnemy(*own, *enemy, 4).flat(), at(-4.6f), 0.05f));
  // A retreat as short as 0.05 gives back the enemy's own position rather than a point behind the
  // fighter.
  EXPECT_EQ(Utility::FindFarestPointFromEnemy(*own, *enemy, 0.05f), enemy->position());
  // 40 is more than the floor has room for, so the point ends in a corner: between 9 and 12 to the
  // left of the centre and more than 9 to one side.
  const Vector3 cornered = Utility::FindFarestPointFromEnemy(*own, *enemy, 40) - at(0);
  EXPECT_TRUE(cornered.x < -9 && cornered.x > -12 && std::abs(cornered.z) > 9) << cornered.to_string();
}

TEST_F(FightWorldTest, AnEffectSitsOnTheNamedBoneAndGoesWithTheFight) {
  begin_fight();
  const auto effects = SfxEffectManager::Instance();
  // A default parameter creates no effect, which is reported as id 0.
  EXPECT_EQ(effects->create_battle_sfx(host, EffectParameter(), *own), 0u);
  const auto charge =
      effects->get_sfx(effects->create_battle_sfx(host, EffectParameter{"Charge", AttachPointEnum::Head, {}}, *own));
  // The effect's node is not there at once; frames must pass before its parent can be checked.
  ASSERT_TRUE(run_until([&] { return charge->go() != nullptr; }));
  EXPECT_EQ(charge->go()->parent()->name, "Head");

  // The listener destroys the fight's instance again from inside its own destruction. One end
  // event shows that this does not end the fight twice, and instance 200 must survive.
  lua(R"(
    local instances = Kest.RunningInstanceManager.Instance
    instances:CreateInstance(200, 9, nil, false)
    ends = 0
    Kest.EventMng.add_listener(Kest.OnFightEnd, function(host)
      ends = ends + 1
      instances:DestroyInstance(host.instance_id)
    end)
    instances:DestroyAllBattleInstances()
  )");
  EXPECT_EQ(lua("return ends").as<int>(), 1);
  EXPECT_FALSE(charge);
  EXPECT_FALSE(RunningInstanceManager::Instance()->GetInstance(kInstanceId));
  EXPECT_TRUE(RunningInstanceManager::Instance()->GetInstance(200));
}

}  // namespace
}  // namespace kest::test
