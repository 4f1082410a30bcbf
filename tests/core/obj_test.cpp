/*
 * Takes world objects through their whole life: creation, a model loaded cold or from the pool,
 * callbacks, removal and reuse. Most of the steps are Lua run by `play`, where `frames` and `wait`
 * let time pass, and the C++ side then counts the errors that were logged. Loads take frames to
 * finish, so many tests remove objects or change the scene in between. Objects and models are used
 * again, so others check that nothing of one user reaches the next.
 */
#include "core/objects/obj.h"

#include "core/const.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/movement.h"
#include "core/objects/obj_manager.h"
#include "net/mirelnet.h"
#include "resources/audio/audio_manager.h"
#include "resources/effects/sfx_effect_manager.h"
#include "support/allocations.h"
#include "support/world_test.h"

namespace kest::test {
namespace {

class ObjTest : public WorldTest {
 protected:
  // Receives a fighter at (3, 4) of instance 200, facing 90 degrees, as the server would send it.
  static bool receive_fighter(std::uint64_t id, std::optional<std::uint64_t> owner, const std::string& unit) {
    // The fields have no names in the record, so the order and width of these writes must match
    // what `unserialize` reads.
    Ar record = Ar::store();
    record.write_int(0);
    for (const float number : {3.f, 4.f, 90.f}) record.write_float(number);
    record.write_int(8002);
    record.write_float(0);
    record.write_uint64(200);
    record.write_uint64(id);
    // The number of properties that follow: the level goes out each time, the owner and the unit
    // only if given, so 1 to 3. A wrong count would leave the reader out of step with the data.
    record.write_ushort(static_cast<std::uint16_t>(1 + owner.has_value() + !unit.empty()));
    if (owner) {
      record.write_ushort(Const::PROPERTY_ID_OWNER);
      record.write_uint64(*owner);
    }
    if (!unit.empty()) {
      record.write_ushort(Const::PROPERTY_ID_UNITNO);
      record.write_string(unit);
    }
    record.write_ushort(Const::PROPERTY_ID_LEVEL);
    record.write_ubyte(7);
    // `unserialize` takes no argument; it reads the message opened here, so this must come first.
    Mirelnet::begin_recv_msg(std::make_shared<Ar>(Ar::load(record.data())));

    const auto obj = ReferencePool::Acquire<Obj>();
    obj->obj_type = ObjType::OT_FIGHT_BOT;
    obj->on_create();
    const bool is_whole = obj->unserialize();
    // A refused record has to be read to its end too, or its rest would be taken for the next
    // message.
    EXPECT_EQ(Mirelnet::reading().remaining(), 0u);
    if (is_whole) {
      // The acquired object is handed over either way, to the manager's map or back through
      // `discard`.
      ObjManager::Instance()->admit(obj);
    } else {
      ObjManager::Instance()->discard(obj);
    }
    return is_whole;
  }
};

// Position and angle set before the load finishes are applied to the model when it arrives. The
// second object finds the model in the pool, so its callback runs inside the create call and
// `loads` is 2 at once. Moving from y 2 to y 1 with the turning flag gives an angle of 270. The
// reused object starts with its group at -1, and the old handle raises an error instead of
// reaching it.
TEST_F(ObjTest, AModelComesColdAndThenFromThePool) {
  play(R"(
    local loads = 0
    local function count() loads = loads + 1 end
    local first = objects:create_street_building(8001, count)
    first:set_position(1, 2, 3)
    first:set_angle(90)
    check(loads == 0 and first:get_model() == nil)
    wait(function() return loads == 1 end)
    local model = first:get_model()
    check(near(model.position, 1, 2, 3))
    check(near(model.forward, 1, 0, 0))
    check(near(model:find("Actor").local_scale, 2, 2, 2))
    first:set_position(1, 1, 3, true)
    check(near(first:get_angle(), 270))
    first.group_id_, first.npc_id = 5, 6

    local id = first:get_server_id()
    objects:remove_obj(id)
    check(objects:get_obj(id) == nil and first:is_deleteing())
    frames(1)
    check(not model.active_self)

    local second = objects:create_client_obj(8001, count)
    check(loads == 2 and second:get_model() == model and model.active_self)
    check(second.group_id_ == -1 and second.npc_id == 6)
    local worked, why = pcall(function() first:set_angle(0) end)
    check(not worked and why:find("Obj"), "the first handle must not reach the second object")
  )");
}

// `held` keeps the asset cached while using its own model. The first object of each kind is
// therefore built from the asset and then removed, which puts a model in the pool for the second.
// That one is kept, so the next kind starts with an empty pool again.
TEST_F(ObjTest, FightersAndScenesNeverGetTheirModelInsideTheCall) {
  play(R"(
    local held = spawn(8001)
    for _, kind in ipairs { Kest.ObjType.OT_FIGHT_BOT, Kest.ObjType.OT_SCENE_OBJ } do
      for _, source in ipairs { "the cached asset", "the pool" } do
        local obj = objects:create_obj(kind, 8001, 0, 0, nil, nil, false)
        check(not obj:is_model_load_succ(), source)
        wait(function() return obj:is_model_load_succ() end)
        if source ~= "the pool" then objects:remove_obj(obj:get_server_id()) end
        frames(1)
      end
    end
  )");
}

// Deletes after 0 to 4 frames, to hit a load at different stages, and waits 8 more so that a late
// result can arrive. No callback may run for a deleted object and no pooled model may stay active.
// At the end a callback removes all objects, its own included, and a normal spawn must still work.
TEST_F(ObjTest, ADeletionAtAnyMomentOfALoadLeavesNothingBehind) {
  play(R"(
    local function dolls_in_use()
      local count = 0
      for _, node in ipairs(Kest.Scene.find("pooled_prefab_model").children) do
        if node.active_self then count = count + 1 end
      end
      return count
    end
    for _, source in ipairs { "cold", "pool" } do
      for delay = 0, 4 do
        if source == "cold" then Kest.ResourceLoader.Instance:clear_pool_cache() end
        local gone = false
        local obj = objects:create_scene_obj(8001, function() check(not gone, "a deleted object was called") end)
        frames(delay)
        objects:remove_all_objs()
        gone = true
        frames(8)
        check(not instances.is_changing_instance)
        check(dolls_in_use() == 0, source .. delay)
      end
    end
    objects:create_client_obj(8001, function() objects:remove_all_objs() end)
    spawn(8001)
  )");
}

// The scene changes 0 to 3 frames after an object, an instance and an effect were started. The
// object map must be empty straight after the change. The spawn that follows waits for its own
// load, so a request stuck from before would show here, as would a changing flag that stays set.
TEST_F(ObjTest, ASceneChangeWhileModelsLoadLetsLaterLoadsFinish) {
  play(R"(
    local scenes = Kest.SceneManager.Instance
    for delay, scene in ipairs { 2, 999, 2, 999 } do
      objects:create_client_obj(8001)
      instances:CreateInstance(200 + delay, 9, nil, false)
      effects:create_common_sfx("Spark")
      frames(delay - 1)
      scenes:change_scene(scene)
      check(next(objects:get_obj_map()) == nil)
      spawn(8002)
      check(not scenes.is_changing_scene_ and not instances.is_changing_instance)
    end
  )");
}

// Three different failures: an id without model info, a prefab that does not exist, and a model
// without the root that sockets are looked up under.
TEST_F(ObjTest, AnUnknownOrMissingModelIsLoggedAndTheNextLoads) {
  play(R"(
    objects:create_client_obj(7777)
    objects:create_scene_obj(8003)
    local bare = spawn(8002)
    for _ = 1, 2 do check(bare.load_obj_com:get_socket_by_name("Hand") == nil) end
  )");
  EXPECT_EQ(log.take_errors("load_model has no model info 7777"), 1);
  EXPECT_GT(log.take_errors("absent.prefab"), 0);
  // The failed lookup is not remembered: asking twice logs twice.
  EXPECT_EQ(log.take_errors("root is null model id = 8002"), 2);
}

// The owner decides the camp: 77 is the player's id, so 504 is in camp 1 and 505, with owner 0, in
// camp 2. The 3 and 4 of the record become x and z, and instance 200 lies 500 along x, which gives
// 503, 0, 4. The level byte comes back as property 101.
TEST_F(ObjTest, AServersRecordMakesAFighterOrNothing) {
  play(R"(
    objects.player_id = 77
    instances:CreateInstance(199, 9, nil, false)
    instances:CreateInstance(200, 9, nil, false)
    loaded = {}
    Kest.EventMng.add_listener(Kest.OnLoadModelSucc, function(id) table.insert(loaded, id) end)
  )");
  // The first record has no owner and the second no unit, and both are logged as lacking their
  // unit. The third names a unit that is not in the tables.
  EXPECT_FALSE(receive_fighter(501, std::nullopt, "doll"));
  EXPECT_FALSE(receive_fighter(502, 77, ""));
  EXPECT_FALSE(receive_fighter(503, 77, "nobody"));
  EXPECT_TRUE(receive_fighter(504, 77, "doll"));
  EXPECT_TRUE(receive_fighter(505, 0, "doll"));
  // The record itself is whole, so the result is true, but the id is taken. The first 504 stays,
  // as its camp of 1 shows later, and `loaded` lists it once.
  EXPECT_TRUE(receive_fighter(504, 0, "doll"));
  play(R"(
    frames(20)
    table.sort(loaded)
    check(table.concat(loaded, " ") == "504 505")
    local own = objects:get_obj(504)
    check(own.obj_com.camp == 1 and objects:get_obj(505).obj_com.camp == 2 and objects:get_obj(503) == nil)
    check(own.load_info_id == 8001 and own.obj_com.unit_tdata.Id == "doll" and own.data_COM:get_property(101) == 7)
    check(near(own:get_model().position, 503, 0, 4))
    check(near(own:get_model().forward, 1, 0, 0))
  )");
  EXPECT_EQ(log.take_errors("lacks its unit"), 2);
  EXPECT_EQ(log.take_errors("unknown unit nobody"), 1);
  EXPECT_EQ(log.take_errors("504 already exsited"), 1);
}

// `renamed` is given the other object's id before its deletion, yet the entry under its own key
// goes and the other stays. Adding to a taken key is refused: the newcomer `twin` is deleted, but
// an object offered again under the key it already holds must survive.
TEST_F(ObjTest, RemovalGoesByTheKeyAndARefusedObjectIsDeleted) {
  play(R"(
    local renamed, other = spawn(8001), spawn(8001)
    local key, other_key = renamed:get_server_id(), other:get_server_id()
    renamed.obj_com.obj_id = other_key
    objects:add_to_frame_end_delete(renamed)
    local twin = Kest.ReferencePool.Acquire(Kest.Obj)
    twin:on_create()
    objects:add_obj(other_key, twin)
    objects:add_obj(other_key, other)
    frames(2)
    check(objects:get_obj(key) == nil and objects:get_obj(other_key) == other and not other:is_deleteing())
    check(not pcall(function() return twin.owner_id end))
  )");
  EXPECT_EQ(log.take_errors("already exsited"), 2);
}

TEST_F(ObjTest, APassMayAddAndRemoveObjects) {
  const auto objects = ObjManager::Instance();
  const Handle<Obj> mover = objects->create_client_obj(8002, nullptr);
  const Handle<Obj> victim = objects->create_client_obj(8002, nullptr);
  Handle<Obj> added;
  const auto line = std::make_shared<ComponentMoveLine>();
  mover->register_COM(1, line, true, false);
  // Start and end are the same point, so the motion reports in the first frame, while the manager
  // is walking its objects.
  line->start({}, {}, 1, [&](std::string_view, const std::shared_ptr<Vector3>&) {
    added = objects->create_client_obj(8002, nullptr);
    // An object created during the walk can be looked up at once.
    EXPECT_EQ(objects->get_obj(added->get_server_id()), added);
    objects->remove_all_objs();
  });
  run_frames(1);
  EXPECT_FALSE(mover || victim);
  // The removal of all objects came after the creation, but in the same walk, and it spares the
  // new object.
  EXPECT_TRUE(objects->get_obj_map().contains(added->get_server_id()));
}

// Each registration counts, so a callback registered twice hears "a" twice, and one unregistering
// takes away one of them: "5a 5a 5b". Unregistering one that is not there returns false. The key
// frame reaches the object's callback through the behaviour on the Actor node, which has to be
// given its owner first.
TEST_F(ObjTest, CallbacksHearOfPropertiesAndKeyFrames) {
  play(R"(
    local obj, heard = spawn(8001), ""
    local function listen(root, index, value) heard = heard .. (root == obj and index .. value or "?") .. " " end
    local data = obj.data_COM
    check(not data:unregister_property_callback(5, listen))
    data:register_property_callback(5, listen)
    data:register_property_callback(5, listen)
    data:set_property(5, "a")
    data:unregister_property_callback(5, listen)
    data:set_property(5, "b")
    check(heard == "5a 5a 5b ", heard)

    obj:register_COM(3, Kest.ComponentKeyFrame(), false, false)
    obj.key_frame_com:raw_active_anim_event("wave", function(key) heard = key end)
    obj:get_model():find("Actor"):get(Kest.ObjBehavior):set_owner(obj)
    wait(function() return heard == "hit" end)
  )");
}

// The attack rectangle is held by the object alone, so the forced collection shows that this is
// enough to keep it alive. Its centre is 3 away from the hurt rectangle, too far for two half
// widths of 1. The vectors are the rectangle's own: with the first one's x at 0.5 the offset of 3
// counts as 1.5.
TEST_F(ObjTest, ScriptsGiveAnObjectRectangles) {
  play(R"(
    local obj, hurt = spawn(8001), Kest.ComponentOBBRectHurt()
    check(obj.hurt_rect_com == nil)
    obj:register_COM(5, hurt, false, false)
    obj.attack_rect_com = Kest.ComponentOBBRectAttack()
    collectgarbage()
    hurt:update_from_attack_area(2, 2, 0, Kest.Vector3.zero)
    obj.attack_rect_com:update_from_attack_area(2, 2, 0, Kest.Vector3(3, 0, 0))
    check(not obj.attack_rect_com:intersects(obj.hurt_rect_com))
    obj.attack_rect_com:get_vectors()[1].x = 0.5
    obj.attack_rect_com:update_pos(Kest.Vector3.zero)
    check(near(obj.attack_rect_com:get_real_pos().x, 1.5))
  )");
}

// The first swap is still under way when its object is removed, and must not show on the model's
// next user. The renderer has two materials, so 3 and the lowest 32-bit integer are out of range
// and change nothing; negating that integer would overflow.
TEST_F(ObjTest, MaterialsSwapOnlyOnALivingModelAndInRange) {
  play(R"(
    local obj = spawn(8001)
    local renderer = obj:get_model():get(Kest.MeshRenderer)
    local function names() return renderer.materials[1].name .. " " .. renderer.materials[2].name end
    obj:change_mat(true, 2)
    objects:remove_all_objs()
    obj = spawn(8001)
    obj:change_mat(true, 3)
    obj:change_mat(true, -2147483648)
    frames(10)
    check(names() == "plain plain", names())
    obj:change_mat(true, 2)
    wait(function() return names() == "plain Map_SC_01" end)
  )");
}

// The hurt flash ends by itself after 0.1 s. The second colour change is still on after 20 frames,
// so removal has to restore the renderer before the model goes back to the pool.
TEST_F(ObjTest, TheHurtFlashPassesAndNeverReachesTheNextUser) {
  play(R"(
    local obj = spawn(8001)
    local renderer = obj:get_model():get(Kest.MeshRenderer)
    local function is_red() return renderer.properties:get_color("MainColor").g < 0.5 end
    obj.mat_color_com:hurt_change_color()
    check(is_red())
    check(near(wait(function() return not is_red() end), 0.1))
    obj.mat_color_com:start_change_color(0, 1, 0.5)
    frames(20)
    check(is_red() and renderer.properties:get_float("_Exposure", 0) == 0.5)
    objects:remove_all_objs()
    check(not is_red())
  )");
}

// The blob follows the object in x and z but keeps a height of 0.01 while the object is at 3. The
// separate shadow node stays at the origin until `refresh_shadow` moves it to the object, and it
// goes when the object is removed.
TEST_F(ObjTest, ShadowsStayOnTheGround) {
  play(R"(
    local obj, shadow = spawn(8001), Kest.ComponentShadow()
    obj:register_COM(4, shadow, false, false)
    shadow:load_shadow("Assets/World/bare.prefab")
    local name = "SHADOW" .. obj:get_server_id()
    wait(function() return Kest.Scene.find(name) end)
    obj:set_position(1, 3, 2)
    frames(1)
    check(near(obj:get_model():find("Actor/Blob").position, 1, 0.01, 2))
    check(near(Kest.Scene.find(name).position, 0, 0, 0))
    obj.shadow_com:refresh_shadow()
    check(near(Kest.Scene.find(name).position, 1, 3, 2))
    objects:remove_all_objs()
    check(Kest.Scene.find(name) == nil)
  )");
}

TEST_F(ObjTest, AFrameWithoutChangesAllocatesNothing) {
  // The ten frames let loads finish and containers reach their size; allocations made then would
  // otherwise be counted below.
  play(R"(
    instances:CreateInstance(200, 9, nil, false)
    instances:ChangeToInstance(200)
    for _ = 1, 5 do
      effects:create_common_sfx("Glow", spawn(8001):get_model())
      effects:create_common_sfx("Spark")
    end
    frames(10)
  )");
  const std::size_t before = allocation_count();
  ObjManager::Instance()->FixedUpdate();
  ObjManager::Instance()->Update();
  SfxEffectManager::Instance()->Update();
  RunningInstanceManager::Instance()->Update();
  AudioManager::Instance()->Update();
  EXPECT_EQ(allocation_count(), before);
}

}  // namespace
}  // namespace kest::test
