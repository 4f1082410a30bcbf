/*
 * Keeps three lists in step while callbacks may change them: the root nodes, the behaviours called
 * each frame, and a queue of what is to die. Trees enter through `add_together`.
 * `start_behaviours` marks behaviours as started, and the three update passes call only those.
 * Destruction is first queued with a due time in game time; `destroy_due` then announces, unwinds
 * and buries whatever has come due.
 */
#include "engine/scene.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/routine_runner.h"
#include "engine/time.h"

namespace kest::engine {
namespace {

// Compares from the last name upwards: for "a/b" the node must be called "b", and its parent is
// then matched against "a". A leading slash ties the path to a root, since "/a" leaves the slash
// at 0 and a node without a parent.
bool path_ends_in(const Node& node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return node.name == path;
  if (node.name != path.substr(slash + 1)) return false;
  return node.parent() ? path_ends_in(*node.parent(), path.substr(0, slash)) : slash == 0;
}

Node* find_active(const std::vector<std::shared_ptr<Node>>& nodes, std::string_view path) {
  for (const auto& node : nodes) {
    // An inactive node hides its whole subtree from the search.
    if (!node->active_in_hierarchy()) continue;
    if (path_ends_in(*node, path)) return node.get();
    if (Node* found = find_active(node->children(), path)) return found;
  }
  return nullptr;
}

// A delay of zero or less is due at once. Since this is game time, a longer delay does not run
// down while the time scale is 0.
double due_after(float delay) { return Time::precise_now() + (delay > 0 ? delay : 0); }

}  // namespace

Scene& Scene::current() { return Engine::current().scene(); }

Node& Scene::add(std::shared_ptr<Node> tree, Node* parent) {
  if (parent) return parent->add_child(std::move(tree));
  add_together({tree});
  return *tree;
}

void Scene::add_together(const std::vector<std::shared_ptr<Node>>& trees) {
  for (const auto& tree : trees) {
    Node& root = require(tree);
    if (root.parent_ || root.in_scene_ || !root.alive()) throw StateError(root.name + " has a place already");
    roots_.push_back(tree);
    root.enter_scene();
    root.mark_activity();
  }
  // A second pass, so that a component that is told of the scene can already find the other trees.
  // It walks `trees` and not `roots_`, which the components may change meanwhile.
  for (const auto& tree : trees) tree->refresh_components();
}

Node* Scene::find(std::string_view path) const { return find_active(roots_, path); }

void Scene::unload() {
  // Walks a copy, because switching a root off can run code that changes `roots_`. A root that has
  // been given a parent in the meantime is left to that parent.
  for (const auto& root : std::vector(roots_)) {
    if (root->survives_scene_load || root->parent()) continue;
    root->set_active(false);
    root->destroy();
  }
}

std::size_t Scene::node_count() const {
  std::size_t count = 0;
  for (const auto& root : roots_) count += root->subtree(true).size();
  return count;
}

void Scene::destroy_later(Node& node, float delay) { doomed_.push_back({node, {}, due_after(delay)}); }
void Scene::destroy_later(Component& component, float delay) { doomed_.push_back({{}, component, due_after(delay)}); }

void Scene::start_behaviours() {
  // By index, since a start callback may enlist more behaviours and move the list's storage. Those
  // are reached in this same pass.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* behaviour = behaviours_[i].get();
    if (behaviour->started_ || !behaviour->is_live()) continue;
    // Set before the call, so a behaviour whose start fails is not started again.
    behaviour->started_ = true;
    guarded([&] { behaviour->on_start(); });
  }
}

template <class Call>
void Scene::for_each_started(Call call) {
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* behaviour = behaviours_[i].get();
    // Tested just before each call: a behaviour that an earlier one switched off is skipped, and
    // one enlisted during the pass waits until it has been started.
    if (behaviour->started_ && behaviour->is_live()) guarded([&] { call(*behaviour); });
  }
}

void Scene::fixed_update() {
  for_each_started([](Behaviour& behaviour) { behaviour.on_fixed_update(); });
}

void Scene::update() {
  for_each_started([](Behaviour& behaviour) { behaviour.on_update(); });
}

void Scene::late_update() {
  for_each_started([](Behaviour& behaviour) { behaviour.on_late_update(); });
}

std::vector<Scene::Doomed> Scene::take_due() {
  const auto is_due = [](const Doomed& each) {
    // An entry whose object is already gone counts as due too, which clears it from the queue.
    return each.due <= Time::precise_now() || (!each.node && !each.component);
  };
  // The due entries leave the queue before any callback runs, so callbacks can queue more without
  // disturbing the list being worked on.
  std::vector<Doomed> due;
  std::ranges::copy_if(doomed_, std::back_inserter(due), is_due);
  std::erase_if(doomed_, is_due);
  return due;
}

// All that dies together hears of it, and has its routines unwound, while all of it is still there.
void Scene::destroy_due() {
  // Goes round again for what the callbacks destroyed without delay, so that it goes in the same
  // call. The clock stands still here, so entries with a real delay stay queued.
  for (auto due = take_due(); !due.empty(); due = take_due()) {
    for (const Doomed& each : due) {
      if (each.node) each.node->announce_destruction();
      if (each.component) each.component->announce_destruction();
    }
    Engine::current().routines().release_ended();
    std::ranges::for_each(due, &Scene::bury);
    // Only after the burials, as they decide which behaviours are no longer alive.
    std::erase_if(behaviours_, [](const auto& behaviour) { return !behaviour->alive(); });
  }
}

void Scene::bury(const Doomed& doomed) {
  if (doomed.node) doomed.node->bury();
  if (!doomed.component) return;
  // Holds the component through the next lines, since erasing it from the node may drop the last
  // other owner. The node is reached through the component, so `node_` is cleared after that.
  const auto component = share(*doomed.component);
  std::erase(component->node().components_, component);
  component->node_.reset();
  component->end_life();
}

void Scene::destroy_all() {
  // Repeats until no root is left, which also covers roots that are added by callbacks during the
  // destruction.
  while (!roots_.empty()) {
    for (const auto& root : roots_) root->destroy();
    destroy_due();
  }
}

void Scene::describe(Class<Scene>& c) {
  c.property("name", [] { return current().name; });
  c.operation("roots", [] { return current().roots(); });
  c.operation("find", [](std::string_view path) { return current().find(path); });
}

}  // namespace kest::engine
