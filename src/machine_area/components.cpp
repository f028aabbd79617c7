/*
 * Registers the component classes of the machine area with the engine in a single call, grouped by
 * the part of the area they serve. The type list it is given is filled in place.
 */
#include "machine_area/components.h"

#include "machine_area/carriers/hamal_manager.h"
#include "machine_area/carriers/transport_vessel.h"
#include "machine_area/carriers/vessel_board.h"
#include "machine_area/items/weed_item_pool.h"
#include "machine_area/machine_area_guide_controller.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/machines/conveyor_manager.h"
#include "machine_area/machines/machine.h"
#include "machine_area/machines/machine_manager.h"
#include "machine_area/markers.h"
#include "machine_area/menu_ad_spot.h"
#include "machine_area/menu_ad_system.h"
#include "machine_area/pads.h"
#include "machine_area/stores/store_area_manager.h"
#include "machine_area/test_manager.h"

namespace game {

void RegisterMachineAreaComponents(engine::ComponentTypes& types) {
  types.Add<MachineAreaManager, MachineAreaGuideController, UpgradeArrow, FaceCamera, TestManager>();
  // ItemStack and SortHelper have no entry, as they are plain classes and not components.
  types.Add<WeedItemBase, WeedItemPool, StoreAreaBase, StoreAreaManager>();
  types.Add<Machine, MachineBase, MachineManager, Conveyor, ConveyorManager>();
  // PathFollower and CarrierModel are missing for a similar reason: porters and the vessel hold
  // them as ordinary members.
  types.Add<HamalBase, HamalManager, TransportVessel, VesselBoard>();
  types.Add<AreaUnlockStore, MachineUpgradeStore, StoreAreaUpgradeStore, StoreAreaEnterStore>();
  types.Add<MenuAdSystem, MenuAdSpeedUp>();
}

}  // namespace game
