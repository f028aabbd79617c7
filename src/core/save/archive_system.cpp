/*
 * Keeps the game-wide values in one save file and drives the regular commit of all save files.
 * Initialize has to run first: it opens the files, reports lost ones, repairs this file's values
 * and starts the loop that calls SyncStorage. The setters write through the file pointer held in
 * the ArchiveState slot, and many then dispatch an event, so a listener that reads the value back
 * finds the new one. The values go to disk with the next sync.
 */
#include "core/save/archive_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/economy/currency_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/game_static_config.h"
#include "core/framework/timer.h"
#include "core/framework/weed_color_config.h"
#include "core/save/in_game_archive_system.h"
#include "core/save/player_data.h"
#include "core/save/saturating_add.h"
#include "core/save/save_repair.h"
#include "core/services/ad_logs.h"
#include "core/services/ads_system.h"
#include "engine/storage/save_store.h"

namespace game {
namespace {

using engine::NameOf;
using engine::SaveStore;
using engine::Slot;
using Events = CustomEventNames;

// Both the period of the save loop and the time that saves must have been failing before the
// player is told.
constexpr double kSaveIntervalSeconds = 10;
/// Above this balance the tutorial points the player to the upgrade building.
constexpr double kFirstUpgradeDollars = 600;

struct ArchiveState {
  // Null until Initialize sets it, which is what IsOpen tests.
  engine::SaveFile* storage = nullptr;
  /// The player has been told that the saves keep failing, and not since told that they work.
  bool toldOfFailures = false;
  // May be empty; SyncStorage then commits without it.
  std::function<void()> coverField;
};

bool IsOpen() { return Slot<ArchiveState>().storage != nullptr; }

/// A file that is gone while the others of the save loop are there has lost its progress. A new game has none of them,
/// and every commit of the loop holds them all, so the loop's files never lie on the disk without each other.
void ReportLostFiles() {
  constexpr std::array kLoopFiles{ArchiveSystem::SystemArchiveFilePath, PlayerData::ProfileFilePath,
                                  PlayerData::MachineAreaFilePath, InGameArchiveSystem::GameDataFile};
  auto& store = Slot<SaveStore>();
  const auto report = [&store](std::string_view name) {
    if (store.Open(name).Exists()) return;
    // Copies that could not be used have been named already, with their causes.
    engine::LogAlert("The save file {0} and its backup are missing or set aside; {0} starts empty.", name);
  };
  if (std::ranges::none_of(kLoopFiles, [&store](std::string_view name) { return store.Open(name).Exists(); })) return;
  std::ranges::for_each(kLoopFiles, report);
  // The tutorial's file is written before the first island is laid out.
  if (store.Open(InGameArchiveSystem::GameDataFile).HasKey(InGameArchiveSystem::GameDataKey)) {
    report(InGameArchiveSystem::GuidanceFile);
  }
}

// The key holds the colour's level, not its name: level 3 gives "WeedSaleAmount_3". Two colours of
// the same level would share one count, and a changed level would point the colour at another
// saved count.
std::string SaleKey(std::string_view weedString) {
  const int level = WeedColorConfig::weedLevelConfig.at(std::string(weedString));
  return fmt::format("{0}_{1}", NameOf(ArchiveSystem::Key::WeedSaleAmount), level);
}

/// Once in each stretch in which nothing could be saved for longer than the loop's interval: a single failure is no
/// more than a save's worth, and the next sync may well make up for it.
void TellIfSavesKeepFailing() {
  bool& told = Slot<ArchiveState>().toldOfFailures;
  const double failing = Slot<SaveStore>().FailingFor();
  if (failing == 0) told = false;
  // The exchange runs only once the time is exceeded, so `told` stays false through short
  // failures. At 12 seconds the event goes out, at 22 it does not, and a return to 0 arms it
  // again.
  if (failing > kSaveIntervalSeconds && !std::exchange(told, true)) {
    CustomEventManager::DispatchEvent(Events::OnSavesFailing);
  }
}

template <class T>
void SaveAndRaise(ArchiveSystem::Key key, const T& value, Event<> event) {
  ArchiveSystem::Save(key, value);
  CustomEventManager::DispatchEvent(event);
}

}  // namespace

void ArchiveSystem::Initialize() {
  // A second call must stop here, or it would start a second save loop.
  if (IsOpen()) return;
  auto& store = Slot<SaveStore>();
  store.SetDefaultCompression(engine::Compression::Gzip);
  PlayerData::Initialize();
  InGameArchiveSystem::Initialize();
  // Set before Repair, which reaches the file through Storage() and would throw on a null pointer.
  Slot<ArchiveState>().storage = &store.Open(SystemArchiveFilePath);
  ReportLostFiles();
  Repair();
  Timer::LoopAction({}, kSaveIntervalSeconds, SyncStorage);

  // Lifts the highest island to the current one: 8 and 1 become 8 and 8. The unlocks below are
  // derived from it, so this comes first. They are only granted here, not taken away.
  if (MaxLevel() < CurrentLevel()) SetMaxLevel(CurrentLevel());
  if (MaxLevel() >= GameStaticConfig::MuseumUnlockLevel) SetMuseumUnlock(true);
  if (MaxLevel() >= GameStaticConfig::GasStationUnlockLevel) SetGasStationUnlock(true);
}

void ArchiveSystem::SyncStorage() {
  // Unlike Storage(), which throws, a sync that comes too early only logs and returns.
  if (!IsOpen()) {
    engine::LogInfo("存档系统初始化未完成，存储操作不执行");
    return;
  }
  // Looks at the commits made so far, so a failure of the one below is noticed at the next sync.
  TellIfSavesKeepFailing();
  Slot<SaveStore>().Commit([] {
    // Runs ahead of RealSync but inside the same commit, so that the field and the balances go to
    // disk together.
    if (const auto& cover = Slot<ArchiveState>().coverField) cover();
    RealSync();
  });
}

void ArchiveSystem::SetFieldCover(std::function<void()> cover) { Slot<ArchiveState>().coverField = std::move(cover); }

void ArchiveSystem::RealSync() {
  Slot<SaveStore>().Commit([] {
    PlayerData::SyncStorage();
    SyncSelf();
  });
}

void ArchiveSystem::SyncSelf() { Storage().Sync(); }

void ArchiveSystem::SetDollarAmount(BigNumber amount) {
  // NaN compares false with 0, so the finiteness test is what stops it. A refused amount leaves
  // the old balance and raises no event.
  if (amount < 0 || !std::isfinite(amount.RealValue)) {
    engine::LogError("美元数量不能小于0，美元数量：{0}", engine::ToText(amount.RealValue));
    return;
  }
  amount.RealValue = std::min(amount.RealValue, SaveLimits::kDollars);
  // Has to be read before Save, which overwrites it; the event carries both balances.
  const BigNumber before = DollarAmount();
  Save(Key::DollarAmount, amount.RealValue);
  if (amount > before) CurrencySystem::PlayDollarAudio();
  CustomEventManager::DispatchEvent(Events::OnDollarAmountChange, {before, amount});
  // Goes out at each change that ends above the threshold, even when spending: from 900 down to
  // 700 raises it too.
  if (amount > kFirstUpgradeDollars) CustomEventManager::DispatchEvent(Events::FirstInProperty);
}

void ArchiveSystem::SetDiamondAmount(int amount) {
  if (amount < 0) {
    engine::LogError("钻石数量不能小于0，钻石数量：{0}", amount);
    return;
  }
  // The event below reports the limited amount, not the one asked for.
  amount = std::min(amount, SaveLimits::kDiamonds);
  const int before = DiamondAmount();
  Save(Key::DiamondAmount, amount);
  CustomEventManager::DispatchEvent(Events::OnDiamondAmountChange, {before, amount});
}

void ArchiveSystem::SetCurrentLevel(int level) {
  Save(Key::CurrentLevel, level);
  // Going back to an earlier island keeps the highest one: with 7 reached, setting 4 leaves
  // MaxLevel at 7.
  if (MaxLevel() < level) SetMaxLevel(level);
}

void ArchiveSystem::SetIslandCutProgress(float value) { Save(Key::IslandCutProgress, std::isnan(value) ? 0 : value); }

void ArchiveSystem::SetMusic(bool on) {
  Save(Key::Music, on);
  CustomEventManager::DispatchEvent(Events::OnMusicStatusChanged, on);
}

void ArchiveSystem::SetSound(bool on) {
  Save(Key::Sound, on);
  CustomEventManager::DispatchEvent(Events::OnSoundStatusChanged, on);
}

void ArchiveSystem::SignIn(int dayIndex) {
  std::vector<int> days = SignTimes();
  days.push_back(dayIndex);
  SetSignTimes(days);
}

void ArchiveSystem::SetBoosterRandomInGame(const Boosters& boosters) {
  SaveAndRaise(Key::BoosterRandomInGame, boosters, Events::OnInGameRandomBoosterChanged);
}

void ArchiveSystem::AddBoosterFreeTime(BoosterType type, int amount) {
  BoosterCounts counts = BoosterFreeTimes();
  // A booster without an entry starts from 0.
  counts[type] = SaturatingAdd(counts[type], amount);
  SaveAndRaise(Key::BoosterFreeTimes, counts, Events::OnFreeBoosterUpdate);
}

void ArchiveSystem::SubBoosterFreeTime(BoosterType type) {
  BoosterCounts counts = BoosterFreeTimes();
  // The count stops at 0. Unlike AddBoosterFreeTime, this raises no event.
  if (counts[type] > 0) --counts[type];
  SetBoosterFreeTimes(counts);
}

int ArchiveSystem::GetBoosterFreeTimeAmount(BoosterType type) { return BoosterFreeTimes()[type]; }

void ArchiveSystem::SetAdsRemoved(bool value) {
  // Without this, granting the same state again would repeat the event and the banner call.
  if (value == AdsRemoved()) return;
  Save(Key::AdsRemoved, value);
  if (!value) return;
  CustomEventManager::DispatchEvent(Events::OnAdsRemoved);
  AdsSystem::ToggleBanner(0, AdLogs::banner_remove_ads);
}

void ArchiveSystem::SetDrugDealerPack(bool value) {
  SaveAndRaise(Key::DrugDealerPack, value, Events::OnDrugDealerPackObtained);
}

void ArchiveSystem::SetStarterPack(bool value) { SaveAndRaise(Key::StarterPack, value, Events::OnStarterPackObtained); }

void ArchiveSystem::SetSpecialPack(bool value) { SaveAndRaise(Key::SpecialPack, value, Events::OnSpecialPackObtained); }

void ArchiveSystem::SetRevenue100(bool value) { SaveAndRaise(Key::Revenue100, value, Events::OnRevenue100Obtained); }

void ArchiveSystem::SetMaxCapacity(bool value) { SaveAndRaise(Key::MaxCapacity, value, Events::OnMaxCapacityObtained); }

void ArchiveSystem::SetMaxPower(bool value) { SaveAndRaise(Key::MaxPower, value, Events::OnMaxPowerObtained); }

void ArchiveSystem::SetIsBoughtMachinePacker(bool value) {
  SaveAndRaise(Key::MachineAreaUpgradeForm, value, Events::OnMachineAreaUpgradeForm);
}

int ArchiveSystem::GetSaleWeedAmount(std::string_view weedString) { return Storage().Load<int>(SaleKey(weedString)); }

void ArchiveSystem::SetSaleWeedAmount(std::string_view weedString, int amount) {
  const std::string key = SaleKey(weedString);
  const int before = Storage().Load<int>(key);
  const int total = SaturatingAdd(before, amount);
  Storage().Save(key, total);

  const StuAlbumUnlockConfig& album = WeedColorConfig::weedAlbumUnlockConfig.at(std::string(weedString));
  // The first sale is told by the count before it; an amount of 0 does not pass for one.
  if (amount >= 1 && before == 0) CustomEventManager::DispatchEvent(Events::OnObtainAlbum, album.unlockWhenSale);
  // Not limited to the crossing: with a threshold of 100, a sale from 98 to 101 announces the
  // entry, and so does the next one to 103. One large first sale can raise both events.
  if (total >= album.saleAmountConfig)
    CustomEventManager::DispatchEvent(Events::OnObtainAlbum, album.unlockWhenSaleEnough);
}

int ArchiveSystem::WeedTotalSaleAmount() {
  int total = 0;
  for (const auto& [color, level] : WeedColorConfig::weedLevelConfig)
    total = SaturatingAdd(total, GetSaleWeedAmount(color));
  return total;
}

engine::SaveFile& ArchiveSystem::Storage() {
  if (!IsOpen()) throw std::logic_error("The saved values are not open yet; call ArchiveSystem::Initialize first.");
  return *Slot<ArchiveState>().storage;
}

void ArchiveSystem::Repair() {
  engine::SaveFile& file = Storage();
  RepairRange(file, NameOf(Key::DollarAmount), 0.0, SaveLimits::kDollars);
  RepairRange(file, NameOf(Key::DiamondAmount), 0, SaveLimits::kDiamonds);
  // Dates have no range to enforce, so the check handed over does nothing.
  for (const Key key : {Key::LastQuitTime, Key::IncomeGainEnableTime, Key::FirstLoginDateTime}) {
    RepairValue<engine::DateTime>(file, NameOf(key), [](engine::DateTime&) {});
  }
  // Each island number can stand in for the other.
  RepairChoice(file, NameOf(Key::MaxLevel), 1, SaveLimits::kIsland, 1);
  // MaxLevel is repaired first because it is the fallback here. The other direction is covered in
  // Initialize, which raises MaxLevel to CurrentLevel.
  RepairChoice(file, NameOf(Key::CurrentLevel), 1, SaveLimits::kIsland, MaxLevel());
  RepairEach<BoosterCounts>(file, NameOf(Key::BoosterFreeTimes), 0);
  RepairValue<std::vector<int>>(file, NameOf(Key::SignTimes), [](std::vector<int>& days) {
    // Drops only the impossible days; the rest of the list stays.
    std::erase_if(days, [](int day) { return day < 0 || day > SaveLimits::kSignInDay; });
  });
  for (const auto& [color, level] : WeedColorConfig::weedLevelConfig) RepairRange(file, SaleKey(color), 0);
}

}  // namespace game
