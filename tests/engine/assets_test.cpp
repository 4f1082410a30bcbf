/*
 * Checks how assets written as JSON become nodes, components and scenes, and how bundles open,
 * fail and let go of them. Each test zips small texts into a bundle file, loads from it, and
 * compares the references in the result with the nodes and assets they should reach. A test
 * component records in its creation hook what was already in place at that moment.
 */
#include <gmock/gmock.h>

#include "base/describe.h"
#include "base/files.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/instantiate.h"
#include "engine/layers.h"
#include "engine/scene.h"
#include "pack/zip_writer.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace kest::engine {
namespace {

using test::near;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A plain record inside a component's list, there to show that references are also resolved and
// cloned at that depth.
struct Socket {
  std::string label;
  Handle<Node> node;
  KEST_FIELDS(label, node);
};

class Turret : public Component {
 public:
  int power = 0;
  Handle<Node> barrel;
  Handle<Turret> partner;
  std::vector<Socket> sockets;
  std::shared_ptr<TextAsset> manual;
  KEST_FIELDS(power, barrel, partner, sockets, manual);

  Vector3 place_at_creation;
  bool found_last_root = false;

 private:
  // Keeps what can be seen at this moment, since a later look could not tell whether position and
  // scene were ready in time.
  void on_create() override {
    place_at_creation = node().position();
    found_last_root = Scene::current().find("Last") != nullptr;
  }
};

// A text beginning with @ is a reference: @. and @.. start at the node itself or its parent, @/ at
// the root, and anything else is the path of an asset. A colon picks a component of the node. A
// doubled @ stands for the plain character, so the label becomes "@top".
constexpr const char* kTower = R"({
  "layer": "Unit", "position": [1, 2, 3],
  "Turret": {"power": 7, "barrel": "@./Head/Barrel", "partner": "@./Head:Turret", "manual": "@A/manual.txt",
             "sockets": [{"label": "@@top", "node": "@/Head"}]},
  "children": {"Head": {"rotation": [0, 90, 0], "scale": 2, "Turret": {"enabled": false, "partner": "@..:Turret"},
                        "children": {"Barrel": {"position": [0, 0, 1], "active": false}}}}})";

class Assets : public test::EngineTest {
 protected:
  Assets() {
    register_class<Socket>("Socket");
    register_class<Turret, Component>("Turret");
  }

  std::shared_ptr<AssetBundle> open(const std::string& bytes, std::uint64_t offset = 0) {
    // The counter gives each bundle a file of its own, so those opened earlier in a test stay
    // intact.
    const std::string file = folder / (std::to_string(++files) + ".bundle");
    write_file(file, bytes);
    return AssetBundle::open(file, offset);
  }
  std::shared_ptr<AssetBundle> bundle_of(pack::Files assets) {
    assets.insert({{"A/tower.prefab", kTower}, {"A/manual.txt", "Aim first."}});
    return open(pack::write_zip(assets));
  }

  test::TempFolder folder;
  int files = 0;
};

TEST_F(Assets, AnInstanceRefersToItsOwnPartsAndSharesAssets) {
  const auto bundle = bundle_of({});
  const auto tower = bundle->load<Node>("A/tower.prefab");
  ASSERT_TRUE(tower);
  Node& parent = Node::create("parent");
  parent.local_position = {100, 0, 0};
  // The position is one in the world and replaces the template's own: with the parent at x 100,
  // the copy still stands at x 5.
  Node& copy = instantiate(*tower, {5, 0, 0}, Quaternion::identity, &parent);

  EXPECT_EQ(copy.name, "tower(Clone)");
  const Turret& turret = *copy.get<Turret>();
  EXPECT_TRUE(near(turret.place_at_creation, {5, 0, 0}));
  EXPECT_EQ(turret.power, 7);
  EXPECT_EQ(turret.barrel, copy.find("Head/Barrel"));
  // The head's quarter turn points the barrel's z offset of 1 along x and its scale doubles it, so
  // 5 + 2 = 7.
  EXPECT_TRUE(near(turret.barrel->position(), {7, 0, 0}));
  EXPECT_FALSE(turret.barrel->active_self());
  // Only the root names a layer; its descendants inherit it.
  EXPECT_EQ(turret.barrel->layer, Layers::index("Unit"));
  // The two turrets name each other, which works only if references are resolved once both exist.
  EXPECT_EQ(turret.partner->partner, &turret);
  EXPECT_FALSE(turret.partner->enabled());
  EXPECT_EQ(turret.sockets.at(0).label, "@top");
  EXPECT_EQ(turret.sockets.at(0).node, copy.find("Head"));
  // The same object and not an equal copy: nodes are cloned, assets are shared.
  EXPECT_EQ(turret.manual, bundle->load<TextAsset>("A/manual.txt"));
  // Cloning must leave the template's references within the template.
  EXPECT_EQ(tower->get<Turret>()->sockets.at(0).node, tower->find("Head"));

  bundle->unload();
  // The turret's own share keeps the text alive after its bundle has gone.
  EXPECT_EQ(turret.manual->text, "Aim first.");
}

TEST_F(Assets, EveryComponentThatATemplateCanHoldCanBeCloned) {
  for (const TypeInfo* type : all_types()) {
    const auto component = create_object<Component>(type->name);
    // Types that cannot be created as a component are passed over.
    if (!component) continue;
    const auto holder = std::make_shared<Node>();
    holder->add_component(component);
    EXPECT_NO_THROW(clone_tree(*holder)) << type->name;
  }
}

TEST_F(Assets, ANestedTemplateIsChangedWithoutTouchingItsOriginal) {
  const auto base = bundle_of({});
  // The template lies in another bundle, which has to be open while this one loads.
  const auto other = open(pack::write_zip({{"B/big.prefab", R"({"template": "A/tower.prefab", "Turret": {"power": 9},
      "children": {"Head": {"scale": 3}, "Flag": {}}})"}}));
  const auto big = other->load<Node>("B/big.prefab");
  ASSERT_TRUE(big);
  // The settings go to the turret and head that are already there instead of adding a second of
  // each; only Flag is new.
  EXPECT_EQ(big->components().size(), 1);
  EXPECT_EQ(big->child_count(), 2);
  EXPECT_EQ(big->get<Turret>()->power, 9);
  EXPECT_EQ(big->get<Turret>()->barrel, big->find("Head/Barrel"));
  EXPECT_EQ(big->find("Head")->local_scale.x, 3);
  EXPECT_EQ(base->load<Node>("A/tower.prefab")->get<Turret>()->power, 7);
}

TEST_F(Assets, ASceneReplacesWhatDoesNotSurviveAndArrivesWhole) {
  // First refers to Last, which is written after it, so the reference holds only if the whole
  // scene is built before it is resolved.
  const auto bundle = bundle_of({{"A/yard.scene", R"({"First": {"Turret": {"barrel": "@/Last"}}, "Last": {}})"}});
  const Handle<Node> old = Node::create("old");
  const Handle<Node> kept = Node::create("kept");
  kept->survives_scene_load = true;
  load_scene(*bundle->load<SceneAsset>("A/yard.scene"));
  // The change of scene is complete only after a frame.
  run_frames(1);

  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Scene::current().name, "yard");
  const Turret& turret = *Scene::current().find("First")->get<Turret>();
  EXPECT_TRUE(turret.found_last_root);
  EXPECT_EQ(turret.barrel, Scene::current().find("/Last"));
}

TEST_F(Assets, ADamagedAssetIsReportedWithItsFileAndPlace) {
  // Each case has the path of the asset, its text and a part of the expected message. The bundle
  // also holds the tower and its manual, so the case that refers to the tower finds it, but of the
  // wrong type.
  const std::vector<std::array<std::string, 3>> cases = {
      {"a.prefab", "{\n \"position\": [1,", "line 2"},
      {"a.prefab", "[]", "expected {...}"},
      {"a.prefab", R"({"children": {"b": {"positon": 1}}})", "a/b: positon: a node has no such setting"},
      {"a.prefab", R"({"layer": "Sky"})", "there is no layer Sky"},
      {"a.prefab", R"({"Cannon": {}})", "there is no class Cannon"},
      {"a.prefab", R"({"Vector3": {}})", "not a component"},
      {"a.prefab", R"({"Turret": {"power": "much"}})", "a: Turret: power: expected int32"},
      {"a.prefab", R"({"Turret": {"barrel": "@../.."}})", "there is no node at ../.."},
      {"a.prefab", R"({"Turret": {"manual": "@A/lost.txt"}})", "no open bundle holds A/lost.txt"},
      {"a.prefab", R"({"Turret": {"manual": "@A/tower.prefab"}})", "expected TextAsset"},
      {"a.prefab", R"({"children": {"b": {"template": "a.prefab"}}})", "refers back to itself"},
      {"a.asset", R"({"class": "Turret"})", "cannot be an asset"},
      {"a.png", "\x89PNG", "not a PNG"},
  };
  for (const auto& [path, text, complaint] : cases) {
    // A damaged asset loads as null and does not throw; the log names the bundle, the asset and
    // the place within it.
    EXPECT_FALSE(bundle_of({{path, text}})->load(path)) << text;
    EXPECT_THAT(log.lines().back(), HasSubstr(".bundle: " + path + ": ")) << text;
    EXPECT_EQ(log.take_errors(complaint), 1) << text;
  }
}

TEST_F(Assets, ABundleOpensAtItsOffsetAndNamesItselfWhenDamaged) {
  const std::string bytes = pack::write_zip({{"A/Note.txt", "hello"}});
  // The archive starts after the 7 characters of "padding".
  const auto shifted = open("padding" + bytes, 7);
  EXPECT_EQ(shifted->load<TextAsset>("A/Note.txt")->text, "hello");
  EXPECT_FALSE(shifted->load("a/note.txt"));
  EXPECT_FALSE(shifted->load("A/Note.txt", &type_of<Sprite>()));

  // An empty file, one that is no archive, and an archive without its last 9 bytes.
  for (const std::string& damaged : {std::string(), std::string("no archive"), bytes.substr(0, bytes.size() - 9)}) {
    EXPECT_THAT([&] { open(damaged); }, ThrowsMessage<IoError>(HasSubstr(folder.path().string())));
  }
  EXPECT_THROW(open(bytes, 5000), IoError);

  std::string flipped = bytes;
  // The name has 10 characters, so this is the second byte after it, in the content. The archive
  // still opens, and only the loading of this entry notices the damage.
  flipped[bytes.find("A/Note.txt") + 11] ^= 1;
  EXPECT_FALSE(open(flipped)->load("A/Note.txt"));
  EXPECT_EQ(log.take_errors(".bundle: A/Note.txt"), 1);
}

TEST_F(Assets, OnlyUnsharedAssetsAreReleased) {
  const auto bundle = bundle_of({});
  auto tower = bundle->load<Node>("A/tower.prefab");
  // A handle does not keep the manual alive; the turret in the tower does.
  const Handle<TextAsset> manual = tower->get<Turret>()->manual;
  AssetBundle::release_unused_assets();
  // The tower is still held here, so loading it again gives the same object.
  EXPECT_EQ(bundle->load("A/tower.prefab"), tower);
  tower.reset();
  AssetBundle::release_unused_assets();
  // Nothing but the tower held the manual, so both go in one call, although their bundle is still
  // open.
  EXPECT_FALSE(manual);
}

}  // namespace
}  // namespace kest::engine
