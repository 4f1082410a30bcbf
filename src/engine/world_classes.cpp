#include "engine/world_classes.h"

#include "base/describe.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_path.h"
#include "engine/camera/target_group.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_baker.h"
#include "engine/node.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/pipeline.h"
#include "engine/render/renderer.h"
#include "engine/render/settings.h"
#include "engine/render/volume.h"

namespace kest::engine {

void register_world_classes() {
  register_classes<void, CurveKey, Curve, AnimationEvent, VectorKey, AnimationTrack, AnimatorState, AnimatorCulling,
                   ClipOverride>();
  register_classes<Asset, AnimationClip, AnimatorController>();
  register_class<Animator, Behaviour>();

  register_classes<void, PropertyBlock, Shape, LightKind, RangeMode, RangedCurve, PostEffect, AmbientMode, FogMode,
                   ReflectionMode, RenderSettings, QualitySettings, Shader, RenderPipeline>();
  register_classes<Asset, Material, RenderFeature>();
  register_classes<Component, Renderer, Light, Volume>();
  register_classes<Renderer, MeshRenderer, SpriteRenderer, ParticleRenderer>();
  register_class<ParticleSystem, Behaviour>();

  register_class<GroupMember>();
  register_classes<Component, Camera, VirtualCamera, FollowStage, GroupFraming, TargetGroup, CameraPath>();
  register_class<CameraBrain, Behaviour>();

  register_classes<void, Axis, RayHit, Physics>();
  register_class<Collider, Component>();
  register_classes<Collider, BoxCollider, SphereCollider, CapsuleCollider>();

  register_classes<void, NavBox, NavMeshSource, NavHit, Navigation>();
  register_class<NavMeshData, Asset>();
  register_class<NavAgent, Component>();
}

}  // namespace kest::engine
