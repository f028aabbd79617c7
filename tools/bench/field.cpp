/*
 * Measures the start-up, and mowing in a field made for the purpose. The field replaces the first
 * island's assets before the launch that loads them. `BeginMowing` leaves the finger down, so the
 * steps measured afterwards keep the walker moving. The small field gives the frame, memory and
 * save figures; the large one only shows how the step time grows.
 */
#include <thread>

#include <sys/resource.h>

#include "bench/bare_draw.h"
#include "bench/figures.h"
#include "core/flow/game.h"
#include "core/flow/loading.h"
#include "core/save/archive_system.h"
#include "core/save/player_data.h"
#include "engine/assets/bitmap.h"
#include "engine/storage/save_store.h"
#include "field/plants/data_controller.h"
#include "support/test_game.h"

namespace bench {
namespace {

using engine::Vec2;

using game::DataController;
using test::TestGame;

constexpr int kCarried = 2000;

/// Puts a square of plants, as dense as any island's, in the place of the first island.
void WriteField(TestGame& game, int plants) {
  constexpr double kSpacing = 0.12;
  // For 5000 plants the side is 71, since 70 squared is only 4900. Of the 5041 pixels the last
  // 5000 are painted and the first 41 stay as they were. The field is 71 * 0.12 = 8.52 wide and
  // begins at x = -4.26.
  const int side = static_cast<int>(std::ceil(std::sqrt(plants)));
  engine::Bitmap picture(side, side);
  std::ranges::fill(picture.Pixels().last(plants), engine::Pixel{0x28, 0xa6, 0x0c, 0xff});
  const test::TempFolder folder;
  picture.SavePng(folder.Path() / "Field.png");
  game.WriteAsset("Island01Field.png", engine::AssetFile{.path = folder.Path() / "Field.png"}.Bytes());
  game.WriteAsset("Island01.prefab.yaml", engine::Fill(R"(children:
    - {position: [{0}, 0, 0.9], SpriteRenderer: {sprite: Island01Field, size: {1}, pivot: 0}, children: [{name: "1"}]}
    - {position: [0, 0, -4], scale: [2, 1, 2], MeshRenderer: {mesh: Island01Soil, material: Soil}})",
                                                       -side * kSpacing / 2, side * kSpacing));
}

/// Brings the walker, with a load from the far side of the field, to where it has plants all around, and keeps it
/// going.
void BeginMowing(TestGame& game) {
  auto& data = DataController::Instance();
  // The field must have at least `kCarried` plants, or the span would reach before its start.
  for (const game::TreeRecord& plant : std::span(data.GetTreeDataList()).last(kCarried)) {
    data.CommitTree(plant);
    data.ChangeTreeDataLists(plant);
  }
  // Launches again, so that the scene is built with these plants already gone.
  game.Restart();
  game.CutPlants(60);
  game.DriveTo(game.At("Home").Position() + engine::Vec3(-2, 0, 3.2f));
  // Has to come last: each drive ends by lifting the finger, while this press is kept, pushed to
  // the right.
  game.Press(game.host.screen.size * 0.5f);
  game.MoveTo(game.host.screen.size * Vec2(0.7f, 0.5f));
}

auto FieldOf(int plants) {
  return [plants](TestGame& game) {
    WriteField(game, plants);
    game::ArchiveSystem::SetMaxCapacity(true);
  };
}

double SaveMilliseconds(TestGame& game) {
  auto& data = DataController::Instance();
  game::GameData& field = *data.GetData();
  // Fills both lists to the size of the field, for a save as large as it gets. They no longer
  // match what was played, so other figures of this run have to be taken before.
  field.collectTreeLists = field.treeDataList;
  field.BeCutTreeList.assign(field.treeDataList.size(), *field.treeDataList.front());
  return MedianMilliseconds(20, game::ArchiveSystem::SyncStorage, [&] {
    // Makes each save differ from the one before.
    ++field.BeCutTreeList.front().ShouldGrowTemp;
    // Lets earlier writing finish outside the timing.
    engine::Slot<engine::SaveStore>().Wait();
    game.Step();
  });
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives kilobytes, so 512,000 becomes 500. It is the peak of the whole process and never
  // falls, which is why it is read before the large field exists.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void MeasureBoot() {
  using Clock = std::chrono::steady_clock;
  constexpr double kPauseMilliseconds = 500;
  const auto start = Clock::now();
  test::TestApp app;
  engine::Slot<engine::Assets>().ParseAhead(game::kStartUpFolders);
  engine::LoadScene(game::kMainScene);
  const engine::Ref loading = engine::FindComponent<game::Loading>();
  // As the window does it: as many steps as are due, five at the most, and then a frame.
  const auto stepTime = std::chrono::duration_cast<Clock::duration>(test::Time(engine::kStepSeconds));
  for (auto due = Clock::now(); !loading->loaded; app.Draw()) {
    std::this_thread::sleep_until(due);
    // When late, the clock is moved up and the rest is dropped: ten steps behind, `due` becomes
    // four steps ago, which leaves those at -4 to 0, five in all.
    for (due = std::max(due, Clock::now() - 4 * stepTime); due <= Clock::now() && !loading->loaded; due += stepTime)
      app.Step();
  }
  Report("boot_ms", test::Time(Clock::now() - start).count() * 1000 - kPauseMilliseconds);
}

FrameCost MeasureField() {
  FrameCost cost;
  {
    // The block ends this game before the large one starts, as both would use the same global
    // slots.
    TestGame game(FieldOf(5000));
    BeginMowing(game);
    cost = MeasureFrames(game);
    Report("frame_vs_bare", cost.drawnMilliseconds / BareDrawMilliseconds(game));
    Report("peak_rss_mb", PeakMegabytes());
    Report("save_tick_ms", SaveMilliseconds(game));
  }
  TestGame large(FieldOf(20000));
  BeginMowing(large);
  // Four times the plants: 1 means that the step does not depend on their number, 4 that it grows
  // in proportion.
  Report("frame_logic_growth", StepMilliseconds(large) / cost.logicMilliseconds);
  return cost;
}

}  // namespace bench
