// What the level tools put into scenes to lay out monster spawns by wave. The running game calls none of it.
#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/component.h"

namespace kest {

struct BaseDataItem {
  int id = 0;
  int inst_id = 0;
  int no = 0;  // the digits of the instance, then at least two of the wave, then 99
  int key = 0;
  std::vector<float> mst_pos;
  float mst_angle = 0;
  int mst_id = 0;
  int group_index = 0;  // the wave
  int type = 0;
  std::vector<float> datum_pos;
  KEST_FIELDS(id, inst_id, no, key, mst_pos, mst_angle, mst_id, group_index, type, datum_pos);
};

struct MonsterDataItem : BaseDataItem {};

class EditorSpawnInfo : public engine::Component {
 public:
  std::shared_ptr<BaseDataItem> monster_data;
  bool inspector_is_syn = false;
  KEST_FIELDS(monster_data, inspector_is_syn);

  // For a tool to call after it has changed a field.
  virtual void validate() { inspector_is_syn = false; }

  static void describe(Class<EditorSpawnInfo>& c);
};

class EditorSpawnInfoMonster final : public EditorSpawnInfo {
 public:
  int group_index = 0;
  int type = 0;
  Vector2 pos;
  KEST_FIELDS(group_index, type, pos);

  // Copies the fields into `monster_data`. A negative wave, or a number beyond 32 bits, is logged and changes nothing.
  void validate() override;
};

// Keeps a line for a tool to draw: from the root of its tree to where it would be as the root's own child.
class TestScript final : public engine::Behaviour {
 public:
  static constexpr Color line_color = {1, 0, 0, 1};
  Vector3 line_start;
  Vector3 line_end;
  KEST_FIELDS(line_start, line_end);

 private:
  void on_update() override;
};

}  // namespace kest
