/*
 * Makes the component types of the field known to the engine's type registry and connects the save
 * system to the field. `ArchiveSystem` gets a callback through which it can have `DataController`
 * write the field and the guidance record, so the core code needs no knowledge of the field's
 * classes.
 */
#include "field/components.h"

#include "core/save/archive_system.h"
#include "field/plants/create_controller.h"
#include "field/plants/create_map_controller.h"
#include "field/plants/data_controller.h"
#include "field/plants/map_grow_controller.h"
#include "field/plants/tree_controller.h"
#include "field/player/human_controller.h"
#include "field/player/player_parts.h"
#include "field/player/seed_controller.h"
#include "field/player/vehicles.h"
#include "field/world/arrow_controller.h"
#include "field/world/camera_follow_controller.h"
#include "field/world/event_controller.h"
#include "field/world/game_manager.h"
#include "field/world/interlude_controller.h"
#include "field/world/lock_build_controller.h"
#include "field/world/pool_controller.h"
#include "field/world/pooled_effects.h"
#include "field/world/virtual_camera_controller.h"
#include "field/world/wind_controller.h"
#include "field/zones/building_zones.h"
#include "field/zones/in_game_role_controller.h"
#include "field/zones/next_level_store.h"
#include "field/zones/recycle_store.h"

namespace game {

void RegisterFieldComponents(engine::ComponentTypes& types) {
  // The instance is looked up when the callback runs, not when it is registered, so no
  // `DataController` has to exist yet at this point. Capturing a reference here instead would tie
  // the callback to one instance and demand that it be created first.
  ArchiveSystem::SetFieldCover([] { DataController::Instance().CoverGameData(); });
  types.Add<CreateController, CreateMapController, DataController, MapGrowController, TreeController>();
  types.Add<CarOneController, CarTwoController, CarThreeController, CarFourController, HumanCarController>();
  types.Add<HumanController, PlayerAnimatorController, SeedController>();
  types.Add<ArrowController, CameraFollowController, EventController, InterludeController, LockBuildController>();
  types.Add<PoolController, ChangeEffectController, EffectController, TextController>();
  types.Add<GameManager, VirtualCameraController, WindController>();
  types.Add<BuyStore, PropertyStore, ProcessingPlantStore, HandBookStore, PetrolStationStore, EnterOrLeaveIsland>();
  types.Add<NextLevelStore, RecycleStore, InGameRoleController>();
}

}  // namespace game
