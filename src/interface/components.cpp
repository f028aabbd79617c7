/*
 * Adds the interface's component classes to the engine's type list, in groups for widgets,
 * heads-up display, dialogs and home base. The calls share nothing but the list they fill. A class
 * named here needs its header among the includes, while a class left out still compiles, so a new
 * component has to be added to the list by hand.
 */
#include "interface/components.h"

#include "interface/dialogs/dialog_canvas_controller.h"
#include "interface/dialogs/dialog_maps_controller.h"
#include "interface/dialogs/dialog_next_level_controller.h"
#include "interface/dialogs/dialog_setting_controller.h"
#include "interface/dialogs/dialog_sign_controller.h"
#include "interface/dialogs/dialog_smoker_talking_controller.h"
#include "interface/dialogs/in_game_prompts.h"
#include "interface/dialogs/production_dialogs.h"
#include "interface/dialogs/reward_dialogs.h"
#include "interface/dialogs/single_map_controller.h"
#include "interface/home_base/album_panel.h"
#include "interface/home_base/area_unlock_panel.h"
#include "interface/home_base/base_build_panel.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "interface/home_base/earnings_prog.h"
#include "interface/home_base/gas_station_panel.h"
#include "interface/home_base/gray_image_ctrl.h"
#include "interface/home_base/license_item.h"
#include "interface/home_base/machine_upgrade_panel.h"
#include "interface/home_base/shop_panel.h"
#include "interface/home_base/shop_unit.h"
#include "interface/home_base/store_area_upgrade_panel.h"
#include "interface/home_base/store_panel.h"
#include "interface/home_base/upgrade_panel.h"
#include "interface/home_base/upgrade_unit.h"
#include "interface/home_base/weed_license_panel.h"
#include "interface/hud/booster_buttons.h"
#include "interface/hud/booster_model_controller.h"
#include "interface/hud/capacity_progress_controller.h"
#include "interface/hud/currency_counters.h"
#include "interface/hud/home_controller.h"
#include "interface/hud/income_gain_btn_controller.h"
#include "interface/hud/island_progress_controller.h"
#include "interface/hud/rocker_controller.h"
#include "interface/hud/toast_controller.h"
#include "interface/widgets/custom_button.h"
#include "interface/widgets/custom_scroll_rect.h"
#include "interface/widgets/safe_area_adapters.h"
#include "interface/widgets/switch_controller.h"

namespace game {

// The header only forward-declares ComponentTypes, so its definition has to arrive through the
// includes above. Field components such as WindController are not registered here.
void RegisterInterfaceComponents(engine::ComponentTypes& types) {
  types.Add<CustomButtonController, CustomScrollRect, SingleSwitchController, SwitchController>();
  types.Add<UIAdapter, StretchAdapter, MaskUIAdapter>();

  types.Add<HomeController, RockerController, ToastController, CapacityProgressController, IncomeGainBtnController>();
  types.Add<DiamondAreaController, DollarAreaController, FloatAreaController>();
  types.Add<BoosterBtnsController, SingleBoosterBtnController, BoosterModelController>();
  types.Add<IslandProgressController, ProgressStarController>();

  types.Add<DialogCanvasController, DialogSettingController, DialogSignController, SingleSignItemController>();
  types.Add<DialogBoosterController, DialogLockTipController, DialogDrugRVController, DialogSmokerController>();
  types.Add<DialogMultiDiamondController, DialogOfflineRewardController, DialogSmokerTalkingController>();
  types.Add<DialogMapsController, SingleMapController, DialogNextLevelController, DialogsBase>();
  // DialogMenuAdSpeedUpController and DialogHamalUpgradeController are also names in DialogsNames,
  // suffix included. The prefab address comes from that enum, so renaming the class alone leaves
  // the address as it was.
  types.Add<DialogMenuAdSpeedUpController, DialogHamalUpgradeController, HamalUpgradeItem>();

  types.Add<BaseBuildUIManager, FactoryPanel, GrayImageCtrl>();
  types.Add<GasStationPanel, OilCtrl, AlbumPanel, AlbumUnit, EarningsProg, WeedLicensePanel, LicenseItem, CenterCtrl>();
  types.Add<ShopPanel, ShopUnit, UpgradePanel, UpgradeUnit, StorePanel, ObjectUnit, ColorUnit>();
  types.Add<AreaUnlockPanel, MachineUpgradePanel, StoreAreaUpgradePanel>();
}

}  // namespace game
