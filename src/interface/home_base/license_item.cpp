/*
 * Shows one step of a reward track and pays out its two rewards. SetConfig parses the reward cells
 * of the row into parallel lists of types and counts, and has to run first because drawing and
 * paying read them. RefeshChane derives a state for each reward from the panel's level, the
 * licence and the claim flags, and ShowReward turns that state into effects, icons and the
 * button's action. A press runs Claim, which marks the reward, pays it through the kGrants table
 * and has the panel refresh its items.
 */
#include "interface/home_base/license_item.h"

#include "core/economy/currency_system.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "core/services/vesk_event_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "interface/home_base/weed_license_panel.h"
#include "interface/widgets/custom_button.h"

namespace game {
namespace {

constexpr int kPrizeTruck = 4;

// The booster is a template parameter and not an argument, so that each instance fits the table's
// plain pointers to functions of one int.
template <BoosterType kType>
void GrantBooster(int uses) {
  ArchiveSystem::AddBoosterFreeTime(kType, uses);
}

/// By the type numbers of the table; each takes the count.
constexpr auto kGrants = std::to_array<void (*)(int)>({
    [](int dollars) { CurrencySystem::ObtainDollar(dollars, true, false); },
    CurrencySystem::ObtainDiamond,
    GrantBooster<BoosterType::LargerBlade>,
    GrantBooster<BoosterType::InfinityCapacity>,
    GrantBooster<BoosterType::DoubleGain>,
    GrantBooster<BoosterType::IgnoreResistance>,
    [](int) { BaseBuildUIManager::Instance().GetTargetTruck(kPrizeTruck); },
});

// Turns a cell such as "0_2" into {0, 2}, trimming each piece. A piece that is no number or a list
// shorter than atLeast throws, so a caller can index the result up to atLeast.
std::vector<int> ParseCell(std::string_view cell, size_t atLeast = 1) {
  std::vector<int> numbers;
  for (const std::string_view piece : engine::Split(cell, '_')) {
    const std::optional<int> number = engine::ParseNumber<int>(engine::Trim(piece));
    if (!number)
      throw engine::DataError(fmt::format("The licence reward '{}' is not whole numbers joined by _.", cell));
    numbers.push_back(*number);
  }
  if (numbers.size() < atLeast) {
    throw engine::DataError(fmt::format("The licence reward '{}' needs a count for each of {} types.", cell, atLeast));
  }
  return numbers;
}

}  // namespace

void LicenseItem::Describe(engine::Fields<LicenseItem>& fields) {
  using Self = LicenseItem;
  fields("nomalIcon", &Self::nomalIcon)("specialIcon", &Self::specialIcon);
  fields("nomalText", &Self::nomalText)("specialText", &Self::specialText);
  fields("nomalGetEffect", &Self::nomalGetEffect)("nomalGetEffect2", &Self::nomalGetEffect2);
  fields("specialGetEffect", &Self::specialGetEffect)("specialGetEffect2", &Self::specialGetEffect2);
  fields("nomalGotIcon", &Self::nomalGotIcon)("specialGotIcon", &Self::specialGotIcon)("lockIcon", &Self::lockIcon);
  fields("Animator1", &Self::Animator1)("Animator2", &Self::Animator2);
  fields("progBar", &Self::progBar)("progEffect", &Self::progEffect)("levelText", &Self::levelText);
}

void LicenseItem::SetConfig(const game::WeedLicenseItem& row, IconPair icons, WeedLicensePanel& panel) {
  WeedLicenseItem = row;
  Sprites = std::move(icons);
  _weedLicensePanel = &panel;
  nomalTypeIndexs = ParseCell(row.NomalRewardType);
  // The number of types is passed as the least number of counts, which lets GetRewardByList pair
  // them by index. Extra counts are accepted and go unused.
  nomalRewardCounts = ParseCell(row.NomalRewardCount, nomalTypeIndexs.size());
  specialTypeIndexs = ParseCell(row.SpeacialRewardType);
  specialRewardCounts = ParseCell(row.SpeacialRewardCount, specialTypeIndexs.size());
  RefeshBase();
  RefeshChane();
}

void LicenseItem::RefeshBase() {
  nomalIcon->sprite = Sprites[0];
  specialIcon->sprite = Sprites[1];
  // Only the first count is shown, even if the cell grants several rewards. ParseCell has made
  // sure that there is one.
  nomalText->SetText(engine::Fill("+ {0}", nomalRewardCounts.at(0)));
  specialText->SetText(engine::Fill("+ {0}", specialRewardCounts.at(0)));
  levelText->SetText(engine::ToText(WeedLicenseItem.ResID + 1));
}

void LicenseItem::RefeshChane() {
  const WeedLicensePanel& panel = *_weedLicensePanel;
  const int level = panel.licenseLevel();
  // ResID counts from 0. At level 3 the items 0, 1 and 2 are full, item 3 shows the panel's
  // progress and item 4 is empty; at the maximum level all of them are full.
  const bool isReached = WeedLicenseItem.ResID < level || panel.isMaxLevel();
  const float progress = WeedLicenseItem.ResID == level ? panel.Progress() : 0;
  progBar->SetFillAmount(isReached ? 1 : progress);
  progEffect->SetActive(isReached);
  lockIcon->SetActive(!PlayerData::IsBounghtLicense());
  for (const bool isNormal : {true, false}) ShowReward(isNormal, StateOf(isNormal, isReached));
}

LicenseItem::RewardState LicenseItem::StateOf(bool isNormal, bool isReached) const {
  using enum RewardState;
  if (!isReached) return Ahead;
  if (isNormal) return WeedLicenseItem.IsGetNomalReward() ? Claimed : Claimable;
  if (PlayerData::IsBounghtLicense()) return WeedLicenseItem.IsGetSpeacialReward() ? Claimed : Claimable;
  // Without the licence, a special reward that is already marked as claimed counts as Ahead, so it
  // neither plays its effects nor raises the mark.
  return WeedLicenseItem.IsGetSpeacialReward() ? Ahead : NeedsLicense;
}

void LicenseItem::ShowReward(bool isNormal, RewardState state) {
  const bool canClaim = state == RewardState::Claimable;
  // A reward that lacks just the licence plays the same effects as a claimable one and raises the
  // saved mark, but its button stays off.
  const bool waits = canClaim || state == RewardState::NeedsLicense;
  if (waits) PlayerData::SetLicenseHadReward(true);

  (isNormal ? nomalGetEffect : specialGetEffect)->SetActive(waits);
  (isNormal ? nomalGetEffect2 : specialGetEffect2)->SetActive(waits);
  (isNormal ? nomalGotIcon : specialGotIcon)->SetActive(state == RewardState::Claimed);

  engine::Animator& animator = *(isNormal ? Animator1 : Animator2);
  animator.SetEnabled(waits);
  // Disabling the animator may stop it in the middle of a change of size, so the scale is put
  // back.
  if (!waits) animator.GetNode().SetLocalScale(1);

  auto& button = (isNormal ? nomalIcon : specialIcon)->GetNode().Parent()->Require<engine::Button>();
  button.SetInteractable(canClaim);
  CustomButtonSystem::SetListener(button, canClaim ? Action([this, isNormal] { Claim(isNormal); }) : Action());
}

void LicenseItem::Claim(bool isNormal) {
  // The refresh raises the mark again if another reward waits.
  PlayerData::SetLicenseHadReward(false);
  isNormal ? WeedLicenseItem.SetIsGetNomalReward(true) : WeedLicenseItem.SetIsGetSpeacialReward(true);
  // The button is given an empty action before the reward is paid, so the claim is closed first.
  ShowReward(isNormal, RewardState::Claimed);
  GetReward(isNormal);
  VeskEventManager::Instance().LogEvenetLicenese(isNormal, WeedLicenseItem.ResID + 1);
  _weedLicensePanel->RefeshLicenseItem();
}

void LicenseItem::GetReward(bool isNormal) const {
  isNormal ? GetRewardByList(nomalTypeIndexs, nomalRewardCounts)
           : GetRewardByList(specialTypeIndexs, specialRewardCounts);
}

// Types {0, 2} with counts {500, 1} pay 500 dollars and one use of LargerBlade. The table has
// entries 0 to 6, and a type outside it is skipped without an error.
void LicenseItem::GetRewardByList(const std::vector<int>& types, const std::vector<int>& counts) {
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i] >= 0 && types[i] < std::ssize(kGrants)) kGrants[types[i]](counts.at(i));
  }
}

}  // namespace game
