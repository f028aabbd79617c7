#include "soak/damage.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

#include "core/economy/offline_reward_system.h"
#include "core/economy/value_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/save/archive_system.h"
#include "core/save/in_game_archive_system.h"
#include "core/save/save_repair.h"
#include "engine/storage/save_format.h"
#include "engine/storage/save_store.h"
#include "field/plants/data_controller.h"
#include "soak/child.h"
#include "soak/fingerprint.h"
#include "soak/lock_attack.h"
#include "soak/play.h"
#include "support/faulty_disk.h"
#include "support/interface_flaws.h"
#include "support/temp_folder.h"

namespace soak {
namespace {

using test::TestGame;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr test::Time kPlayAfter = 20s;
constexpr test::Time kSaveInterval = 10s;
/// The writer's thread may lag the save loop by a step or two.
constexpr double kWriterLag = 0.25;

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Expect(bool holds, const std::string& what) {
  if (!holds) throw Failure(what);
}

/// A run on a folder of its own, reported step by step.
struct Run {
  explicit Run(const fs::path& folder, test::FaultyDisk* disk = nullptr,
               std::optional<engine::DateTime> utc = std::nullopt, bool dismissWelcome = true)
      : game([&](TestGame& run) {
          run.dismissWelcome = dismissWelcome;
          run.Kill();
          run.host.saveFolder = folder;
          run.host.disk = disk;
          if (utc) run.host.utcNow = *utc;
          run.TestApp::Launch();
          game::ArchiveSystem::Initialize();
          run.afterStep = [this](test::Time) { Note(); };
        }),
        play(game, 1) {}

  void Note() {
    if (const auto print = Fingerprint::OfGame()) states.emplace_back(engine::GameTime(), *print);
  }
  /// Whether `print` held in the last `seconds` of this run.
  bool HeldLately(const Fingerprint& print, double seconds) const {
    const double from = states.back().first - seconds;
    for (size_t i = 0; i < states.size(); ++i) {
      const bool later = i + 1 < states.size() && states[i + 1].first <= from;
      if (!later && states[i].second == print) return true;
    }
    return false;
  }
  bool Alerted(std::string_view about) {
    for (const auto& line : game.host.log) {
      if (line.level == engine::LogLevel::Alert && line.text.find(about) != std::string::npos) return true;
    }
    return false;
  }
  void PlayFor(test::Time time) {
    const double end = engine::GameTime() + time.count();
    while (engine::GameTime() < end) play.Purposeful();
    game.Release();
  }

  std::vector<std::pair<double, Fingerprint>> states;
  TestGame game;
  Play play;
};

Fingerprint FirstState(const Run& run) {
  Expect(!run.states.empty(), "The saves were never read.");
  return run.states.front().second;
}

void Steers(Run& run, std::string_view when) {
  Expect(run.play.BackToSteering(), fmt::format("The game does not steer {}.", when));
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

bool Decodes(const std::string& bytes) {
  try {
    engine::DecodeSave(bytes);
    return true;
  } catch (const engine::DataError&) {
    return false;
  }
}

/// Leaves the file as a player would who edits it by hand: its values without the checksum, `changes` put in as JSON.
void Edit(const fs::path& file, const std::map<std::string, std::string>& changes) {
  engine::JsonWriter json;
  json.BeginObject();
  json.Key("values");
  json.BeginObject();
  for (const auto& [key, value] : engine::DecodeSave(ReadFile(file))) {
    if (changes.contains(key)) continue;
    json.Key(key);
    value.Write(json);
  }
  for (const auto& [key, change] : changes) {
    json.Key(key);
    json.Raw(change);
  }
  json.EndObject();
  json.EndObject();
  std::ofstream(file, std::ios::binary | std::ios::trunc) << json.Take();
}

void Damage(const fs::path& file, std::string_view kind, uint64_t seed) {
  // A few kilobytes that would unpack to more than the reader allows.
  constexpr size_t kBombBytes = size_t{65} << 20;
  engine::Random dice(seed);
  std::string bytes = ReadFile(file);
  if (kind == "delete") {
    fs::remove(file);
    return;
  }
  if (kind == "unreadable") return;  // The disk of the run refuses to read it.
  if (kind == "bomb") {
    bytes =
        engine::EncodeSave({{"n", engine::StoredValue::Of(std::string(kBombBytes, '0'))}}, engine::Compression::Gzip);
  }
  if (kind == "empty") bytes.clear();
  if (kind == "truncate") bytes.resize(static_cast<size_t>(dice.Below(std::max<int>(1, bytes.size()))));
  if (kind == "flip" && !bytes.empty()) {
    bytes[static_cast<size_t>(dice.Below(static_cast<int>(bytes.size())))] ^= static_cast<char>(1 << dice.Below(8));
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// The parts of the fingerprint that live in a file.
Fingerprint WithoutFile(Fingerprint print, std::string_view file) {
  if (file == "SYSTEM_ARCHIVE_DATA") {
    print.dollars = print.diamonds = print.level = print.maxLevel = print.sold = print.freeBoosters = 0;
  } else if (file == "UI_MODULE_ARCHIVE") {
    print.upgrades = 0;
  } else if (file == "MACHINE_AREA_DATA") {
    print.collected = print.items = 0;
  }
  return print;
}

/// Starts on a damaged copy and checks what is kept.
void FileDamage(const fs::path& folder, const std::string& file, const std::string& damage, uint64_t seed,
                const Fingerprint& sound) {
  const bool both = damage.starts_with("both-");
  const std::string kind = both ? damage.substr(5) : damage;
  const std::string name = file.substr(0, file.find('.'));
  Damage(folder / file, kind, seed);
  if (both) Damage(folder / (name + ".backup"), kind, seed + 1);
  const std::string damaged = ReadFile(folder / file);
  test::FaultyDisk disk;
  if (kind == "unreadable") disk.unreadable = {file};

  Run run(folder, &disk);
  Steers(run, "on a damaged save");
  const Fingerprint found = FirstState(run);
  if (both) {
    Expect(WithoutFile(found, name) == WithoutFile(sound, name),
           fmt::format("Other files lost values: {} instead of {}.", found.Text(), sound.Text()));
    Expect(run.Alerted(name), "Nothing was said about the lost file.");
  } else {
    Expect(found == sound, fmt::format("Values were lost: {} instead of {}.", found.Text(), sound.Text()));
    const bool isBackup = file.ends_with(".backup");
    Expect(isBackup || run.Alerted(name), "Nothing was said about the damaged file.");
    // A missing backup is simply made again, but one that cannot be used is kept, as any damaged file is.
    const bool isUnusable = kind == "unreadable" || (kind != "delete" && !Decodes(damaged));
    Expect(!isBackup || !isUnusable || (run.Alerted(file) && ReadFile(folder / (file + ".damaged-1")) == damaged),
           "The damaged backup was not set aside with a line.");
  }
}

void OutOfRange(const fs::path& folder) {
  const auto write = [&](const char* name, const char* values) {
    std::ofstream(folder / name, std::ios::trunc) << "{\"values\":{" << values << "}}";
  };
  write("SYSTEM_ARCHIVE_DATA", R"("DollarAmount":-5,"DiamondAmount":-3,"CurrentLevel":-1,"MaxLevel":999999,
                                  "SignTimes":[0,99,-4],"BoostersInGame":{"77":"nope"})");
  write("UI_MODULE_ARCHIVE", R"("TruckIndex":99,"SkinIndex":-7,"PowerLevel":-1,"SpeedLevel":999)");
  write("MACHINE_AREA_DATA", R"("MachineAreaUnlockList":[true,true,true,true,true,true,true],
                                "StoreAreasLevel":{"1":-3,"2":500},
                                "StoreAreaWeedItemBases":{"1":[{"MyWeedType":9,"MyColorId":"nope"}]},
                                "HamalWeedItemBases":{"1":[{"MyWeedType":2,"MyColorId":"violet"}]})");
  Run run(folder);
  Steers(run, "after values out of range");
  Expect(run.Alerted(""), "Nothing was said about the repair.");
}

/// The disk fills up in play; a crash while it is full, or after it has room again, loses no more than a save's worth.
void FullDisk(const fs::path& folder, uint64_t seed) {
  engine::Random dice(seed);
  test::FaultyDisk disk;
  Fingerprint beforeFull;
  {
    Run run(folder, &disk);
    Steers(run, "before the disk fills");
    run.PlayFor(test::Time(dice.Uniform(1, 12)));
    engine::Slot<engine::SaveStore>().Wait();
    disk.Fail(dice.Below(6));
    const auto full = run.states.back();
    run.PlayFor(25s);
    Steers(run, "on a full disk");
    Expect(disk.failures > 0 && run.Alerted(""), "A failed save was not reported.");
    engine::Slot<engine::SaveStore>().Wait();
    run.game.Kill();
    disk.Heal();
    // Whatever was committed before the disk filled up is what the next start finds.
    run.states.resize(std::ranges::find(run.states, full) - run.states.begin() + 1);
    Run next(folder, &disk);
    Steers(next, "after a crash on a full disk");
    Expect(run.HeldLately(FirstState(next), kSaveInterval.count() + kWriterLag),
           fmt::format("A crash on a full disk lost more than a save: {}.", FirstState(next).Text()));
    beforeFull = FirstState(next);
    // Room again: the next sync writes all that is owed.
    disk.Fail(dice.Below(4));
    next.PlayFor(12s);
    engine::Slot<engine::SaveStore>().Wait();
    disk.Heal();
    next.PlayFor(test::Time(dice.Uniform(11, 25)));
    engine::Slot<engine::SaveStore>().Wait();
    next.game.Kill();
    Run last(folder, &disk);
    Steers(last, "after the disk has room again");
    Expect(next.HeldLately(FirstState(last), kSaveInterval.count() + kWriterLag),
           fmt::format("The disk had room again, and yet {} was found.", FirstState(last).Text()));
  }
}

/// A few impossible entries in the field cost those entries only, and a load that no carrier could gather is cut.
void ImpossibleField(const fs::path& folder) {
  using game::TreeState;
  const fs::path file = folder / game::InGameArchiveSystem::GameDataFile;
  const std::string key(game::InGameArchiveSystem::GameDataKey);
  game::StuGameDataLocal field = *engine::DecodeSave(ReadFile(file)).at(key).As<game::StuGameDataLocal>();
  // Pieces on the carrier from plants that stand, so that there is a load to keep.
  constexpr int kCarried = 20;
  for (int index = 0, added = 0; added < kCarried && index < std::ssize(field.treeStates); ++index) {
    if (field.treeStates[index] != TreeState::NoCut) continue;
    field.treeStates[index] = TreeState::NoSell;
    field.CollectWeedList.push_back({.treeIndex = index, .colorStr = "28a60c", .treeState = TreeState::NoSell});
    ++added;
  }
  /// Starts on the field and answers with the load that the start restored.
  const auto startOn = [&](const game::StuGameDataLocal& saved, const std::function<void(Run&, int)>& check) {
    Edit(file, {{key, engine::ToJson(saved)}});
    Run run(folder);
    const int carried = game::DataController::Instance().GetCutTreeNum();
    Steers(run, "on an edited field");
    check(run, carried);
  };
  int sound = 0;
  startOn(field, [&sound](Run&, int carried) { sound = carried; });

  game::StuGameDataLocal impossible = field;
  impossible.treeStates.back() = static_cast<TreeState>(9);
  impossible.CollectWeedList.push_back({.treeIndex = 1'000'000, .treeState = TreeState::NoSell});
  impossible.CollectWeedList.push_back(
      {.treeIndex = 0, .colorStr = "nocolor", .treeState = static_cast<TreeState>(-1)});
  startOn(impossible, [sound](Run& run, int carried) {
    Expect(carried == sound, fmt::format("{} pieces were carried of the {} that were sound.", carried, sound));
    Expect(run.Alerted("impossible entries"), "Nothing was said about the impossible entries.");
  });

  game::StuGameDataLocal overloaded = field;
  const auto places = static_cast<int>(field.treeStates.size());
  for (int count = 0; count < 5 * places; ++count) {
    overloaded.CollectWeedList.push_back({.treeIndex = count % places, .treeState = TreeState::NoSell});
  }
  startOn(overloaded, [&](Run& run, int carried) {
    // With the booster that lifts the capacity still running, the whole load may stay.
    const int most = std::min(sound + 5 * places, std::max(game::ValueSystem::BackpackCapacity(), places));
    Expect(carried == most, fmt::format("{} pieces were carried where {} should be.", carried, most));
    Expect(carried == sound + 5 * places || run.Alerted("more than the carrier"), "Nothing was said about the load.");
  });
}

/// Balances beyond what the counters show stop at their limits, and the counters still fit; a date that is none reads
/// as missing.
void Rich(const fs::path& folder) {
  Edit(folder / game::ArchiveSystem::SystemArchiveFilePath,
       {{"DollarAmount", "1e308"}, {"DiamondAmount", "2147483647"}, {"LastQuitTime", R"("yesterday")"}});
  Run run(folder);
  Steers(run, "with the largest balances");
  run.game.Wait(2s);
  Expect(game::ArchiveSystem::DollarAmount().RealValue == game::SaveLimits::kDollars &&
             game::ArchiveSystem::DiamondAmount() == game::SaveLimits::kDiamonds,
         "The balances were not held to their limits.");
  Expect(run.Alerted("DollarAmount") && run.Alerted("DiamondAmount") && run.Alerted("LastQuitTime"),
         "Nothing was said about the repaired values.");
  for (const std::string& flaw : test::InterfaceFlaws()) {
    Expect(flaw.find("/Top/Dollars") == std::string::npos && flaw.find("/Top/Diamonds") == std::string::npos, flaw);
  }
}

void MovedClock(const fs::path& folder, std::chrono::hours shift) {
  Fingerprint before;
  engine::DateTime utc;
  {
    Run run(folder);
    Steers(run, "before the clock moves");
    before = FirstState(run);
    run.PlayFor(15s);
    before = run.states.back().second;
    utc = run.game.host.utcNow;
    run.game.Quit();
  }
  Run run(folder, nullptr, utc + shift);
  Steers(run, "after the clock moved");
  const Fingerprint after = FirstState(run);
  Expect(after.level == before.level && after.items == before.items && after.collected == before.collected &&
             after.dollars >= before.dollars,
         fmt::format("Moving the clock changed {} into {}.", before.Text(), after.Text()));
  run.PlayFor(30s);
}

/// The welcome-back reward is offered until a save holds it as paid, whether the run is killed or its last save fails.
/// Diamonds tell, since only the reward pays them while nothing is played.
void WelcomeBack(const fs::path& folder, uint64_t seed) {
  constexpr auto kAway = std::chrono::hours(3);
  // At least one save comes while the reward is on the screen, or neither the kill nor the failed quit would tell.
  constexpr double kShortestWait = kSaveInterval.count() + 1;
  constexpr double kLongestWait = 40;
  constexpr double kLongestAfterClaim = 25;
  engine::Random dice(seed);
  engine::DateTime utc;
  int diamonds = 0;
  {
    Run run(folder);
    Steers(run, "before the time away");
    run.PlayFor(12s);
    diamonds = game::ArchiveSystem::DiamondAmount();
    run.game.Quit();
    utc = run.game.host.utcNow + kAway;
  }
  test::FaultyDisk disk;
  std::unique_ptr<Run> run;
  const auto next = [&](bool paid = false) {
    if (run) utc = run->game.host.utcNow;
    run.reset();
    run = std::make_unique<Run>(folder, &disk, utc, false);
    run->game.WaitUntil([] { return TestGame::IsShown("DialogCanvas/DialogOfflineReward"); }, 5s);
    run->game.Wait(1s);  // Until it has slid in.
    const int found = game::ArchiveSystem::DiamondAmount() - diamonds;
    Expect(paid || found == 0, fmt::format("{} diamonds were paid, and no claim was saved.", found));
    return std::pair(found, game::OfflineRewardSystem::GetRewardAmount().diamondAmount);
  };

  const int reward = next().second;
  Expect(reward > 0, "The time away was not offered.");
  run->game.Wait(test::Time(dice.Uniform(kShortestWait, kLongestWait)));
  run->game.Kill();
  Expect(next().second >= reward, "A kill lost the reward that was on the screen.");

  run->game.Wait(test::Time(dice.Uniform(kShortestWait, kLongestWait)));
  engine::Slot<engine::SaveStore>().Wait();
  disk.Fail();
  run->game.Quit();
  disk.Heal();
  Expect(next().second >= reward, "A quit that could not be saved lost the reward.");

  run->game.Tap("DialogCanvas/DialogOfflineReward/Panel/Claim");
  run->game.Wait(test::Time(dice.Uniform(0, kLongestAfterClaim)));
  run->game.Kill();
  const auto [found, again] = next(true);
  Expect((found == reward && again == 0) || (found == 0 && again >= reward),
         fmt::format("After a claim and a kill, {} diamonds were found and {} offered again.", found, again));
}

/// Folders under the commit's names, left at the start and in play, are set aside and the saves go on.
void Leftovers(const fs::path& folder) {
  const auto leave = [&folder](const std::string& name) {
    fs::create_directories(folder / name / "inside");
    std::ofstream(folder / name / "inside" / "note") << "not the game's";
  };
  leave("COMMIT");
  leave("SYSTEM_ARCHIVE_DATA.next");
  Run run(folder);
  Steers(run, "with folders in the commit's way");
  engine::Slot<engine::SaveStore>().Wait();
  leave("UI_MODULE_ARCHIVE.backup.next");
  run.PlayFor(25s);
  engine::Slot<engine::SaveStore>().Wait();
  Expect(run.Alerted("stood in the way") && !run.Alerted("could not be saved"),
         "The folders in the way were not set aside, or stopped a save.");
  run.game.Kill();
  Run next(folder);
  Steers(next, "after the folders were set aside");
  Expect(run.HeldLately(FirstState(next), kSaveInterval.count() + kWriterLag),
         fmt::format("With folders in the way, {} was found.", FirstState(next).Text()));
}

/// A file that cannot be replaced stops the saves: the player hears of it once, and as the game quits what to do.
void StuckFile(const fs::path& folder, uint64_t seed) {
  engine::Random dice(seed);
  // Each of these changes in every few saves of play.
  const std::array<std::string, 3> files{"SYSTEM_ARCHIVE_DATA", "MACHINE_AREA_DATA.backup", "GAME_DATA_FILE"};
  test::FaultyDisk disk;
  Run run(folder, &disk);
  Steers(run, "before a file is stuck");
  const int& told = run.game.Count(game::CustomEventNames::OnSavesFailing);
  engine::Slot<engine::SaveStore>().Wait();
  disk.stuck = {files[static_cast<size_t>(dice.Below(files.size()))]};
  run.PlayFor(65s);
  Steers(run, "while a file is stuck");
  Expect(told == 1, fmt::format("The player was told {} times that nothing is saved.", told));
  // Mended in play: what is owed is written.
  engine::Slot<engine::SaveStore>().Wait();
  disk.stuck.clear();
  run.PlayFor(test::Time(dice.Uniform(11, 20)));
  engine::Slot<engine::SaveStore>().Wait();
  Expect(run.Alerted("saved again"), "Nothing was said when the saves worked again.");
  disk.stuck = {"SYSTEM_ARCHIVE_DATA.next"};
  game::ArchiveSystem::SetIslandCutProgress(dice.Uniform(0, 1));  // Something for the quit to save.
  run.game.Quit();
  Expect(run.Alerted("as it closed") && run.Alerted(folder.string()), "The quit did not say what to do.");
  disk.stuck.clear();
  Run next(folder);
  Steers(next, "after a file was stuck");
}

}  // namespace

std::vector<std::string> FileDamages() {
  return {"truncate", "flip",          "empty",     "delete",     "unreadable",
          "bomb",     "both-truncate", "both-flip", "both-empty", "both-delete"};
}

std::vector<std::string> FolderDamages() {
  return {"range",     "disk",  "clock-forward", "clock-back", "welcome-back",
          "leftovers", "stuck", "field",         "rich",       "lock"};
}

int DamageCase(const ChildOptions& options) try {
  constexpr auto kDays = std::chrono::hours(24 * 3);
  const test::TempFolder copy;
  fs::copy(options.saves, copy.Path(), fs::copy_options::recursive);
  const std::string& damage = options.damage;
  if (damage == "range") {
    OutOfRange(copy.Path());
  } else if (damage == "disk") {
    FullDisk(copy.Path(), options.seed);
  } else if (damage.starts_with("clock-")) {
    MovedClock(copy.Path(), damage == "clock-forward" ? kDays : -kDays);
  } else if (damage == "welcome-back") {
    WelcomeBack(copy.Path(), options.seed);
  } else if (damage == "leftovers") {
    Leftovers(copy.Path());
  } else if (damage == "stuck") {
    StuckFile(copy.Path(), options.seed);
  } else if (damage == "field") {
    ImpossibleField(copy.Path());
  } else if (damage == "rich") {
    Rich(copy.Path());
  } else if (damage == "lock") {
    if (const std::optional<std::string> failure = LockAttack(copy.Path())) throw Failure(*failure);
  } else {
    Fingerprint sound;
    {
      const test::TempFolder pristine;
      fs::copy(options.saves, pristine.Path(), fs::copy_options::recursive);
      Run run(pristine.Path());
      sound = FirstState(run);
    }
    FileDamage(copy.Path(), options.file, damage, options.seed, sound);
  }
  // Whatever was recovered, the game goes on saving and starting.
  {
    Run run(copy.Path());
    Steers(run, "after the recovery");
    run.PlayFor(kPlayAfter);
    run.game.Quit();
  }
  Run run(copy.Path());
  Steers(run, "at the second start after the recovery");
  fmt::print("ok\n");
  return 0;
} catch (const Failure& failure) {
  fmt::print("fail {} {}: {}\n", options.damage, options.file, failure.what());
  return 1;
}

}  // namespace soak
