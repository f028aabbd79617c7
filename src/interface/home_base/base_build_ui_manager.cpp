/*
 * Runs the one sheet on which the home base panels slide up from below the screen. `OnCreate`
 * subscribes to the events and reads the tables; the sprites load after that, and `InitPanelUnits`
 * then fills the panels. An event from a building leads to `ShowBaseBuild`, which hides the other
 * panels, raises the sheet and activates the one asked for. `ClosePanel` lowers the sheet and runs
 * its action at the end of the slide. `isOpen` and `isClosing` tell these phases apart, and goods
 * from packs and rewards pass through `Grant`.
 */
#include "interface/home_base/base_build_ui_manager.h"

#include <algorithm>

#include "core/config/base_build_config.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/extension_tools.h"
#include "core/framework/game_static_config.h"
#include "core/framework/helper.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/services/addressable_system.h"
#include "core/services/ads_system.h"
#include "core/services/vesk_event_manager.h"
#include "engine/base/host.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "interface/dialogs/dialog_canvas_controller.h"
#include "interface/dialogs/in_game_arouse.h"
#include "interface/home_base/album_panel.h"
#include "interface/home_base/area_unlock_panel.h"
#include "interface/home_base/base_build_panel.h"
#include "interface/home_base/gas_station_panel.h"
#include "interface/home_base/machine_upgrade_panel.h"
#include "interface/home_base/shop_panel.h"
#include "interface/home_base/shop_unit.h"
#include "interface/home_base/store_area_upgrade_panel.h"
#include "interface/home_base/upgrade_panel.h"
#include "interface/home_base/weed_license_panel.h"
#include "interface/widgets/custom_button.h"

namespace game {
namespace {

using Self = BaseBuildUIManager;

constexpr double kSlideSeconds = 0.6;
/// How far below the screen the sheet waits, so that its ribbon is out of sight too.
constexpr float kHiddenGap = 200;
/// How far above the screen's bottom the open sheet stands, so that its frame shows all round and its last row is clear
/// of the edge.
constexpr float kShownGap = 30;
/// The frame-rate display is one of the developers' tools, which stand above the interface; so it goes by its name.
constexpr std::string_view kFrameRateDisplay = "show_fps";

void SetAnchoredY(engine::UiRect& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }

void ShowLockTip(std::string_view titleTerm, int unlockLevel) {
  InGameArouse::ArouseLockTip(ExtensionTools::Translation(titleTerm),
                              engine::Fill(ExtensionTools::Translation("1093"), unlockLevel));
}

}  // namespace

void BaseBuildUIManager::Describe(engine::Fields<BaseBuildUIManager>& fields) {
  fields("isShowTopBtn", &Self::isShowTopBtn)("isShowFPS", &Self::isShowFPS);
  fields("shopItemsCfg", &Self::shopItemsCfg)("upgradeDatasCfg", &Self::upgradeDatasCfg);
  fields("albumItemsCfg", &Self::albumItemsCfg)("albumGainsCfg", &Self::albumGainsCfg);
  fields("weedLicenseCfg", &Self::weedLicenseCfg)("BtnSprites", &Self::BtnSprites);
  fields("BtnGraySprites", &Self::BtnGraySprites)("BtnLightSprites", &Self::BtnLightSprites);
  fields("panelRoot", &Self::panelRoot)("spriteNameList", &Self::spriteNameList);
  fields("ShopPanel", &Self::ShopPanel)("UpgradePanel", &Self::UpgradePanel);
  fields("FactoryPanel", &Self::FactoryPanel)("GasStationPanel", &Self::GasStationPanel);
  fields("AlbumPanel", &Self::AlbumPanel)("WeedLicensePanel", &Self::WeedLicensePanel);
  fields("AreaUnlockPanel", &Self::AreaUnlockPanel)("MachineUpgradePanel", &Self::MachineUpgradePanel);
  fields("StoreAreaUpgradePanel", &Self::StoreAreaUpgradePanel);
}

void BaseBuildUIManager::OnCreate() {
  SingletonScene::OnCreate();
  // The order has to match `BaseBuildType`, because `ShowBaseBuild` uses the type as an index into
  // this list. The licence panel is not in it: it is shown by its own `Show` and does not set
  // `isOpen`.
  BaseBuildPanels = {
      ShopPanel,  UpgradePanel,    FactoryPanel,        GasStationPanel,
      AlbumPanel, AreaUnlockPanel, MachineUpgradePanel, StoreAreaUpgradePanel,
  };
  AddEvents();
  AdsSystem::WatchWindows(this, [this] { return isOpen; });
  // The licence panel opens without the sheet, so it has to be asked about separately.
  DialogCanvasController::WatchCovers(this, [this] { return isOpen || WeedLicensePanel->GetNode().IsActiveSelf(); });
  creation = Init();
}

engine::Task<> BaseBuildUIManager::Initialize() {
  co_await AddressableSystem::Instantiate("BaseBuildUIManager");
  // The instance is asked for only after its prefab has been instantiated.
  co_await Instance().creation.value();
}

void BaseBuildUIManager::AddEvents() {
  using Events = CustomEventNames;
  const auto listen = [this](auto event, auto handler) { CustomEventManager::OnListener(this, event, handler); };
  listen(Events::OnEnterUpgrade, &Self::ShowUpgradePanel);
  listen(Events::OnEnterFactory, &Self::ShowFactoryPanel);
  listen(Events::OnEnterGameShop, &Self::ShowShopPanel);
  listen(Events::OnEnterWeedAlbum, &Self::ShowAlbumPanel);
  listen(Events::OnEnterGasStation, &Self::ShowGasStationPanel);
  listen(Events::OnLeaveLockedBuilding, &InGameArouse::LeaveLockTip);
  // Either pack gives the same vehicle.
  listen(Events::OnDrugDealerPackObtained, &Self::GetFreeTruck);
  listen(Events::OnSpecialPackObtained, &Self::GetFreeTruck);
  listen(Events::OnMaxCapacityObtained, &Self::InitUpgradePanel);
  listen(Events::OnMaxPowerObtained, &Self::InitUpgradePanel);
  listen(Events::OnObtainAlbum, &Self::OnObtainAlbum);
  listen(Events::ShowLicensePanel, &Self::ShowLicensePanel);
  listen(Events::OnEnterAreaUnlock, &Self::ShowAreaUnlockPanel);
  listen(Events::OnEnterMachineUpgrade, &Self::ShowMachineUpgradePanel);
  listen(Events::OnClickStoreAreaUpgrade, &Self::ShowStoreAreaUpgradePanel);
}

engine::Task<> BaseBuildUIManager::Init() {
  bgRectTransform = &GetNode().At("BG").Require<engine::UiRect>();
  // The height has to be measured before `HiddenY` is used, which is computed from it. The sheet
  // is then put below the screen at once, without a slide.
  bgRectHight = engine::RectOf(bgRectTransform->GetNode()).Size().y;
  bgRectTransform->SetAnchoredPosition({0, HiddenY()});
  InitConfigs();
  // Not awaited, so `creation` is done without waiting for the sprites, and the start-up is not
  // held up by them.
  InitSprites();
  GetNode().Require<engine::Canvas>().camera = Helper::GetCameraUI();
  const engine::ComponentType* frameRate = engine::Slot<engine::ComponentTypes>().Find(kFrameRateDisplay);
  // Nothing is added if no component is registered under that name.
  if (isShowFPS && engine::CurrentHost().debugBuild && frameRate != nullptr) GetNode().Add(*frameRate);
  co_return;
}

void BaseBuildUIManager::InitConfigs() {
  BaseBuildConfig& config = BaseBuildConfig::Instance();
  config.InitUpgradeConfig(*upgradeDatasCfg);
  config.InitShopItems(*shopItemsCfg);
  config.InitAlbumItems(*albumItemsCfg);
  config.InitAlbumGains(*albumGainsCfg);
  config.InitWeedLicenseItems(*weedLicenseCfg);
  // The shop's names are known only after `InitShopItems`. Each joins the authored list once, so
  // no sprite is requested twice on their account.
  for (const std::string& name : config.GetShopItemsSpNames()) {
    if (std::ranges::count(spriteNameList, name) == 0) spriteNameList.push_back(name);
  }
}

// The panels are filled last, because the album looks its icons up among the loaded sprites.
engine::Task<> BaseBuildUIManager::InitSprites() {
  co_await AddressableSystem::Initialize();
  co_await BaseBuildConfig::Instance().InitSpriteConfigs(spriteNameList);
  co_await BaseBuildConfig::Instance().InitSpriteAtlasConfigs({"WeedIcons.spriteatlasedIcons"});
  InitPanelUnits();
}

void BaseBuildUIManager::InitPanelUnits() {
  UpgradePanel->InitUnits();
  ShopPanel->InitUnits();
  AlbumPanel->InitUnits();
  WeedLicensePanel->InitUnits();
  // Hiding a panel that is in use would take the close button away.
  if (!isOpen) CloseAllPanel();
  if (isShowTopBtn && engine::CurrentHost().debugBuild) ShowTopButtons();
}

void BaseBuildUIManager::ShowTopButtons() {
  engine::Node& row = GetNode().At("BtnArr");
  row.SetActive(true);
  // The position of a button in the row selects both its caption and its panel: the first one
  // opens `BaseBuildPanels[0]`, the shop. `i` is raised only after both have been read, and the
  // row may not have more buttons than there are panels.
  for (int i = 0; const engine::Node* button : row.Children()) {
    button->FirstChild()->Require<engine::Text>().SetText(BaseBuildPanels.at(i)->GetNode().name);
    const auto type = static_cast<BaseBuildType>(i++);
    CustomButtonSystem::AddListener(button->Require<engine::Button>(), [this, type] { ShowBaseBuild(type); });
  }
}

void BaseBuildUIManager::ShowBaseBuild(BaseBuildType type) {
  // Looked up first, so a type outside the list throws before anything on the screen has changed.
  engine::Node& panel = BaseBuildPanels.at(static_cast<size_t>(type))->GetNode();
  ShowTargetPanel();
  CloseAllPanel();
  isOpen = true;
  // If the sheet was on its way out, this makes the close button of the new panel work again.
  isClosing = false;
  // The sheet comes first: whatever goes wrong in the panel, its close button is in reach.
  SlideTo(bgRectHight / 2 + kShownGap);
  panel.SetActive(true);
  VeskEventManager::Instance().LogEventShowPanel(type);
  if (type == BaseBuildType::Upgrade) {
    // Vehicle 0 opens the first sheet of the panel, and vehicle 1 or a later one opens the second.
    UpgradePanel->ShowSheetRoot(PlayerData::TruckIndex() >= 1 ? 1 : 0);
    UpgradePanel->ShowHand();
  } else if (type == BaseBuildType::Store) {
    // The shop opens on the tab that was chosen last.
    ShopPanel->ShowUnit(static_cast<ResType>(shopItemIndex));
  }
}

void BaseBuildUIManager::ClosePanel(Action action) {
  // `isOpen` stays true until the slide ends, so `IsClosing` holds exactly while the sheet is on
  // its way out. Afterwards `isClosing` may stay set, since `isOpen` is false by then.
  isClosing = true;
  SlideTo(HiddenY()).Then([this, action = std::move(action)] {
    // The state is settled before the action runs, so the action already finds the sheet closed.
    isOpen = false;
    AdsSystem::SetCheckStatus(true);
    RunIfSet(action);
  });
}

void BaseBuildUIManager::CloseAllPanel() {
  for (const auto panel : BaseBuildPanels) panel->GetNode().SetActive(false);
}

void BaseBuildUIManager::SetBtnState(const engine::Node& bar, int index,
                                     const std::vector<engine::Asset<engine::Sprite>>& looks) {
  constexpr float kChosenY = -7.4f;
  constexpr float kOtherY = 1.43f;
  const std::vector<engine::Node*> tabs = bar.Children();
  for (const int tab : {0, 1}) {
    // Any index other than 0 means the second tab. With 0, tab 0 gets `looks[0]` at -7.4 and tab 1
    // gets `looks[1]` at 1.43; with 1 or 2 it is the other way round. Both the bar and `looks`
    // need at least two elements.
    const bool isChosen = (tab != 0) == (index != 0);
    tabs.at(tab)->Require<engine::Image>().sprite = looks.at(isChosen ? 0 : 1);
    SetAnchoredY(tabs.at(tab)->Require<engine::UiRect>(), isChosen ? kChosenY : kOtherY);
  }
}

void BaseBuildUIManager::GetTargetTruck(int index) const { Grant(ResType::Truck, index); }

// The cell that `Grant` returns is the one through which the skin is put on.
void BaseBuildUIManager::GetRoleByIndex(int index) const { Grant(ResType::Skin, index).SelectUnit(index); }

void BaseBuildUIManager::GetFreeTruck() const {
  constexpr int kVehicleOfThePacks = 3;
  GetTargetTruck(kVehicleOfThePacks);
}

void BaseBuildUIManager::InitUpgradePanel() const { UpgradePanel->InitUpgradePanel(); }

ShopUnit& BaseBuildUIManager::Grant(ResType kind, int index) const {
  // Marked as bought first, so that the upgrade panel and the cell's button are refreshed with the
  // new state.
  ShopPanel->GetShopItemByIndex(kind, index).SetIsBought(true);
  InitUpgradePanel();
  ShopUnit& cell = ShopPanel->GetShopUnitByIndex(kind, index);
  cell.ResetUnitBuyBtn();
  return cell;
}

// While the building is locked the sheet stays where it is, and a tip names the level that opens
// it. `OnLeaveLockedBuilding` takes the tip away again.
void BaseBuildUIManager::ShowGasStationPanel() {
  ArchiveSystem::GasStationUnlock() ? ShowBaseBuild(BaseBuildType::GasStation)
                                    : ShowLockTip("1068", GameStaticConfig::GasStationUnlockLevel);
}

void BaseBuildUIManager::ShowAlbumPanel() {
  ArchiveSystem::MuseumUnlock() ? ShowBaseBuild(BaseBuildType::Album)
                                : ShowLockTip("1070", GameStaticConfig::MuseumUnlockLevel);
}

void BaseBuildUIManager::ShowLicensePanel() { WeedLicensePanel->Show(); }

// The id counts from 1 and is passed on as it is; the panel turns it into an index.
void BaseBuildUIManager::OnObtainAlbum(int id) { AlbumPanel->UnlockItem(id); }

void BaseBuildUIManager::ShowTargetPanel() {
  ExtensionTools::ShowOnly(*panelRoot, nullptr);
  // Switched on again by `ClosePanel` when its slide ends. If a panel is opened during that slide,
  // it stays off.
  AdsSystem::SetCheckStatus(false);
}

engine::Tween BaseBuildUIManager::SlideTo(float y) {
  // Two slides would both write the same position. Ending the old one also drops what was to
  // follow it, so a close that is interrupted by an opening never runs its action.
  slide.Kill();
  const auto setY = [this](float value) { SetAnchoredY(*bgRectTransform, value); };
  // Starts from where the sheet is now, so turning round halfway causes no jump.
  slide = engine::tween::Value(bgRectTransform->AnchoredPosition().y, y, kSlideSeconds, setY).OwnedBy(this);
  return slide;
}

// The position is that of the sheet's centre. A sheet 1000 high waits at -700, with its top edge
// 200 below the screen's bottom, and stands open at 530, with its lower edge 30 above it.
float BaseBuildUIManager::HiddenY() const { return -bgRectHight / 2 - kHiddenGap; }

}  // namespace game
