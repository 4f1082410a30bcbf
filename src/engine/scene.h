// Everything that is in the world: the root nodes, the behaviours to call each frame, and what is about to be
// destroyed. Owned by the Engine.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace kest::engine {

class Scene {
 public:
  static Scene& current();

  // The name of the scene that was loaded last.
  std::string name;

  const std::vector<std::shared_ptr<Node>>& roots() const { return roots_; }
  // Takes a tree that is outside the scene, as a root or below `parent`. Its local place is kept.
  Node& add(std::shared_ptr<Node> tree, Node* parent = nullptr);
  // Takes several trees as roots; all are in place before any component hears of it.
  void add_together(const std::vector<std::shared_ptr<Node>>& trees);
  // The first active node whose path ends in `path` ("name" or "a/b"), depth first; null if there is none.
  Node* find(std::string_view path) const;
  // Makes room for the next scene: each root that does not survive is switched off now and destroyed with the frame.
  void unload();

  std::size_t node_count() const;

  static void describe(Class<Scene>& c);

 private:
  friend class Behaviour;
  friend class Component;
  friend class Engine;
  friend class Node;

  struct Doomed {
    Handle<Node> node;
    Handle<Component> component;
    double due = 0;
  };

  void enlist(Behaviour& behaviour) { behaviours_.push_back(share(behaviour)); }
  void destroy_later(Node& node, float delay);
  void destroy_later(Component& component, float delay);

  void start_behaviours();
  void fixed_update();
  void update();
  void late_update();
  template <class Call>
  void for_each_started(Call call);
  void destroy_due();
  void destroy_all();
  std::vector<Doomed> take_due();
  static void bury(const Doomed& doomed);

  std::vector<std::shared_ptr<Node>> roots_;
  // Not handles: a pooled behaviour that begins a new life keeps its place.
  std::vector<std::shared_ptr<Behaviour>> behaviours_;
  std::vector<Doomed> doomed_;
};

}  // namespace kest::engine
