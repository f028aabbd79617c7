#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/figures.h"
#include "engine/storage/save_store.h"
#include "interface/dialogs/single_map_controller.h"
#include "support/production_setup.h"
#include "support/test_game.h"

namespace bench {
namespace {

using test::TestGame;

constexpr int kCutsPerLoad = 60;
constexpr int kLoadsPerIsland = 2;
constexpr double kSlowestShare = 0.001;
constexpr std::string_view kIntake = "Home/MachineArea/Stores/Store1/IntakePad";

/// The steps of play, and those of the crossings, in milliseconds.
struct StepTimes {
  std::vector<double> play;
  std::vector<double> crossing;
  bool isCrossing = false;
  /// Work done outside a step that a real frame would have done inside the next one.
  double carried = 0;
  int commits = 0;
};

/// Times every step of a game from now on. A step that saves is left out of play: saving has a figure of its own.
void TimeSteps(TestGame& game, StepTimes& times) {
  times.commits = engine::Slot<engine::SaveStore>().Commits();
  game.afterStep = [&times](test::Time taken) {
    const double milliseconds = taken.count() * 1000 + std::exchange(times.carried, 0);
    const int commits = engine::Slot<engine::SaveStore>().Commits();
    const bool saved = std::exchange(times.commits, commits) != commits;
    if (times.isCrossing) {
      times.crossing.push_back(milliseconds);
    } else if (!saved) {
      times.play.push_back(milliseconds);
    }
  };
}

/// Says no to the offers that mowing has brought up, such as a pick-up's multiplied reward.
void DeclineOffers(TestGame& game) {
  constexpr auto kClosing = 1s;
  for (engine::Node* dialog : game.At("DialogCanvas").Children()) {
    if (dialog->IsActive() && dialog->Send("OnNoThanksBtnClick")) game.Wait(kClosing);
  }
}

/// Mows loads and hands them over where the island takes them, while the machines on the barge work.
void PlayIsland(TestGame& game, std::string_view handOver) {
  for (int load = 0; load < kLoadsPerIsland; ++load) {
    game.CutPlants(kCutsPerLoad);
    game.DriveTo(handOver);
    game.WaitUntil([] { return TestGame::Carried() == 0; });
    game.Wait(3s);
    DeclineOffers(game);
  }
}

/// Picks the island on the map as a tap would, inside a frame, and waits until play resumes there.
void Cross(TestGame& game, StepTimes& times, int island) {
  game.OpenMap();
  times.isCrossing = true;
  const auto start = std::chrono::steady_clock::now();
  game::SingleMapController::GoToLevel(island);
  times.carried = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  game.WaitUntil(TestGame::IsInPlay);
  times.isCrossing = false;
}

}  // namespace

void MeasureIsland() {
  constexpr int kStock = 400;
  TestGame game([](TestGame&) {
    test::SaveAreas(1, 2);
    test::SaveStock(1, game::WeedType::NormalItem, kStock);
  });
  StepTimes times;
  TimeSteps(game, times);
  PlayIsland(game, "Trigger/RecycleStore");
  Cross(game, times, 2);
  PlayIsland(game, kIntake);
  Cross(game, times, 3);
  PlayIsland(game, kIntake);
  game.afterStep = {};

  std::ranges::sort(times.play);
  const auto slowest = static_cast<size_t>(std::floor(static_cast<double>(times.play.size()) * (1 - kSlowestShare)));
  Report("frame_logic_p999_ms", times.play[std::min(slowest, times.play.size() - 1)]);
  Report("island_build_ms", std::ranges::max(times.crossing));
}

}  // namespace bench
