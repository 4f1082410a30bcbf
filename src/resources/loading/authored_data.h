// Components and records that content carries for scripts and tools. The client itself reads none of them.
#pragma once

#include <array>
#include <optional>

#include "engine/animation/curve.h"
#include "engine/component.h"
#include "engine/render/material.h"

namespace kest {

class ChapterMapMaterials final : public engine::Component {
 public:
  std::shared_ptr<engine::Material> DangerousOutLine, SelectOutLine, DefaultMaterial;
  std::vector<std::shared_ptr<engine::Sprite>> MapStateSprites;
  KEST_FIELDS(DangerousOutLine, SelectOutLine, DefaultMaterial, MapStateSprites);
};

using Color32 = std::array<std::uint8_t, 4>;

// The extra vertex data of a model. Shapes are primitives, so nothing draws it.
class Mesh final : public engine::Asset {
 public:
  std::vector<Vector2> uv2;
  std::vector<Color32> colors32;
  KEST_FIELDS(uv2, colors32);
};

struct MeshInfo {
  std::shared_ptr<Mesh> mesh;
  std::optional<std::vector<Vector2>> uv2;
  std::optional<std::vector<Color32>> color32;
  KEST_FIELDS(mesh, uv2, color32);
};

class FbxInfo final : public engine::Component {
 public:
  std::vector<MeshInfo> meshInfo;
  KEST_FIELDS(meshInfo);

  // Writes what each record has into its mesh.
  void set_mesh_info() const;
  // Whether every record has a mesh.
  bool is_valid() const;

  static void describe(Class<FbxInfo>& c);
};

struct MaterialAnimationsFloat {
  std::string materialPropertyName;
  engine::Curve curve;
  KEST_FIELDS(materialPropertyName, curve);
};

struct GradientKey {
  float time = 0;
  Color color;
  KEST_FIELDS(time, color);
};

struct MaterialAnimationsColor {
  std::string materialPropertyName;
  std::vector<GradientKey> curve;
  KEST_FIELDS(materialPropertyName, curve);
};

struct TimeParticles {
  float Time = 0;
  std::int32_t Particles = 0;
  KEST_FIELDS(Time, Particles);
};

}  // namespace kest
