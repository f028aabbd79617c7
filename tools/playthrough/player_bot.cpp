#include "playthrough/player_bot.h"

#include <algorithm>

#include "core/economy/value_system.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "field/player/player_controller.h"
#include "field/world/game_manager.h"
#include "interface/dialogs/single_map_controller.h"
#include "interface/hud/island_progress_controller.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/stores/store_area_base.h"

namespace playthrough {
namespace {

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using test::TestGame;

/// A load that a booster leaves unlimited is still taken home in trips of this many.
constexpr int kLargestLoad = 400;
constexpr test::Time kPanelOpening = 700ms;
/// How long the bot waits at the intake for it to take a piece before it goes to do something else.
constexpr double kIntakePatience = 4;
/// How long a building panel may take to go before the player closes it.
constexpr double kPanelPatience = 2;
/// How many panels that open on the way to another the player closes before giving up on it.
constexpr int kMostDetours = 3;
constexpr const char* kMapChart = "DialogCanvas/DialogMaps/Panel/Chart";
constexpr const char* kMapContent = "DialogCanvas/DialogMaps/Panel/Chart/Content";
constexpr const char* kPanels = "BaseBuildUIManager/BG/Panels/";

int CollectedCount() {
  int sum = 0;
  for (const auto& [kind, count] : game::PlayerData::MachineAreaData().CollectedWeedItemAmount) sum += count;
  return sum;
}

}  // namespace

PlayerBot::PlayerBot(TestGame& game) : game_(game), start_(game.host.utcNow) {}

std::string PlayerBot::PanelPath(std::string_view panel) { return std::string(kPanels) + std::string(panel); }

Node* PlayerBot::FindShown(std::string_view path) {
  Node* node = engine::Slot<engine::Scene>().Root().Find(path);
  return node != nullptr && node->IsActive() ? node : nullptr;
}

Node* PlayerBot::ShownPanelClose() {
  Node* panels = FindShown(std::string_view(kPanels).substr(0, std::string_view(kPanels).size() - 1));
  if (panels == nullptr) return nullptr;
  for (Node* panel : panels->Children()) {
    if (Node* close = panel->Find("Title/CloseBtn"); panel->IsActive() && close != nullptr && close->IsActive()) {
      return close;
    }
  }
  return nullptr;
}

Node& PlayerBot::Area() { return game::MachineAreaManager::Instance()->GetNode(); }

void PlayerBot::Say(std::string_view what) const {
  if (verbose)
    fmt::print(stderr, "{:7.0f} s  ${:<10.0f} {:>5}*  {}\n", Clock(), TestGame::Dollars(),
               game::ArchiveSystem::DiamondAmount(), what);
}

std::string PlayerBot::Stock() {
  std::string stock =
      fmt::format("Carried {} ({} on the stack); stores", TestGame::Carried(), game::GameManager::Player().StackSize());
  for (const game::StoreAreaBase* store : Area().GetAllBelow<game::StoreAreaBase>()) {
    if (store->GetNode().IsActive()) {
      stock += fmt::format(" {} {}/{}", store->GetNode().name, store->GetWeedItemCount(), store->GetMyCapacity());
    }
  }
  return stock + ".";
}

double PlayerBot::Clock() const { return engine::TotalSeconds(game_.host.utcNow - start_); }

void PlayerBot::CheckProgress() {
  const std::string progress =
      fmt::format("{} {} {} {} {} {}", game::ArchiveSystem::CurrentLevel(), game::ArchiveSystem::MaxLevel(),
                  TestGame::CutCount(), CollectedCount(), TestGame::Dollars(), game::ArchiveSystem::DiamondAmount());
  if (progress != lastProgress_) {
    lastProgress_ = progress;
    lastProgressAt_ = Clock();
  } else if (Clock() - lastProgressAt_ > kStuckSeconds) {
    throw std::runtime_error(fmt::format("Nothing has moved on for {} s of game time on island {}. {}", kStuckSeconds,
                                         game::ArchiveSystem::CurrentLevel(), Stock()));
  }
}

void PlayerBot::Relaunched() {
  Say(fmt::format("relaunched on island {}", game::ArchiveSystem::CurrentLevel()));
  CloseDialogs();
  WaitForPlay();
}

void PlayerBot::PlayIsland() {
  while (!game::IslandProgressController::EnableNext()) Round();
  Spend();
  Say(fmt::format("island {} is done", game::ArchiveSystem::CurrentLevel()));
  OpenMap();
}

void PlayerBot::PlaySome(double seconds) {
  const double end = Clock() + seconds;
  while (Clock() < end && !game::IslandProgressController::EnableNext()) Round();
}

void PlayerBot::Round() {
  CloseDialogs();
  WaitForPlay();
  if (game::ArchiveSystem::CurrentLevel() > 1) UnlockAreas();
  Harvest();
  Unload();
  Spend();
  CheckProgress();
}

void PlayerBot::Harvest() {
  const int load = std::min(game::ValueSystem::BackpackCapacity(), kLargestLoad);
  const auto hasRoom = [load] { return TestGame::Carried() < load; };
  if (!hasRoom()) return;
  if (TestGame::StandingPlants() == 0 || !game_.Mow(hasRoom)) {
    // Everything is cut: the plants grow back while the machines work.
    if (TestGame::Carried() == 0) game_.Wait(5s);
  }
  CloseDialogs();
}

void PlayerBot::Unload() {
  if (TestGame::Carried() == 0) return;
  if (game::ArchiveSystem::CurrentLevel() == 1) {
    game_.DriveTo("Trigger/RecycleStore");
    const double deadline = Clock() + kIntakePatience * 10;
    while (TestGame::Carried() > 0 && Clock() < deadline) game_.Step();
    StepOff();
  } else if (game::MachineAreaManager::IsUnlocked(1)) {
    UnloadAtIntake();
  }
}

void PlayerBot::UnloadAtIntake() {
  game_.DriveTo(TestGame::WhereItAnswers(Area().At("Stores/Store1/IntakePad")));
  double lastTaken = Clock();
  int carried = TestGame::Carried();
  while (carried > 0 && Clock() - lastTaken < kIntakePatience) {
    game_.Step();
    if (TestGame::Carried() != carried) {
      carried = TestGame::Carried();
      lastTaken = Clock();
    }
  }
  // A full store ends the unloading, and only driving onto the pad again starts it anew.
  if (carried > 0) StepOff();
  CloseDialogs();
}

bool PlayerBot::OpenPanel(Vec3 where, std::string_view panel) {
  const std::string path = PanelPath(panel);
  for (int detour = 0; detour <= kMostDetours; ++detour) {
    CloseDialogs();
    WaitForPlay();
    game_.DriveTo(where);
    for (int step = 0; step < 120 && !FindShown(path); ++step) game_.Step();
    if (FindShown(path)) {
      game_.Wait(kPanelOpening);
      return true;
    }
    // The way may lead over another pad, whose panel opens instead. A player closes it and drives on, and from inside
    // that pad the way no longer avoids it.
    Node* close = ShownPanelClose();
    if (close == nullptr) return false;
    const Vec3 place = TestGame::Player().Position() - TestGame::At("Home").Position();
    Say(fmt::format("closed {} on the way to {} at ({:.2f}, {:.2f})", close->Path(), panel, place.x, place.z));
    TapWhenReady(*close);
    WaitForPlay();
  }
  return false;
}

void PlayerBot::ClosePanel(std::string_view panel) {
  CloseDialogs();
  TapWhenReady(TestGame::At(PanelPath(panel) + "/Title/CloseBtn"));
  WaitForPlay();
}

void PlayerBot::CloseDialogs() {
  for (int pass = 0; pass < 10; ++pass) {
    Node* open = nullptr;
    for (Node* dialog : TestGame::At("DialogCanvas").Children()) {
      // The in-play prompts block nothing and go away as the player drives off.
      const bool isPrompt = dialog->name == "DialogBooster" || dialog->name == "DialogLockTip";
      if (dialog->IsActive() && dialog->name.starts_with("Dialog") && dialog->name != "DialogMaps" && !isPrompt) {
        open = dialog;
      }
    }
    if (open == nullptr) return;
    bool tapped = false;
    for (const char* exit : {"Panel/NoThanks", "Panel/Claim", "Panel/CloseBtn"}) {
      if (Node* button = open->Find(exit); button != nullptr && button->IsActive()) {
        TapWhenReady(*button, false);
        tapped = true;
        break;
      }
    }
    if (!tapped) throw std::runtime_error(fmt::format("'{}' has no way out that costs no video.", open->Path()));
    game_.Wait(500ms);
  }
}

void PlayerBot::StepOff() {
  WaitForPlay();
  game_.DriveTo("Home/initPos");
}

void PlayerBot::WaitForPlay() {
  const double deadline = Clock() + 30;
  double since = Clock();
  while (!TestGame::IsInPlay()) {
    if (Clock() > deadline) throw std::runtime_error("The game has not given the controls back for 30 s.");
    // A building panel that opened on the way somewhere else, and is still there once any closing has had time to
    // end, is closed as a player would.
    const bool inBuilding = game::GameManager::Instance().CheckCurrentGameState(game::GameState::ENTERBUILD);
    if (Node* close = inBuilding && Clock() - since > kPanelPatience ? ShownPanelClose() : nullptr) {
      const Vec3 place = TestGame::Player().Position() - TestGame::At("Home").Position();
      Say(fmt::format("closed {}, which opened on the way at ({:.2f}, {:.2f})", close->Path(), place.x, place.z));
      TapWhenReady(*close);
      since = Clock();
      continue;
    }
    game_.Step();
  }
}

void PlayerBot::OpenMap() {
  CloseDialogs();
  WaitForPlay();
  game_.DriveTo("Trigger/NextLevelStore");
  const double deadline = Clock() + 20;
  while (!TestGame::IsShown("DialogCanvas/DialogMaps")) {
    if (Clock() > deadline) throw std::runtime_error("The island map did not open at the pier.");
    game_.Step();
  }
  game_.Wait(kPanelOpening);
}

void PlayerBot::SailOn() {
  TapMapEntry([]() -> Node* {
    Node* found = nullptr;
    TestGame::At(kMapContent).Visit([&found](Node& node) {
      if (!node.IsActive()) return false;
      if (node.name == "Go" && node.Parent()->name == "Next") found = &node;
      return found == nullptr;
    });
    return found;
  });
}

void PlayerBot::Replay(int island) {
  const auto findReplay = [island]() -> Node* {
    Node* found = nullptr;
    TestGame::At(kMapContent).Visit([&](Node& node) {
      if (!node.IsActive()) return false;
      const Node* number =
          node.Get<game::SingleMapController>() != nullptr ? node.Find("Island/Stars/Number") : nullptr;
      if (number != nullptr && number->Require<engine::Text>().GetText() == std::to_string(island)) {
        Node* replay = node.Find("Island/Passed/Replay");
        // The chart shows only what lies inside its frame; the rest of its content is cut off.
        const engine::Rect chart = engine::WorldRectOf(TestGame::At(kMapChart));
        if (replay != nullptr && replay->IsActive() && chart.Contains(engine::WorldRectOf(*replay).Center())) {
          found = replay;
        }
      }
      return found == nullptr;
    });
    return found;
  };
  // The map opens on the furthest island: drag the chart down, page by page, until the island is in view.
  const Vec2 size = game_.host.screen.size;
  constexpr int kMostDrags = 200;
  for (int drag = 0; drag < kMostDrags && findReplay() == nullptr; ++drag) {
    game_.Press(size * Vec2(0.5f, 0.35f));
    for (int step = 1; step <= 8; ++step) game_.MoveTo(size * Vec2(0.5f, 0.35f + 0.04f * step));
    game_.Release();
    game_.Wait(300ms);
  }
  TapMapEntry(findReplay);
}

void PlayerBot::TapMapEntry(const std::function<Node*()>& findControl) {
  Node* control = findControl();
  if (control == nullptr) throw std::runtime_error("The island map shows no control to sail on with.");
  TapWhenReady(*control);
  const double deadline = Clock() + 30;
  while (TestGame::IsShown("DialogCanvas/DialogMaps") || !TestGame::IsInPlay()) {
    if (Clock() > deadline) throw std::runtime_error("The crossing did not end.");
    game_.Step();
  }
}

void PlayerBot::TapWhenReady(const Node& node, bool mayCloseDialogs) {
  // A dialog that is still scaling in may not yet be under the finger, and a reward prompt may have come up over it.
  for (int tries = 0;; ++tries) {
    try {
      game_.Tap(node);
      return;
    } catch (const std::runtime_error&) {
      if (tries == 5) throw;
      game_.Wait(200ms);
      if (mayCloseDialogs) CloseDialogs();
    }
  }
}

}  // namespace playthrough
