/*
 * Drives running instances from Lua inside a started world: they are created, entered, attached,
 * left and destroyed, and scripts check what is visible and which events were raised. Loading
 * takes time, so a script waits for the completion callback before it relies on the scene. Two
 * instances can be shown at once when one is entered with the other attached; going back hides the
 * one on top. Several tests destroy instances or raise errors in the middle of such a change,
 * where leftover state would do harm.
 */
#include "support/world_test.h"

namespace kest::test {
namespace {

class RunningInstanceTest : public WorldTest {
 protected:
  void SetUp() override {
    start_world();
    // The helpers are globals because a test's own script is a separate chunk and could not see
    // locals. Listeners join event arguments with "<", so "changed201<200" means 201 was entered
    // from 200, and "<0" that nothing was current. events_are empties the list as it compares, so
    // each check covers just the events since the previous one. open returns after the load has
    // completed.
    lua(R"(
      local heard = {}
      local function record(event, name)
        Kest.EventMng.add_listener(event, function(...) table.insert(heard, name .. table.concat({...}, "<")) end)
      end
      record(Kest.LoadSceneFinish, "loaded")
      record(Kest.AfterChangeInstance, "changed")
      record(Kest.OnAttachInstanceDestroy, "detached")
      function events_are(expected)
        local text = table.concat(heard, " ")
        heard = {}
        return text == expected, text
      end
      function open(id, scene)
        local done = false
        local instance = instances:CreateInstance(id, scene or 9, function() done = true end, false)
        wait(function() return done end)
        return instance
      end
      -- How many of its camera, light and content are switched on.
      function shown(instance)
        local count = 0
        for _, path in ipairs { "SceneRoot/MainCamera", "light", "GameObject" } do
          if instance:cur_scene_obj():get_model():find(path).active_self then count = count + 1 end
        end
        return count
      end
    )");
  }
};

TEST_F(RunningInstanceTest, InstancesAreCreatedSwitchedAttachedAndDestroyed) {
  // Creating an id that exists returns the same instance, even when another scene is asked for.
  // Entering the current instance again, or an unknown id, raises no event. The fourth argument of
  // ChangeToInstance attaches the instance being left, which stays visible; the second destroys
  // it. Going back to the attached one raises the detach event but no further change event.
  // Although 200 is gone, 202 gets slot 2, since slots are handed out onward; it does take over
  // the old scene model, so the destroyed instance must no longer act on it.
  play(R"(
    local city, foggy = open(200), open(201, 8004)
    check(events_are("loaded200 loaded201"))
    check(shown(city) == 0 and shown(foggy) == 0 and instances:CreateInstance(200, 8004) == city)
    check(near(foggy:cur_scene_obj():get_model().position, 500, 100, 0))
    check(near(foggy:GetCorePos(), 500, 0, 0))
    check(city.output_camera.culling_mask == Kest.NodeLayers.mask("Unit", "Default") and city:output_brain())
    check(city:cur_scene_obj():get_model():find("light/Sun"):get(Kest.Light).culling_mask == Kest.NodeLayers.mask("Unit"))

    instances:ChangeToInstance(200)
    instances:ChangeToInstance(200)
    instances:ChangeToInstance(999)
    check(events_are("changed200<0"))
    check(shown(city) == 3 and Kest.Camera.main == city.output_camera and not Kest.RenderSettings.current.fog)

    instances:ChangeToInstance(201, false, false, true)
    check(shown(city) == 3 and shown(foggy) == 3 and instances:GetAttachInstance() == city)
    check(Kest.RenderSettings.current.fog)
    wait(function() return audio:get_audio_is_playing(3) end)
    instances:ChangeToAttachInstance()
    check(events_are("changed201<200 detached"))
    check(shown(city) == 3 and shown(foggy) == 0 and instances:GetLastInstanceId() == 201)

    local model = city:cur_scene_obj():get_model()
    instances:ChangeToInstance(201, true)
    frames(1)
    check(instances:GetInstance(200) == nil and not model.active_self)
    local again = open(202)
    check(again.pos_idx == 2 and again:cur_scene_obj():get_model() == model and shown(again) == 0)
    city:OnEnter(0)
    check(shown(again) == 0, "a destroyed instance reached its successor's scene")
  )");
}

TEST_F(RunningInstanceTest, OneEnteredEarlyComesUpOnAndCompletesTwoFramesAfterItsLoad) {
  // open is of no use here, because the instance has to be entered while its load is still
  // pending. It must then come up with all three parts on, whereas one that is merely loaded
  // starts with none.
  play(R"(
    local loaded_in, completed_in
    Kest.EventMng.add_listener(Kest.LoadSceneFinish, function() loaded_in = Kest.Time.frame end)
    local instance = instances:CreateInstance(200, 8004, function() completed_in = Kest.Time.frame end, false, true)
    instances:ChangeToInstance(200)
    check(wait(function() return completed_in end) > 0.25, "the load did not wait for the curtain")
    check(completed_in == loaded_in + 2 and shown(instance) == 3 and Kest.RenderSettings.current.fog)
  )");
}

TEST_F(RunningInstanceTest, AnInstanceMayBeDestroyedFromItsOwnEvents) {
  // The listener destroys the instance while the manager is still raising its event, and the
  // forced collection drops script references at once. It has to be removed after each case, or it
  // would act on later ones. In the third case 202 is destroyed just as control returns to it from
  // 203. The final open shows that loading still works.
  play(R"(
    local function destroy_on(event, id, action)
      local function destroy() instances:DestroyInstance(id); collectgarbage() end
      Kest.EventMng.add_listener(event, destroy)
      action()
      Kest.EventMng.rm_listener(event, destroy)
      check(instances:GetInstance(id) == nil and not instances:IsAttachInstanceActive())
      local current = instances:GetCurrentInstance()
      check(not current or current.instance_id ~= id)
    end
    destroy_on(Kest.LoadSceneFinish, 200, function() open(200) end)
    destroy_on(Kest.AfterChangeInstance, 201, function() open(201); instances:ChangeToInstance(201) end)
    destroy_on(Kest.OnAttachInstanceDestroy, 202, function()
      open(202)
      open(203)
      instances:ChangeToInstance(202)
      instances:ChangeToInstance(203, false, false, true)
      instances:ChangeToAttachInstance()
    end)
    open(204)
  )");
}

TEST_F(RunningInstanceTest, AFailingListenerDoesNotKeepAnInstanceAttached) {
  // The detach must be complete even though its listener throws. The second round would fail if
  // the first had left anything attached; each round logs one error.
  play(R"(
    Kest.EventMng.add_listener(Kest.OnAttachInstanceDestroy, function() error("bad listener") end)
    local first = open(200)
    open(201)
    instances:ChangeToInstance(200)
    for round = 1, 2 do
      instances:ChangeToInstance(201, false, false, true)
      instances:ChangeToAttachInstance()
      check(instances:GetCurrentInstance() == first and not first:IsAttachInstance())
      check(not instances:IsAttachInstanceActive())
    end
  )");
  EXPECT_EQ(log.take_errors("bad listener"), 2);
}

TEST_F(RunningInstanceTest, OnlyTheMainSceneKeepsInstances) {
  // Changing to scene 2 keeps the current instance, while changing to 999 drops it. The bystander
  // is spawned before 200 is destroyed so that a recycled record would already have a new owner.
  play(R"(
    open(200)
    instances:ChangeToInstance(200)
    Kest.SceneManager.Instance:change_scene(2)
    check(instances:GetCurrentInstance())
    -- Its scene object went with the scene, and the record may be anyone's by now.
    local bystander = spawn(8001)
    Kest.SceneManager.Instance:change_scene(2)
    instances:DestroyInstance(200)
    check(not bystander:is_deleteing())

    open(201)
    instances:ChangeToInstance(201)
    Kest.SceneManager.Instance:change_scene(999)
    check(instances:GetCurrentInstance() == nil and instances:GetInstance(201) == nil)
  )");
}

TEST_F(RunningInstanceTest, BadScenesAreLoggedAndTheSlotCursorWraps) {
  // Failed creations use up no slot, so 200 still gets slot 0. Its scene lacks a camera and
  // content, yet it can be created and entered, with each lack logged once. The instance added by
  // hand must not push the next slot out of range: 202 gets slot 1.
  play(R"(
    check(instances:CreateInstance(200, 7777, nil, false) == nil and instances:CreateInstance(50, 9) == nil)
    check(open(200, 8002).pos_idx == 0)
    instances:ChangeToInstance(200)
    check(instances:AddInstance(Kest.RunningInstanceBase(200, 201, 9)))
    check(open(202).pos_idx == 1)
  )");
  EXPECT_EQ(log.take_errors("no scene data 7777"), 1);
  EXPECT_EQ(log.take_errors("has no SceneRoot/MainCamera"), 1);
  EXPECT_EQ(log.take_errors("has no GameObject"), 1);
}

}  // namespace
}  // namespace kest::test
