/*
 * Fills the album grid from the configured entries and lights its cells as sales unlock them.
 * `InitUnits` runs once the sprites are loaded: it recounts the saved flags, copies the first cell
 * until the grid is full and lights what is already unlocked. `UnlockItem` also works before that,
 * since it can set the flag on the entry alone, and `InitUnits` shows it later. Both end by
 * redrawing the earnings bar, which reads the saved count.
 */
#include "interface/home_base/album_panel.h"

#include <algorithm>

#include "core/config/base_build_config.h"
#include "core/framework/extension_tools.h"
#include "core/save/player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "interface/home_base/earnings_prog.h"

namespace game {
namespace {

constexpr int kLastEarnedId = 25;
constexpr int kColumns = 3;
/// The cells share the height of the one row too many as padding.
constexpr int kRows = BaseBuildConfig::kAlbumSize / kColumns + 1;
constexpr float kRowHeight = 320;

const AlbumItem& Entry(int index) { return BaseBuildConfig::Instance().GetAlbumItemByID(index); }

std::string AlbumNameTerm(const AlbumItem& entry) { return "Album_Name_" + entry.TextureName; }

}  // namespace

void AlbumUnit::Describe(engine::Fields<AlbumUnit>& fields) {
  using Self = AlbumUnit;
  fields("bg", &Self::bg)("lightSp", &Self::lightSp)("icon", &Self::icon)("nameRoot", &Self::nameRoot);
  fields("weedNameText", &Self::weedNameText)("lockIcon", &Self::lockIcon);
}

void AlbumUnit::SetUnlock(int index) {
  const AlbumItem& entry = Entry(index);
  lockIcon->SetActive(false);
  nameRoot->SetActive(true);
  // The table's name stays the key of the saved flag; what is shown is its translation, found by the picture.
  weedNameText->SetText(ExtensionTools::Translation(AlbumNameTerm(entry)));
  bg->sprite = lightSp;
  icon->sprite = entry.Sprite;
  // Sets only the flag. The saved count is raised by `UnlockItem`, so calling this again for an
  // entry that is already unlocked changes no total.
  entry.SetIsUnlock(true);
}

bool AlbumUnit::GetLockStatus(int index) { return Entry(index).IsUnlock(); }

void AlbumPanel::Describe(engine::Fields<AlbumPanel>& fields) {
  fields("contentRoot", &AlbumPanel::contentRoot)("tempSp", &AlbumPanel::tempSp);
}

void AlbumPanel::OnCreate() {
  BaseBuildPanel::OnCreate();
  earningsProg = &GetNode().At("EarningsProg").Require<EarningsProg>();
  GetNode().At("DebugRoot").SetActive(false);
}

void AlbumPanel::InitUnits() {
  BaseBuildConfig& config = BaseBuildConfig::Instance();
  // The count is derived from the flags here, so the two agree before the bar is drawn.
  PlayerData::SetAlbumUnlockCount(static_cast<int>(std::ranges::count_if(config.AlbumItems, &AlbumItem::IsUnlock)));

  engine::Node& grid = contentRoot->GetNode();
  while (grid.ChildCount() < BaseBuildConfig::kAlbumSize) engine::Instantiate(grid.Child(0), &grid);
  contentRoot->FitTo({0, kRows * kRowHeight}, engine::FitAxes::Height);
  // Cells are appended in child order, so a position in `units` is an entry's index. A second call
  // would list them all twice.
  for (const engine::Node* cell : grid.Children()) units.emplace_back(&cell->Require<AlbumUnit>());

  for (AlbumItem& entry : config.AlbumItems) {
    const auto sprite = config.targetSpritesDic.find(entry.TextureName);
    // The sprite has to be set before `SetUnlock`, which copies it into the cell.
    entry.Sprite = sprite != config.targetSpritesDic.end() ? sprite->second : tempSp;
    if (entry.IsUnlock()) units.at(entry.ResID)->SetUnlock(entry.ResID);
  }
  earningsProg->RefreshBar();
}

void AlbumPanel::UnlockItem(int id) {
  if (id < 1 || id > kLastEarnedId) return;
  // Id 1 is index 0, and the last one accepted, 25, is index 24.
  const int index = id - 1;
  // A repeated sale stops here, so it cannot raise the count twice.
  if (AlbumUnit::GetLockStatus(index)) return;
  // A first sale is announced only once, so it has to count even if the cells are not there yet.
  units.empty() ? Entry(index).SetIsUnlock(true) : units.at(index)->SetUnlock(index);
  PlayerData::SetAlbumUnlockCount(PlayerData::AlbumUnlockCount() + 1);
  earningsProg->RefreshBar();
}

}  // namespace game
