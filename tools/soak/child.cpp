/*
 * Plays the game inside a child process, in the mode that the parent names, and tells the parent
 * about it in lines on standard output. RunChild picks the mode; the modes here launch through
 * LaunchOn on the given save folder and let a Play make the moves, while the damage mode is handed
 * to DamageCase. In the kills and monkey modes a Reporter runs after each game step, printing
 * changes of state and the clock. The verdict is the exit status together with a "fail" or "done"
 * line.
 */
#include "soak/child.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include <fmt/core.h>

#include "core/framework/timer.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "field/plants/data_controller.h"
#include "interface/hud/island_progress_controller.h"
#include "machine_area/level_target.h"
#include "soak/damage.h"
#include "soak/fingerprint.h"
#include "soak/play.h"
#include "support/production_setup.h"

namespace soak {
namespace {

using test::TestGame;
using namespace std::chrono_literals;

constexpr int kStepsPerClockLine = 30;

// Counts from the latest launch, which is why Monkey adds up the minutes of earlier launches
// itself.
double GameMinutes() { return engine::GameTime() / 60; }

/// Prints what the run goes through, and keeps it to a pace of real time.
class Reporter {
 public:
  explicit Reporter(TestGame& game, double pace) : game_(game), pace_(pace) {}

  void operator()() {
    // Empty as long as there is no state to read, and then no line is printed; KillChain takes
    // that to mean that the saves were not read yet.
    if (const std::optional<Fingerprint> print = Fingerprint::OfGame()) {
      if (print->dollars < 0 || print->diamonds < 0) {
        fmt::print("fail A balance is negative: {}\n", print->Text());
        // _Exit runs no destructors and need not flush, so the line has to go out first. The game
        // gets no orderly quit either.
        std::fflush(stdout);
        std::_Exit(1);
      }
      // Printed on a change only, so a state holds from its own line until the next one. The first
      // state always differs from the empty `last_`, and it is the one the parent compares with
      // the life before.
      if (print != last_) fmt::print("fp {:.4f} {}\n", engine::GameTime(), print->Text());
      last_ = print;
    }
    // Shows how far the run got while the state stands still, and gives the parent the wall clock
    // for the next life.
    if (++steps_ % kStepsPerClockLine == 0) {
      fmt::print("t {:.4f} {}\n", engine::GameTime(), game_.host.utcNow.UnixSeconds());
    }
    // A SIGKILL discards what is still buffered, and the parent would then judge by an outdated
    // state.
    std::fflush(stdout);
    if (pace_ <= 0) return;
    // Counted from the start rather than from the last step, so delays do not add up: after a slow
    // step the next ones are already due and do not sleep. At pace 4, the steps of 400 game
    // seconds are due 100 real seconds after the start.
    const auto due = start_ + std::chrono::duration<double>(steps_ * engine::kStepSeconds / pace_);
    std::this_thread::sleep_until(due);
  }

 private:
  TestGame& game_;
  double pace_;
  std::optional<Fingerprint> last_;
  long long steps_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Launches the game on the parent's save folder and clock.
TestGame LaunchOn(const ChildOptions& options, const std::function<void(TestGame&)>& prepare = {}) {
  // The object is built in the caller's variable without a copy, so a reference that `prepare`
  // keeps to the game stays valid after the return.
  return TestGame([&](TestGame& game) {
    game.Kill();
    // The folder, seed and clock must be set before the launch below; `prepare` comes last, when
    // the archive is initialized and can be written to.
    game.host.saveFolder = options.saves;
    game.host.randomSeed = options.seed;
    // A utc of 0 leaves the host's own clock as it is.
    if (options.utc != 0) game.host.utcNow = engine::DateTime::FromUnixTime(std::chrono::seconds(options.utc));
    game.TestApp::Launch();
    game::ArchiveSystem::Initialize();
    if (prepare) prepare(game);
  });
}

/// Most runs find the island's targets all but met, so that crossings come often.
void NearlyMeetTargets(engine::Random& dice) {
  if (game::IslandProgressController::EnableNext() || !dice.Chance(0.6f)) return;
  const game::LevelTarget target = game::LevelTarget::OfCurrentIsland();
  // Sales count on the first island, and a few are left to sell there.
  const int left = game::ArchiveSystem::CurrentLevel() == 1 ? 3 : 0;
  auto& areas = game::PlayerData::MachineAreaData();
  // Relies on the kinds being numbered without gaps from 0 to CigarItem.
  for (int kind = 0; kind <= static_cast<int>(game::WeedType::CigarItem); ++kind) {
    const auto type = static_cast<game::WeedType>(kind);
    // With 50 required, 12 collected and 3 left to sell, 35 are added. A kind that already has
    // enough gives zero or less and is not touched.
    const int missing = target.Required(type) - areas.CollectedWeedItemAmount[type] - left;
    if (missing > 0) areas.AddWeedItem(type, missing);
  }
}

// Meant to be ended from outside: KillChain asks for 600 minutes and kills it within seconds of
// play.
int Kills(const ChildOptions& options) {
  // Declared before the game so that it is destroyed after it, since `afterStep` keeps a reference
  // to it. It is filled during the launch, before Play exists, so that the first steps are
  // reported too.
  std::optional<Reporter> reporter;
  TestGame game = LaunchOn(options, [&](TestGame& run) {
    reporter.emplace(run, options.pace);
    run.afterStep = [&reporter](test::Time) { (*reporter)(); };
  });
  Play play(game, options.seed);
  if (!play.BackToSteering()) {
    fmt::print("fail The game does not steer after its start.\n");
    return 1;
  }
  // The parent waits for this word on a line of its own; the reporter flushes it with the next
  // step.
  fmt::print("play\n");
  NearlyMeetTargets(play.Dice());
  while (GameMinutes() < options.minutes) play.Purposeful();
  return 0;
}

// Mixes random moves with restarts, and regularly checks that the game can still be steered.
int Monkey(const ChildOptions& options) {
  constexpr double kCheckEveryMinutes = 2;
  constexpr int kRestartOneIn = 150;
  constexpr int kLongestAwayHours = 80;
  std::optional<Reporter> reporter;
  TestGame game = LaunchOn(options, [&](TestGame& run) {
    reporter.emplace(run, 0);
    run.afterStep = [&reporter](test::Time) { (*reporter)(); };
  });
  Play play(game, options.seed);
  double played = 0;
  int checks = 0;
  double nextCheck = kCheckEveryMinutes;
  while (played + GameMinutes() < options.minutes) {
    if (play.Dice().Below(kRestartOneIn) == 0) {
      // Both sums must be taken before the restart sets game time back. With 10 minutes played,
      // 7.5 in this launch and a check due at 8, they become 17.5 and 0.5.
      played += GameMinutes();
      nextCheck -= GameMinutes();
      // Forward, or now and then back, on the wall clock.
      const int hours = play.Dice().Between(-kLongestAwayHours / 8, kLongestAwayHours);
      game.Release();
      // Restart gets no negative time. A step back, of at most 10 hours, is made on the host's
      // clock afterwards, while the game is already running.
      game.Restart(std::chrono::hours(std::max(hours, 0)));
      if (hours < 0) game.host.utcNow = game.host.utcNow - std::chrono::hours(-hours);
      continue;
    }
    play.Random();
    if (GameMinutes() < nextCheck) continue;
    // Counted from now rather than from when the check was due, so one long move does not bring
    // several checks in a row.
    nextCheck = GameMinutes() + kCheckEveryMinutes;
    ++checks;
    if (!play.BackToSteering()) {
      fmt::print("fail No way back to steering after {:.1f} minutes.\n", played + GameMinutes());
      return 1;
    }
  }
  // Monkey in the parent passes a seed only with this line, and reads the minutes right after the
  // word.
  fmt::print("done {:.2f} {}\n", played + GameMinutes(), checks);
  return 0;
}

/// The resident memory, in KiB.
long ResidentKiB() {
  long pages = 0;
  long resident = 0;
  // The first two numbers of statm are the total and the resident size, both in pages. With pages
  // of 4096 bytes, 1000 resident pages are 4000 KiB.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// The nodes and objects of the pieces, in the pool or lying about, which may grow as the player leaves them lying.
std::pair<int, int> PieceCounts() {
  int nodes = 0;
  int objects = 0;
  engine::Node* pieces = engine::FindNode("Parent/Seed");
  // Zeros leave the totals as they are when Plateau subtracts them.
  if (pieces == nullptr) return {0, 0};
  pieces->Visit([&](engine::Node& node) {
    ++nodes;
    // A node is an object itself, as is each of its components: one with three components adds 1
    // node and 4 objects.
    objects += 1 + static_cast<int>(node.Components().size());
    return true;
  });
  return {nodes, objects};
}

int Plateau(const ChildOptions& options) {
  constexpr double kSampleEveryMinutes = 5;
  constexpr int kIsland = 3;
  constexpr int kAreas = 2;
  TestGame game = LaunchOn(options, [](TestGame&) { test::SaveAreas(kIsland, kAreas); });
  Play play(game, options.seed);
  double nextSample = 0;
  while (GameMinutes() < options.minutes) {
    if (GameMinutes() >= nextSample) {
      // Moves on by a fixed step, so the samples stay at 0, 5, 10 minutes and so on, however long
      // a move takes.
      nextSample += kSampleEveryMinutes;
      auto& field = game::DataController::Instance();
      const auto [pieceNodes, pieceObjects] = PieceCounts();
      const auto objects = static_cast<int>(engine::Slot<engine::ObjectTable>().LiveCount());
      // The parent reads these nine numbers by position and judges the second to the sixth, so
      // their order must match its list of counters.
      fmt::print("sample {:.1f} {} {} {} {} {} {} {} {}\n", GameMinutes(), ResidentKiB(), objects - pieceObjects,
                 engine::Slot<engine::Scene>().NodeCount() - pieceNodes, engine::tween::LiveCount(),
                 game::Timer::LiveCount(), field.CollectTreeListsCount(), field.GetBeCutTreeList().size(), pieceNodes);
      // No Reporter runs in this mode to flush the line.
      std::fflush(stdout);
    }
    // One island only: the pier is left alone.
    game::IslandProgressController::SetEnableNext(false);
    play.Purposeful();
  }
  return 0;
}

// Makes the sound save that the damage cases copy. Its balances are not zero, so that a lost file
// shows in the fingerprint.
int Base(const ChildOptions& options) {
  constexpr double kDollars = 123456.5;
  constexpr int kDiamonds = 77;
  constexpr int kIsland = 3;
  constexpr int kAreas = 2;
  TestGame game = LaunchOn(options, [](TestGame&) {
    test::SaveAreas(kIsland, kAreas);
    test::SaveStock(1, game::WeedType::NormalItem, 40);
    game::ArchiveSystem::SetDollarAmount(kDollars);
    game::ArchiveSystem::SetDiamondAmount(kDiamonds);
    game::PlayerData::SetPowerLevel(4);
  });
  Play play(game, options.seed);
  while (GameMinutes() < options.minutes) play.Purposeful();
  game.Release();
  // An orderly quit saves what is still owed, so the folder is complete before the parent starts
  // the cases.
  game.Quit();
  return 0;
}

}  // namespace

// The handler covers every mode: an exception becomes a "fail" line and status 1, which the parent
// reports like any other failure.
int RunChild(const ChildOptions& options) try {
  if (options.mode == "kills") return Kills(options);
  if (options.mode == "monkey") return Monkey(options);
  if (options.mode == "plateau") return Plateau(options);
  if (options.mode == "base") return Base(options);
  if (options.mode == "damage") return DamageCase(options);
  fmt::print("fail There is no child mode '{}'.\n", options.mode);
  return 1;
} catch (const std::exception& error) {
  fmt::print("fail {}\n", error.what());
  std::fflush(stdout);
  return 1;
}

}  // namespace soak
