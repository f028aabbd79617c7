/*
 * Adds the developers' components to the engine's component types, so it has to run before a scene
 * or prefab that names one of them is loaded. The split into several calls only groups related
 * types.
 */
#include "devtools/components.h"

#include "devtools/demos/ball_throw.h"
#include "devtools/demos/custom_post_process.h"
#include "devtools/demos/joystick.h"
#include "devtools/demos/mobile_input.h"
#include "devtools/demos/player_controller1.h"
#include "devtools/demos/reward_demo.h"
#include "devtools/demos/third_person_rig.h"
#include "devtools/kit_gallery.h"
#include "devtools/plant_bed.h"
#include "devtools/samples/sample_sheet.h"
#include "devtools/show_fps.h"
#include "devtools/trials/create.h"
#include "devtools/trials/editor_scripts.h"
#include "devtools/trials/optimize_controller.h"
#include "devtools/trials/size_test.h"
#include "devtools/trials/test.h"
#include "devtools/ui_test_area.h"

namespace game {

void RegisterDevtoolsComponents(engine::ComponentTypes& types) {
  types.Add<KitGallery, PlantBed>();
  types.Add<UITestArea, show_fps>();
  types.Add<SizeTest, OptimizeController, CullingDemo, EditorScripts, Create, Test>();
  // `GrassPatch` and `GrassBender` are declared in grass_patch.h, which comes in through
  // custom_post_process.h.
  types.Add<GrassPatch, GrassBender, CustomPostProcess, BallThrow, PoolingThrow>();
  types.Add<PlayerController1, ThirdPersonRig, MobileInput, Joystick>();
  types.Add<RewardDemo, SampleSheet, UIRankingWinSlot>();
}

}  // namespace game
