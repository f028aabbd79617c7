#include "playthrough/player_bot.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <limits>
#include <optional>

#include "core/economy/value_system.h"
#include "core/flow/game_manager.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "field/player/player_controller.h"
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

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr int kAreas = 5;
constexpr int kMachines = 5;
constexpr int kStores = 8;
/// A load that a booster leaves unlimited is still taken home in trips of this many.
constexpr int kLargestLoad = 400;
constexpr test::Time kPanelOpening = 700ms;
constexpr test::Time kTapSettling = 250ms;
/// How long the bot waits at the intake for it to take a piece before it goes to do something else.
constexpr double kIntakePatience = 4;
/// How long a building panel may take to go before the player closes it.
constexpr double kPanelPatience = 2;
constexpr const char* kPanels = "BaseBuildUIManager/BG/Panels/";
constexpr const char* kMapChart = "DialogCanvas/DialogMaps/Panel/Chart";
constexpr const char* kMapContent = "DialogCanvas/DialogMaps/Panel/Chart/Content";

std::string PanelPath(std::string_view panel) { return std::string(kPanels) + std::string(panel); }

Node* FindShown(std::string_view path) {
  Node* node = engine::Slot<engine::Scene>().Root().Find(path);
  return node != nullptr && node->IsActive() ? node : nullptr;
}

/// The close button of the building panel on the screen, once it can be pressed.
Node* ShownPanelClose() {
  Node* panels = FindShown(std::string_view(kPanels).substr(0, std::string_view(kPanels).size() - 1));
  if (panels == nullptr) return nullptr;
  for (Node* panel : panels->Children()) {
    if (Node* close = panel->Find("Title/CloseBtn"); panel->IsActive() && close != nullptr && close->IsActive()) {
      return close;
    }
  }
  return nullptr;
}

Node& Area() { return game::MachineAreaManager::Instance()->GetNode(); }

int CollectedCount() {
  int sum = 0;
  for (const auto& [kind, count] : game::PlayerData::MachineAreaData().CollectedWeedItemAmount) sum += count;
  return sum;
}

/// The amount that a price label shows, such as "$ 120", "<sprite=0> 1.2K" or "2,000".
std::optional<double> ParsePrice(const std::string& text) {
  std::string digits;
  size_t end = text.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  double scale = 1;
  if (end > 0) {
    switch (std::toupper(static_cast<unsigned char>(text[end - 1]))) {
      case 'K': scale = 1e3; break;
      case 'M': scale = 1e6; break;
      case 'B': scale = 1e9; break;
      case 'T': scale = 1e12; break;
      default: break;
    }
  }
  size_t begin = end - (scale > 1 ? 1 : 0);
  end = begin;
  while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '.' ||
                       text[begin - 1] == ',')) {
    --begin;
  }
  for (size_t i = begin; i < end; ++i) {
    if (text[i] != ',') digits += text[i];
  }
  if (digits.empty() || digits == ".") return std::nullopt;
  return std::stod(digits) * scale;
}

std::optional<double> PriceOn(Node& node) {
  for (const engine::Text* text : node.GetAllBelow<engine::Text>()) {
    if (const auto price = ParsePrice(text->GetText())) return price;
  }
  return std::nullopt;
}

bool IsAvailable(const Node& button) {
  const auto* control = button.Get<engine::Button>();
  return button.IsActive() && (control == nullptr || control->IsInteractable());
}

}  // namespace

PlayerBot::PlayerBot(TestGame& game) : game_(game), start_(game.host.utcNow) {}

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
      fmt::format("{} {} {} {} {} {}", game::ArchiveSystem::CurrentLevel(), game::ArchiveSystem::MaxLevel(), TestGame::CutCount(),
                  CollectedCount(), TestGame::Dollars(), game::ArchiveSystem::DiamondAmount());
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
  const Node& pad = Area().At("Stores/Store1/IntakePad");
  game_.DriveTo(pad.Position());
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

void PlayerBot::Spend() {
  CloseDialogs();
  WaitForPlay();
  if (game::ArchiveSystem::CurrentLevel() > 1) UnlockAreas();
  ClaimLicence();
  BuyVehicles();
  if (TestGame::Dollars() >= areaReserve_ + attributeWish_) UpgradeAttributes();
  if (game::ArchiveSystem::CurrentLevel() > 1 && TestGame::Dollars() >= areaReserve_ + productionWish_) {
    UpgradeProduction();
  }
}

void PlayerBot::UnlockAreas() {
  if (TestGame::Dollars() < areaReserve_) return;
  areaReserve_ = 0;
  for (int area = 1; area <= kAreas; ++area) {
    const Node& pad = Area().At(fmt::format("UnlockPads/Area{}", area));
    if (!pad.IsActive() || game::MachineAreaManager::IsUnlocked(area)) continue;
    if (!OpenPanel(pad.Position(), "AreaUnlockPanel")) continue;
    Node& unlock = TestGame::At(PanelPath("AreaUnlockPanel/Unlock"));
    const double price = PriceOn(unlock).value_or(0);
    CloseDialogs();
    if (TestGame::Dollars() >= price) {
      TapWhenReady(unlock);
      game_.Wait(1s);
      Say(fmt::format("unlocked area {} for {:.0f}", area, price));
    }
    if (FindShown(PanelPath("AreaUnlockPanel"))) ClosePanel("AreaUnlockPanel");
    CloseDialogs();
    WaitForPlay();
    StepOff();
    // Areas open one after the other: save up for this one before anything else.
    if (!game::MachineAreaManager::IsUnlocked(area)) {
      areaReserve_ = price;
      return;
    }
  }
}

bool PlayerBot::OpenPanel(Vec3 where, std::string_view panel) {
  game_.DriveTo(where);
  const std::string path = PanelPath(panel);
  for (int step = 0; step < 120 && !FindShown(path); ++step) game_.Step();
  if (!FindShown(path)) return false;
  game_.Wait(kPanelOpening);
  return true;
}

void PlayerBot::ClosePanel(std::string_view panel) {
  CloseDialogs();
  TapWhenReady(TestGame::At(PanelPath(panel) + "/Title/CloseBtn"));
  WaitForPlay();
}

int PlayerBot::BuyWhileItPays(const std::function<Node*()>& findButton, int most) {
  int bought = 0;
  for (; bought < most; ++bought) {
    // A reward prompt may have come up over the panel meanwhile.
    CloseDialogs();
    Node* button = findButton();
    if (button == nullptr || !IsAvailable(*button)) break;
    const double dollars = TestGame::Dollars();
    const int diamonds = game::ArchiveSystem::DiamondAmount();
    TapWhenReady(*button);
    game_.Wait(kTapSettling);
    if (TestGame::Dollars() >= dollars && game::ArchiveSystem::DiamondAmount() >= diamonds) break;
    Say(fmt::format("bought {} for {:.0f}", button->Path(), dollars - TestGame::Dollars()));
  }
  return bought;
}

bool PlayerBot::CanSpend(Node& button, double& wish) const {
  const double price = PriceOn(button).value_or(kNever);
  if (TestGame::Dollars() - price >= areaReserve_) return true;
  wish = std::min(wish, price);
  return false;
}

void PlayerBot::UpgradeAttributes() {
  if (!OpenPanel(TestGame::At("Trigger/PropertyStore").Position(), "UpgradePanel")) return;
  const std::string panel = PanelPath("UpgradePanel");
  attributeWish_ = kNever;
  // The first tab is on foot, the second in a vehicle; the one that is shown is the one that helps now.
  for (const char* sheet : {"SheetRoot1", "SheetRoot2"}) {
    Node* rows = FindShown(panel + "/" + sheet);
    if (rows == nullptr) continue;
    for (bool boughtAny = true; boughtAny;) {
      boughtAny = false;
      for (Node* row : rows->Children()) {
        if (!row->IsActive()) continue;
        const auto findButton = [this, row]() -> Node* {
          Node* button = FindShown(row->At("BtnArr/UpgradeBtn").Path());
          double ignored = kNever;
          return button != nullptr && CanSpend(*button, ignored) ? button : nullptr;
        };
        boughtAny |= BuyWhileItPays(findButton, 1) > 0;
      }
    }
    for (Node* row : rows->Children()) {
      if (!row->IsActive() || row->At("BtnArr/Max").IsActive()) continue;
      attributeWish_ = std::min(attributeWish_, PriceOn(row->At("BtnArr/UpgradeBtn")).value_or(kNever));
    }
  }
  ClosePanel("UpgradePanel");
  StepOff();
}

void PlayerBot::UpgradeProduction() {
  productionWish_ = kNever;
  const auto visit = [this](const Node& pad, std::string_view panel, const std::vector<std::string>& buttons) {
    if (!pad.IsActive() || !OpenPanel(pad.Position(), panel)) return;
    for (bool boughtAny = true; boughtAny;) {
      boughtAny = false;
      for (const std::string& name : buttons) {
        Node& button = TestGame::At(PanelPath(panel) + "/" + name);
        if (!button.IsActive() || !CanSpend(button, productionWish_)) continue;
        if (BuyWhileItPays([&button] { return &button; }, 1) > 0) {
          boughtAny = true;
        } else {
          productionWish_ = std::min(productionWish_, PriceOn(button).value_or(kNever));
        }
      }
    }
    ClosePanel(panel);
    StepOff();
  };
  for (int machine = 1; machine <= kMachines; ++machine) {
    const Node& site = Area().At(fmt::format("Machines/Site{}/Collider/UpgradePad", machine));
    visit(site, "MachineUpgradePanel", {"Speed/Buy", "Price/Buy"});
  }
  for (int store = 1; store <= kStores; ++store) {
    const Node* pad = Area().Find(fmt::format("Stores/Store{}/UpgradePad", store));
    if (pad == nullptr) continue;
    const auto* area = Area().At(fmt::format("Stores/Store{}", store)).Get<game::StoreAreaBase>();
    // A store only needs room once it has filled up.
    if (area == nullptr || area->Room() > 0) continue;
    visit(*pad, "StoreAreaUpgradePanel", {"Buy"});
  }
}

void PlayerBot::ClaimLicence() {
  constexpr const char* kButton = "UICanvas/UIHome/Left/License";
  constexpr const char* kRows = "BaseBuildUIManager/WeedLicensePanel/FixedRoot/Main/Rows";
  if (!TestGame::IsShown(std::string(kButton) + "/Mark")) return;
  TapWhenReady(TestGame::At(kButton));
  game_.Wait(1s);
  // Only the first reward of a row is free; the second asks for a licence that costs real money.
  for (Node* row : TestGame::At(kRows).Children()) {
    if (Node* mark = row->Find("Free/Frame/Mark"); mark != nullptr && mark->IsActive()) {
      TapWhenReady(row->At("Free"));
      Say(fmt::format("took the licence reward of {}", row->Path()));
      game_.Wait(kTapSettling);
      CloseDialogs();
    }
  }
  CloseDialogs();
  TapWhenReady(TestGame::At("BaseBuildUIManager/WeedLicensePanel/FixedRoot/CloseBtn"));
  game_.Wait(1s);
  WaitForPlay();
}

void PlayerBot::BuyVehicles() {
  if (game::ArchiveSystem::DiamondAmount() < vehicleWish_) return;
  if (!OpenPanel(TestGame::At("Trigger/BugStore").Position(), "ShopPanel")) return;
  vehicleWish_ = INT_MAX;
  Node& vehicles = TestGame::At(PanelPath("ShopPanel/SheetRoot/Vehicles"));
  if (vehicles.IsActive()) {
    // The biggest vehicle that can be paid for is the one that helps most.
    std::vector<Node*> units = vehicles.Children();
    std::ranges::reverse(units);
    for (Node* unit : units) {
      Node& buy = unit->At("Buy");
      if (!buy.IsActive()) continue;
      const int price = static_cast<int>(PriceOn(unit->At("Price")).value_or(INT_MAX));
      if (price <= game::ArchiveSystem::DiamondAmount()) {
        TapWhenReady(buy);
        game_.Wait(1s);
        Say(fmt::format("bought {} for {} diamonds", unit->name, price));
        CloseDialogs();
        break;
      }
      vehicleWish_ = std::min(vehicleWish_, price);
    }
  }
  if (FindShown(PanelPath("ShopPanel"))) ClosePanel("ShopPanel");
  StepOff();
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
