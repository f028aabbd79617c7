/*
 * Sells attribute levels in rows on two sheets, and holds the four gated attributes back at a gate
 * until a video opens the next stage. InitUnits collects the rows in sheet order, so a row's
 * position serves as its index everywhere else. RefreshRow first lifts a level to what a grant
 * gives, then draws the row and hands it the step to the next level. A level that is gained comes
 * back through Upgrade, which stores it and redraws. ShowSheetRoot also decides whether the first
 * sheet gives way to the breakthrough button and a medal.
 */
#include "interface/home_base/upgrade_panel.h"

#include <algorithm>

#include "core/config/base_build_config.h"
#include "core/framework/extension_tools.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/services/ads_system.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/touches.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "interface/home_base/upgrade_unit.h"
#include "interface/widgets/custom_button.h"

namespace game {
namespace {

// The order carries meaning: those before kBackpack have gates, and those before kTruckSpeed are
// on the first sheet.
enum Attribute { kPower, kSpeed, kBladeSize, kBladeSpeed, kBackpack, kTruckSpeed, kTruckCapacity };

constexpr std::array kGated{kPower, kSpeed, kBladeSize, kBladeSpeed};
constexpr std::array kPrices{
    &UpgradeData::PowerPrice,      &UpgradeData::SpeedrPrice,           &UpgradeData::FanSizePrice,
    &UpgradeData::FanSpeedPrice,   &UpgradeData::BackpackCapacityPrice, &UpgradeData::TruckCapacityPrice,
    &UpgradeData::TruckSpeedPrice, &UpgradeData::TruckFansizePrice};
constexpr int kFirstLabelTerm = 1073;
/// The levels from one gate to the next, and all that an attribute without gates has.
constexpr int kStage = 10;
constexpr int kGrantedLevel = 100;

bool IsBackpackHidden() { return BaseBuildConfig::IsHideFifthBarItem() || ArchiveSystem::MaxCapacity(); }

/// The level at which a grant holds an attribute, or 0.
int GrantedLevel(int index) {
  switch (index) {
    case kPower: return ArchiveSystem::MaxPower() ? kGrantedLevel : 0;
    case kBladeSize: return ArchiveSystem::DrugDealerPack() ? kGrantedLevel : 0;
    case kBackpack:
    case kTruckCapacity: return ArchiveSystem::MaxCapacity() ? kStage : 0;
    default: return 0;
  }
}

bool HasNextLevel(int index) {
  const int next = PlayerData::GetUpgradeItemByIndex(index) + 1;
  // A level counts as existing only if its row in the table carries its own number.
  const bool isInTable = BaseBuildConfig::Instance()[next].ResID == next;
  // Without gates an attribute stops at 10, even if the table goes on: from 9 the next is 10, from
  // 10 there is none.
  return isInTable && GrantedLevel(index) == 0 && (index < kBackpack || next <= kStage);
}

bool IsBreakthroughDue() {
  // Needs all four flags and a backpack at exactly 10, and some gated attribute that still has a
  // level to gain.
  return std::ranges::all_of(kGated, PlayerData::GetUitimateItemByIndex) &&
         PlayerData::BackpackCapacityLevel() == kStage && std::ranges::any_of(kGated, HasNextLevel);
}

}  // namespace

void UpgradePanel::Describe(engine::Fields<UpgradePanel>& fields) {
  fields("unitIcons", &UpgradePanel::unitIcons);
  fields("sheet1Root", &UpgradePanel::sheet1Root)("sheet2Root", &UpgradePanel::sheet2Root);
}

void UpgradePanel::OnCreate() {
  BaseBuildPanel::OnCreate();
  for (const int tab : {0, 1}) {
    auto& button = GetNode().At("BottonArr").Child(tab).Require<engine::Button>();
    CustomButtonSystem::AddListener(button, [this, tab] { ShowSheetRoot(tab); });
  }
  CustomButtonSystem::AddListener(GetNode().At("UitimateBtn").Require<engine::Button>(), [this] {
    AdsSystem::OfferVideo(this, "video_uitimate", [this] { BreakThrough(); });
  });
}

void UpgradePanel::OnStep() {
  if (engine::Slot<engine::Pointer>().WasPressed() && engine::IsPointerOverInterface()) HidHand();
}

int UpgradePanel::GetPriceByIndex(const UpgradeData& data, int index) {
  return index >= 0 && index < std::ssize(kPrices) ? data.*kPrices.at(index) : 0;
}

void UpgradePanel::InitUnits() {
  for (const auto sheet : {sheet1Root, sheet2Root}) {
    // Appends, so a second call would double the rows.
    for (const engine::Node* row : sheet->Children()) UpgradeUnits.emplace_back(&row->Require<UpgradeUnit>());
  }
  InitUpgradePanel();
  // Row 0 takes term 1073, and row 5 takes 1078.
  for (int term = kFirstLabelTerm; const auto unit : UpgradeUnits) {
    unit->content->SetText(ExtensionTools::Translation(std::to_string(term++)));
  }
}

void UpgradePanel::InitUpgradePanel() {
  for (int index = 0; index < std::ssize(UpgradeUnits); ++index) RefreshRow(index);
}

void UpgradePanel::RefreshRow(int index) {
  if (const int granted = GrantedLevel(index); PlayerData::GetUpgradeItemByIndex(index) < granted) {
    PlayerData::SetUpgradeItemByIndex(index, granted);
  }
  const int level = PlayerData::GetUpgradeItemByIndex(index);
  // Level 20 can wait at a gate. Level 0 is a multiple of 10 too, but has no stage behind it.
  const bool waitsAtGate = level != 0 && level % kStage == 0 && BaseBuildConfig::IsShowMax(index);
  const bool isMax = waitsAtGate || !HasNextLevel(index);

  UpgradeUnit& unit = *UpgradeUnits.at(index);
  unit.icon->sprite = unitIcons.at(index);
  unit.levelText->SetText(engine::Fill(ExtensionTools::Translation("Upgrade_Level"), level));
  // Level 23 fills the bar to 0.3. Level 20 shows it full while the gate is shut, and empty once
  // it is open.
  unit.bar->SetFillAmount(isMax ? 1 : static_cast<float>(level % kStage) / kStage);
  unit.ShowBtn(isMax, GetPriceByIndex(BaseBuildConfig::Instance()[level + 1], index),
               [this, index, level] { Upgrade(index, level + 1); });
  if (index == kBackpack) unit.GetNode().SetActive(!IsBackpackHidden());
}

void UpgradePanel::Upgrade(int index, int level) {
  HidHand();
  // A video that is answered late must not take back levels that were bought meanwhile.
  if (level > PlayerData::GetUpgradeItemByIndex(index)) PlayerData::SetUpgradeItemByIndex(index, level);
  // A step on foot may complete the conditions of the gate, so the whole sheet is decided anew.
  index < kTruckSpeed ? ShowSheetRoot(0) : InitUpgradePanel();
}

void UpgradePanel::ShowSheetRoot(int index) {
  constexpr engine::Vec2 kSpacingOfFourRows{0, 10};
  BaseBuildUIManager::Instance().SetBtnState(GetNode().At("BottonArr"), index);
  // Grants raise levels here, and the gate check and the medal below read levels.
  InitUpgradePanel();
  const bool isOnFoot = index == 0;
  const bool isAtGate = isOnFoot && IsBreakthroughDue();
  if (isOnFoot && IsBackpackHidden()) sheet1Root->Require<engine::Layout>().SetSpacing(kSpacingOfFourRows);
  sheet1Root->SetActive(isOnFoot && !isAtGate);
  sheet2Root->SetActive(!isOnFoot);
  GetNode().At("UitimateBtn").SetActive(isAtGate);

  engine::Node& medals = GetNode().At("MaxRoot");
  // Power 30 gives 3 and so child 2. Below 10 the first medal is taken, and beyond the last one
  // the last. There has to be at least one medal.
  const int medal = std::clamp(PlayerData::PowerLevel() / kStage, 1, medals.ChildCount()) - 1;
  ExtensionTools::ShowOnly(medals, &medals.Child(medal));
  medals.SetActive(isAtGate);
}

void UpgradePanel::BreakThrough() {
  engine::LogInfo("突破成功");
  // The gate check needs all of these flags, so they are cleared before the sheet is drawn again.
  for (const int index : kGated) PlayerData::SetUitimateItemByIndex(index, false);
  ShowSheetRoot(0);
}

void UpgradePanel::ShowHand() {
  constexpr const char* kShownKey = "IsHand";
  constexpr float kButtonX = 355;
  if (PlayerData::Storage().Load(kShownKey, false)) return;
  PlayerData::Storage().Save(kShownKey, true);
  engine::Node& hand = GetNode().At("Hand");
  hand.SetActive(true);
  engine::tween::MoveLocal(hand, engine::tween::Axis::X, kButtonX, 1);
  isHideHand = true;
}

void UpgradePanel::HidHand() {
  // The flag is cleared in the same step, so later presses leave the node alone.
  if (std::exchange(isHideHand, false)) GetNode().At("Hand").SetActive(false);
}

}  // namespace game
