#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/framework/action.h"
#include "core/framework/base_build_type.h"
#include "core/framework/singleton.h"
#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"

namespace engine {
class UiRect;
}

namespace game {

class AlbumPanel;
class AreaUnlockPanel;
class BaseBuildPanel;
class FactoryPanel;
class GasStationPanel;
class MachineUpgradePanel;
class ShopPanel;
class ShopUnit;
class StoreAreaUpgradePanel;
class UpgradePanel;
class WeedLicensePanel;
enum class ResType;

/// Holds the panels of the home base on one sliding sheet, and opens the one whose building the player enters.
class BaseBuildUIManager : public SingletonScene<BaseBuildUIManager> {
 public:
  static void Describe(engine::Fields<BaseBuildUIManager>& fields);
  void OnCreate() override;

  /// Done once the tables are read. The panels are filled a little later, when their sprites are there.
  static engine::Task<> Initialize();

  void ShowBaseBuild(BaseBuildType type);
  /// Slides the sheet away, and then runs `action`; unless a panel is opened meanwhile.
  void ClosePanel(Action action);
  void CloseAllPanel();
  bool IsClosing() const { return isOpen && isClosing; }

  /// Makes the first of a bar's two tabs look chosen if `index` is 0, and otherwise the second.
  void SetBtnState(const engine::Node& bar, int index) const { SetBtnState(bar, index, BtnSprites); }
  static void SetBtnState(const engine::Node& bar, int index, const std::vector<engine::Asset<engine::Sprite>>& looks);

  /// Gives the player a vehicle.
  void GetTargetTruck(int index) const;
  /// Gives the player a skin, and puts it on.
  void GetRoleByIndex(int index) const;

  std::vector<engine::Asset<engine::Sprite>> BtnGraySprites;
  std::vector<engine::Asset<engine::Sprite>> BtnLightSprites;
  /// The tab of the shop that was chosen last.
  int shopItemIndex = 0;

  engine::Ref<game::ShopPanel> ShopPanel;
  engine::Ref<game::UpgradePanel> UpgradePanel;
  engine::Ref<game::FactoryPanel> FactoryPanel;
  engine::Ref<game::GasStationPanel> GasStationPanel;
  engine::Ref<game::AlbumPanel> AlbumPanel;
  engine::Ref<game::WeedLicensePanel> WeedLicensePanel;
  engine::Ref<game::AreaUnlockPanel> AreaUnlockPanel;
  engine::Ref<game::MachineUpgradePanel> MachineUpgradePanel;
  engine::Ref<game::StoreAreaUpgradePanel> StoreAreaUpgradePanel;

 private:
  void AddEvents();
  engine::Task<> Init();
  void InitConfigs();
  engine::Task<> InitSprites();
  void InitPanelUnits();
  void ShowTopButtons();

  void ShowShopPanel() { ShowBaseBuild(BaseBuildType::Store); }
  void ShowUpgradePanel() { ShowBaseBuild(BaseBuildType::Upgrade); }
  void ShowFactoryPanel() { ShowBaseBuild(BaseBuildType::Factory); }
  void ShowGasStationPanel();
  void ShowAlbumPanel();
  void ShowAreaUnlockPanel() { ShowBaseBuild(BaseBuildType::AreaUnlock); }
  void ShowMachineUpgradePanel() { ShowBaseBuild(BaseBuildType::MachineUpgrade); }
  void ShowStoreAreaUpgradePanel() { ShowBaseBuild(BaseBuildType::StoreAreaUpgrade); }
  void ShowLicensePanel();
  void OnObtainAlbum(int id);

  void GetFreeTruck() const;
  void InitUpgradePanel() const;
  ShopUnit& Grant(ResType kind, int index) const;

  void ShowTargetPanel();
  engine::Tween SlideTo(float y);
  float HiddenY() const;

  /// Both only count in a debug build.
  bool isShowTopBtn = false;
  bool isShowFPS = false;
  engine::Asset<engine::TextAsset> shopItemsCfg;
  engine::Asset<engine::TextAsset> upgradeDatasCfg;
  engine::Asset<engine::TextAsset> albumItemsCfg;
  engine::Asset<engine::TextAsset> albumGainsCfg;
  engine::Asset<engine::TextAsset> weedLicenseCfg;
  /// The chosen tab, and the other.
  std::vector<engine::Asset<engine::Sprite>> BtnSprites;
  /// By `BaseBuildType`.
  std::vector<engine::Ref<BaseBuildPanel>> BaseBuildPanels;
  engine::Ref<engine::UiRect> bgRectTransform;
  float bgRectHight = 0;
  engine::Ref<engine::Node> panelRoot;
  std::vector<std::string> spriteNameList;
  /// Carries the error of a bad table to the start-up, which must not go on without it.
  std::optional<engine::Task<>> creation;
  engine::Tween slide;
  /// Until the sheet has slid away.
  bool isOpen = false;
  bool isClosing = false;
};

}  // namespace game
