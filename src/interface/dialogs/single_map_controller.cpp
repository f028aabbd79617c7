/*
 * Draws one island of the map and moves the player to another island. SetContent compares the
 * island's number with the furthest and current levels in the save to decide whether it is passed,
 * current, next or locked, then sets picture, stars and route lines. Both buttons end in
 * GoToLevel, which reports the island being left, switches the save, clears the old island's data
 * and closes the dialog. The order of steps there matters, since later ones rely on the level and
 * data already being changed.
 */
#include "interface/dialogs/single_map_controller.h"

#include <algorithm>

#include "core/economy/booster_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/save/archive_system.h"
#include "core/save/in_game_archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "core/services/ad_logs.h"
#include "core/services/ads_system.h"
#include "core/services/custom_logs.h"
#include "core/services/map_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "field/plants/data_controller.h"
#include "interface/dialogs/dialogs_manager.h"

namespace game {
namespace {

// Sideways shift of an island from the middle, to alternating sides.
constexpr float kZigZag = 125;
// Distance by which the line at the page's first island is set below the ordinary one.
constexpr float kRowHeight = 590;
constexpr int kRatingIsland = 4;

// Limits which islands get an event of their own: 10 and 15 do, 11 does not, and nothing beyond 50
// does.
bool IsMilestone(int island) {
  constexpr int kEveryIslandUpTo = 10;
  return island <= kEveryIslandUpTo || std::ranges::count(std::array{15, 20, 30, 40, 50}, island) > 0;
}

}  // namespace

void SingleMapController::Describe(engine::Fields<SingleMapController>& fields) {
  using Self = SingleMapController;
  fields("referBg", &Self::referBg)("container", &Self::container)("textLevel", &Self::textLevel);
  fields("lockArea", &Self::lockArea)("passedArea", &Self::passedArea)("starsArea", &Self::starsArea);
  fields("hereArea", &Self::hereArea)("nextArea", &Self::nextArea)("islandImage", &Self::islandImage);
  fields("passedColor", &Self::passedColor)("stars", &Self::stars)("lines", &Self::lines);
  fields.Method("OnNextLevelClick", &Self::OnNextLevelClick).Method("OnVideoBtnClick", &Self::OnVideoBtnClick);
}

void SingleMapController::OnCreate() {
  ExtensionTools::TrySetActive(referBg, false);
  // Places 0, 2 and 4 go to -125 and places 1, 3 and 5 to 125, so the order of the siblings shapes
  // the route.
  container->SetLocalPosition({0, GetNode().SiblingIndex() % 2 == 0 ? -kZigZag : kZigZag, 0});
}

engine::Task<> SingleMapController::SetContent(int level) {
  // With 7 as the furthest level, islands 1 to 7 are reached, 8 is next and unlocked, and 9
  // onwards are locked.
  const int furthest = ArchiveSystem::MaxLevel();
  const bool isReached = level <= furthest;
  const bool isNext = level == furthest + 1;
  const bool isUnlocked = isReached || isNext;
  const bool isHere = level == ArchiveSystem::CurrentLevel();
  // Set before the wait below, so that a later call for another island can be recognised when this
  // one resumes.
  thisLevel = level;
  textLevel->SetText(std::to_string(level));
  textLevel->GetNode().SetActive(isUnlocked);

  const auto picture = co_await MapSystem::GetMapSprite(level, isUnlocked);
  if (thisLevel != level) co_return;  // The page has been turned meanwhile.
  islandImage->sprite = picture;
  islandImage->UseNativeSize();
  // The tint marks islands that were reached and left; the current, next and locked ones keep
  // their plain colours.
  islandImage->color = isReached && !isHere ? passedColor : engine::kWhite;
  lockArea->SetActive(!isUnlocked);
  passedArea->SetActive(isReached && !isHere);
  nextArea->SetActive(isNext);
  starsArea->SetActive(isUnlocked);
  hereArea->SetActive(isHere);
  // A reached island shows all its stars, as no count is kept per island here; the next one shows
  // its star area with none lit.
  SetStarsAmount(isReached ? static_cast<int>(stars.size()) : 0);
  ShowRoute(isUnlocked, isReached);
}

void SingleMapController::SetStarsAmount(int count) {
  // Lights the first `count` stars and turns off the rest: a count of 2 with three stars gives on,
  // on, off.
  for (const auto star : stars) star->SetActive(count-- > 0);
}

void SingleMapController::OnNextLevelClick() {
  // Comes first because it changes the current level: the number read below is that of the island
  // just entered.
  GoToNextLevel(DialogsNames::DialogMaps);
  // Only the map counts a passed island: the level-complete dialog leads on without them.
  const int level = ArchiveSystem::CurrentLevel();
  if (IsMilestone(level)) PelloraAppInteraction::GameLogEvent(CustomLogs::custom_level + std::to_string(level));
  PelloraAppInteraction::GameLogEvent(CustomLogs::custom_passlevel_count);
}

void SingleMapController::OnVideoBtnClick() {
  // The island is captured at the click, since this entry may show another one by the time the
  // video ends.
  AdsSystem::OfferVideo(this, AdLogs::video_replay_level, [this, level = thisLevel] {
    // Once the chart is closed the player is elsewhere, perhaps in the middle of another crossing.
    if (!GetNode().IsActive()) return;
    InGameArchiveSystem::ClearData();
    GoToLevel(level);
  });
}

void SingleMapController::GoToLevel(int level, DialogsNames dialog) {
  // Has to precede SetCurrentLevel, as it reports the island that is being left.
  PelloraAppInteraction::GameCompleteLevel(ArchiveSystem::CurrentLevel(), true, "");
  ArchiveSystem::SetCurrentLevel(level);
  DataController::Instance().ClearGameData();
  PlayerData::MachineAreaData().CleaData();
  // Sent after the level is switched and the old data cleared, so listeners find the new state.
  CustomEventManager::DispatchEvent(CustomEventNames::OnEnterNextLevel);
  AdsSystem::GameShowInterstitialAd(AdLogs::next_level);
  // Before the dialog closes, or one that came due while it was open would follow at once.
  AdsSystem::RecoverInterstitial();
  DialogsManager::CloseDialog(dialog);
  CustomEventManager::ClearUnusedListener();
  BoosterSystem::RecoverData();
  // Asked once, on entering island 4; the saved flag keeps a replay of that island from asking
  // again.
  if (!ArchiveSystem::Rated() && level == kRatingIsland) {
    PelloraAppInteraction::GameOpenAppRate();
    ArchiveSystem::SetRated(true);
  }
  PelloraAppInteraction::GameEnterLevel(level);
}

void SingleMapController::GoToNextLevel(DialogsNames dialog) {
  // Counts from the furthest level, not the current one: a player replaying island 3 with 7 as the
  // furthest goes to 8.
  const int level = ArchiveSystem::MaxLevel() + 1;
  GoToLevel(level, dialog);
}

void SingleMapController::ShowRoute(bool isUnlocked, bool isReached) {
  const int place = GetNode().SiblingIndex();
  // Even places use the first line and odd ones the second, matching the side the island is
  // shifted to. `lines` needs at least three entries.
  lines[0]->SetActive(isReached && place % 2 == 0);
  lines[1]->SetActive(isReached && place % 2 == 1);
  // Extra line for the first place of a page, left out at island 1, which has no island before it.
  lines[2]->SetActive(isUnlocked && place == 0 && thisLevel > 1);
  // Only the height changes: with the second line at 100, this one is put at -490.
  lines[2]->SetLocalPosition(
      ExtensionTools::With(lines[2]->LocalPosition(), {.y = lines[1]->LocalPosition().y - kRowHeight}));
}

}  // namespace game
