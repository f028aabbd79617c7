/*
 * Shows the album's progress towards its next earnings level and raises that level when the button
 * is pressed. `RefreshBar` works everything out from the saved level and count, so it has to be
 * called after either changes, as `AlbumPanel` and `LevelUp` do.
 */
#include "interface/home_base/earnings_prog.h"

#include "core/config/base_build_config.h"
#include "core/save/player_data.h"
#include "core/services/vesk_event_manager.h"
#include "core/services/vibration_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "interface/widgets/custom_button.h"

namespace game {

void EarningsProg::Describe(engine::Fields<EarningsProg>& fields) {
  using Self = EarningsProg;
  fields("progBar", &Self::progBar)("title", &Self::title)("content", &Self::content)("progText", &Self::progText);
  fields("levelUpBtn", &Self::levelUpBtn)("barEffect", &Self::barEffect)("levelUpBtnSp", &Self::levelUpBtnSp);
}

void EarningsProg::OnCreate() {
  CustomButtonSystem::AddListener(*levelUpBtn, [this] { LevelUp(); });
}

void EarningsProg::RefreshBar() {
  constexpr int kLastLevel = 8;
  const int level = PlayerData::AlbumEarningsLevel();
  const int count = PlayerData::AlbumUnlockCount();
  const AlbumGain& gain = BaseBuildConfig::Instance().GetAlbumGainByID(level);
  const bool hasEnough = count >= gain.CollectCount;
  // At level 8 with enough entries there is nothing left to raise, so the button goes and the bar
  // counts towards the whole album instead.
  const bool isComplete = hasEnough && level == kLastLevel;

  ShowProgress(count, isComplete ? BaseBuildConfig::kAlbumSize : gain.CollectCount);
  levelUpBtn->GetNode().SetActive(!isComplete);
  // `LevelUp` relies on this, as it does not look at the count itself.
  levelUpBtn->SetInteractable(hasEnough);
  levelUpBtn->GetNode().Require<engine::Image>().sprite = levelUpBtnSp.at(hasEnough ? 0 : 1);
  title->SetTerm(gain.Title);
  // The gain is a fraction: 0.25 is shown as 25%.
  content->SetText(engine::Fill("{0}%", gain.Gain * 100));
  // The new text may differ in width, so its surroundings are laid out again.
  content->GetNode().Parent()->Require<engine::Layout>().Rebuild();
}

void EarningsProg::LevelUp() {
  const int level = PlayerData::AlbumEarningsLevel() + 1;
  PlayerData::SetAlbumEarningsLevel(level);
  VeskEventManager::Instance().LogEventAlbum(level);
  RefreshBar();
  VibrationSystem::VibrationStrong();
}

void EarningsProg::ShowProgress(int count, int goal) {
  constexpr float kBarLength = 505;
  progText->SetText(engine::Fill("{0}/{1}", count, goal));
  // Without the casts the integer division would give 0 until the goal is reached.
  progBar->SetFillAmount(static_cast<float>(count) / static_cast<float>(goal));
  barEffect->GetNode().SetActive(true);
  // The effect sits at the end of the filled part: 10 of 20 fills 0.5, which puts it at 252.5 of
  // 505.
  barEffect->SetAnchoredPosition({progBar->FillAmount() * kBarLength, 0});
}

}  // namespace game
