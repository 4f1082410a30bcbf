/*
 * Checks the pools that keep instances of templates for reuse: taking, parking, recycling, limits
 * and clearing. Instances come either from the hero prefab by its path or from a plain node under
 * the number 1 as key. Handles to nodes and markers turn false when their object is destroyed,
 * which is how the tests tell a parked instance from a destroyed one. Destruction shows only after
 * a frame, so a frame is run before such a check.
 */
#include "core/scene_manager.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "resources/loader_fixture.h"
#include "resources/loading/game_object_cache_pool.h"
#include "support/world_test.h"

namespace kest {
namespace {

using engine::Node;
using test::near;
using enum ResourcePoolType;

class TemplatePool : public test::LoaderFixture {
 protected:
  // The package is installed here already, so these tests cannot change it.
  TemplatePool() { start(); }

  std::shared_ptr<PooledPrefabResource> take(Handle<Node> parent = {}) {
    auto result = std::make_shared<PooledPrefabResource>();
    result->set_load_succ_call_back([this](PooledPrefabResource&) { ++callbacks; });
    finish(loader->load_prefab_from_pool(kHero, result, MODEL, 1, true, parent));
    return result;
  }

  // Makes that many instances, and then gives them all back.
  std::vector<Handle<PooledGameObject>> fill(ResourcePoolType type, int count) {
    std::vector<Handle<PooledGameObject>> markers;
    // All are taken before the first is given back; otherwise the pool would hand out the same
    // instance again and again.
    for (int i = 0; i < count; ++i) markers.emplace_back(loader->load_prefab_from_pool(1, *plain, nullptr, type));
    for (const auto& marker : markers) marker->recycle();
    run_frames(1);
    return markers;
  }

  std::shared_ptr<Node> plain = std::make_shared<Node>("plain");
  int callbacks = 0;
};

TEST_F(TemplatePool, AnInstanceIsParkedRecycledAndReused) {
  const auto first = take();
  const Handle<Node> instance = first->go_;
  EXPECT_EQ(instance->path(), "pooled_prefab_root/pooled_prefab_model/hero(Clone)");
  EXPECT_TRUE(near(instance->position(), {0, -10000, 0}));
  // `first` still holds its instance, so the second load into it is refused and its callback does
  // not run. That leaves two callbacks at the end, one for each take().
  finish(loader->load_prefab_from_pool(kHero, first, MODEL, 1));
  EXPECT_EQ(log.take_errors("reuse an mon released pooledprefabresource !"), 1);

  // Moved away so that the position checked after the reuse can only come from the pool.
  instance->set_position({1, 1, 1});
  first->recycle();
  EXPECT_FALSE(first->go_);
  EXPECT_FALSE(instance->active_self());
  // Changed between two takes to show that the value is read at each take.
  SceneManager::BOTTOM_HEAVEN_POS = {0, -500, 0};
  Node& parent = Node::create("parent");
  EXPECT_EQ(take(parent)->go_, instance);
  EXPECT_EQ(instance->parent(), &parent);
  EXPECT_TRUE(instance->active_self());
  EXPECT_TRUE(near(instance->position(), {0, -500, 0}));
  EXPECT_EQ(callbacks, 2);
}

TEST_F(TemplatePool, RecyclingTwiceOrWithoutAMarkerIsHarmless) {
  PooledGameObject* marker = take()->pooled_go_();
  marker->recycle();
  // Were the instance parked twice, both loads below would get it. With one idle instance the
  // first succeeds and the second returns false.
  marker->recycle();
  PooledPrefabResource one;
  PooledPrefabResource two;
  EXPECT_TRUE(loader->load_prefab_from_pool_without_enumerator(kHero, one, MODEL, 1));
  EXPECT_FALSE(loader->load_prefab_from_pool_without_enumerator(kHero, two, MODEL, 1));

  const auto unpooled = std::make_shared<PooledPrefabResource>();
  // Loaded outside the pools, it keeps the prefab's own position. It has no marker either, so
  // recycle() destroys it.
  finish(loader->load_ui_prefab_(kHero, unpooled, [](Node& made) { EXPECT_TRUE(near(made.position(), {1, 2, 3})); }));
  const Handle<Node> instance = unpooled->go_;
  EXPECT_TRUE(instance->survives_scene_load);
  unpooled->recycle();
  run_frames(1);
  EXPECT_FALSE(instance);
}

TEST_F(TemplatePool, NothingIsMadeForAHandleOrParentThatIsGone) {
  const std::size_t nodes = engine::Scene::current().node_count();
  const auto released = ReferencePool::Acquire<PooledPrefabResource>();
  Global::StartCoroutine(loader->load_prefab_from_pool(kHero, released, MODEL, 1));
  // Released in the middle of its load and at once acquired by someone else. The load must see
  // that the handle has changed hands, or the new user would receive a hero nobody asked for.
  ReferencePool::Release(released);
  const auto next_users = ReferencePool::Acquire<PooledPrefabResource>();
  ASSERT_EQ(next_users, released);

  Node& parent = Node::create("parent");
  parent.destroy();
  EXPECT_FALSE(take(parent)->go_);
  EXPECT_FALSE(next_users->go_);
  EXPECT_EQ(callbacks, 0);
  // An equal count shows that no stray instance was left in the scene either.
  EXPECT_EQ(engine::Scene::current().node_count(), nodes);
}

TEST_F(TemplatePool, WhatDoesNotFitOrIsClearedIsDestroyed) {
  // This type keeps nothing, while MODEL keeps 100: of 101 returned instances, index 99 is the
  // last to fit and index 100 is destroyed.
  EXPECT_FALSE(fill(DEFALUT, 1)[0]);
  const auto markers = fill(MODEL, 101);
  EXPECT_TRUE(markers[99]);
  EXPECT_FALSE(markers[100]);

  // Destroyed behind the pool's back, the instance must drop out of its size, leaving 99.
  markers[0]->node().destroy();
  run_frames(1);
  EXPECT_EQ(loader->get_prefab_pools(MODEL).size(), 99);
  collect();
  EXPECT_EQ(loader->get_prefab_pools(MODEL).size(), 0);
  EXPECT_FALSE(markers[99]);
}

TEST_F(TemplatePool, TheIdleShrinkTakesMoreTheLongerAKeyRests) {
  fill(SFX, 10);
  GameObjectCachePool& pool = loader->get_prefab_pools(SFX);
  // Each step starts from what the last one left: ten stay at 59 s, one goes at 61 s, five go at
  // 119 s, and the last four at 600 s.
  for (const auto& [idle, left] : {std::pair(59.0f, 10), {61.0f, 9}, {119.0f, 4}, {600.0f, 0}}) {
    // Dating back the last use replaces the waiting.
    pool[1].latest_time_ = engine::Time::now() - idle;
    pool.update();
    EXPECT_EQ(pool.size(), left) << idle;
  }
}

using ScriptedTemplatePool = test::WorldTest;

// __LENGTH is the count, 7, so the valid types run from 0 to 6 and asking for 7 must raise an
// error.
TEST_F(ScriptedTemplatePool, ScriptsWalkThePoolsByTheirCount) {
  play(R"(
    local loader, types = Kest.ResourceLoader.Instance, Kest.ResourcePoolType
    check(types.__LENGTH == 7)
    for type = 0, types.__LENGTH - 1 do loader:get_prefab_pools(type):clear_all_cache() end
    check(not pcall(loader.get_prefab_pools, loader, types.__LENGTH), "the count is no pool")
  )");
}

}  // namespace
}  // namespace kest
