/*
 * Registers the classes of the resource layer, each with the base under which it is known. The
 * loading classes come first, through their own function, followed by the managers, the effects
 * with their components, and the view and HUD classes.
 */
#include "resources/classes.h"

#include "base/describe.h"
#include "battle/unit/unit_controller.h"
#include "core/objects/obj.h"
#include "resources/audio/audio_manager.h"
#include "resources/effects/fx_info.h"
#include "resources/effects/pel_particle_extension.h"
#include "resources/effects/sfx_components.h"
#include "resources/effects/sfx_effect_manager.h"
#include "resources/hud/hud_font.h"
#include "resources/hud/hud_font_manager.h"
#include "resources/loading/classes.h"
#include "resources/models/component_load_obj.h"
#include "resources/models/component_mat_color.h"
#include "resources/models/shadows.h"
#include "resources/view/gamma_ui_fix.h"
#include "resources/view/main_view_camera.h"
#include "resources/view/shader_ids.h"
#include "resources/view/view_components.h"

namespace kest {

void register_resource_classes() {
  register_loading_classes();
  // In `register_classes` the first argument is the base that the others share, and `void` stands
  // for no base. `register_class` takes the class first and its base second.
  register_classes<ICoreSystem, AudioManager, SfxEffectManager, LodManager, HudFontManager>();

  register_class<SfxEffect, ComponentRoot>();
  register_classes<Component, ComponentCheckSfxDestory, ComponentSfxBind, ComponentLoadBase, ComponentMatColor,
                   ComponentShadow>();
  // The base of this class, `ComponentLoadBase`, is registered just above.
  register_class<ComponentLoadObj, ComponentLoadBase>();
  register_classes<void, AudioStudio, PelParticleExtension, MatInfo, eClientLOD, ResolutionData, GpuEvaluateData>();

  register_class<HudFont, Root>();
  register_classes<void, HudFontChunk, HudFont::Pose, ShaderIDs>();
  register_class<GammaUIFix, engine::RenderFeature>();
  register_classes<engine::Behaviour, FxInfo, ShadowController, MainViewCamera, MoveUpDown, TestBatch>();
  register_classes<engine::Component, AnimateTextBehavior, TestEvent, UICommonMaterial, LoongPartColorChange,
                   BuildingHitSfx, CalSfxBatchManager>();
}

}  // namespace kest
