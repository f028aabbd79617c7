/*
 * Turns the bot's money into purchases by reading prices off the labels on the screen and tapping
 * the buttons beside them. Spend runs the steps in order, and UnlockAreas comes first because it
 * sets the reserve that the later dollar purchases must leave untouched. Each kind of purchase
 * also remembers the cheapest price it could not pay, and Spend or the step itself skips the drive
 * to the pad until that much is there. A visit opens a panel, buys, closes it and steps off the
 * pad.
 */
#include <algorithm>
#include <cctype>
#include <climits>
#include <limits>
#include <optional>

#include "core/save/archive_system.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/stores/store_area_base.h"
#include "playthrough/player_bot.h"

// What the bot buys, and when: areas first, then the licence track, vehicles, attributes and production.

namespace playthrough {
namespace {

using engine::Node;
using test::TestGame;

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr int kAreas = 5;
constexpr int kMachines = 5;
constexpr int kStores = 8;
constexpr test::Time kTapSettling = 250ms;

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
  // Reads backwards from the end, so digits earlier in the label are not taken. For "<sprite=0>
  // 1.2K" the K sets the scale, the scan stops at the space with "1.2", and the result is 1200;
  // for "2,000" the comma is dropped below.
  while (begin > 0 && (std::isdigit(static_cast<unsigned char>(text[begin - 1])) || text[begin - 1] == '.' ||
                       text[begin - 1] == ',')) {
    --begin;
  }
  for (size_t i = begin; i < end; ++i) {
    if (text[i] != ',') digits += text[i];
  }
  // A label without a number has no price. A lone point is caught here too, because std::stod
  // would throw on it.
  if (digits.empty() || digits == ".") return std::nullopt;
  return std::stod(digits) * scale;
}

// The first text below the node that reads as a number wins. Callers choose what an unreadable
// price means: 0 lets the area tap go ahead, kNever rules a purchase out.
std::optional<double> PriceOn(Node& node) {
  for (const engine::Text* text : node.GetAllBelow<engine::Text>()) {
    if (const auto price = ParsePrice(text->GetText())) return price;
  }
  return std::nullopt;
}

// A node without a Button component counts as available as long as it is active.
bool IsAvailable(const Node& button) {
  const auto* control = button.Get<engine::Button>();
  return button.IsActive() && (control == nullptr || control->IsInteractable());
}

}  // namespace

void PlayerBot::Spend() {
  CloseDialogs();
  WaitForPlay();
  if (game::ArchiveSystem::CurrentLevel() > 1) UnlockAreas();
  ClaimLicence();
  BuyVehicles();
  // With a reserve of 500 and a wish of 120, the bot drives there only from 620 dollars on. The
  // wish starts at 0, so the first visit depends on the reserve alone.
  if (TestGame::Dollars() >= areaReserve_ + attributeWish_) UpgradeAttributes();
  if (game::ArchiveSystem::CurrentLevel() > 1 && TestGame::Dollars() >= areaReserve_ + productionWish_) {
    UpgradeProduction();
  }
}

void PlayerBot::UnlockAreas() {
  if (TestGame::Dollars() < areaReserve_) return;
  for (int area = 1; area <= kAreas; ++area) {
    const Node& pad = Area().At(fmt::format("UnlockPads/Area{}", area));
    if (!pad.IsActive() || game::MachineAreaManager::IsUnlocked(area)) continue;
    // Whatever kept the panel shut, the money saved up for this area stays saved until the next try.
    if (!OpenPanel(TestGame::WhereItAnswers(pad), "AreaUnlockPanel")) return;
    Node& unlock = TestGame::At(PanelPath("AreaUnlockPanel/Unlock"));
    // If no price can be read, the tap is tried anyway, and the reserve becomes 0 should the area
    // stay locked.
    const double price = PriceOn(unlock).value_or(0);
    CloseDialogs();
    if (TestGame::Dollars() >= price) {
      TapWhenReady(unlock);
      game_.Wait(1s);
      Say(fmt::format("unlocked area {} for {:.0f}", area, price));
    }
    // ClosePanel needs the close button on the screen, so it is called only if the panel is still
    // up after the tap.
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
  // Reached once no active pad is left with a locked area, so nothing has to be held back.
  areaReserve_ = 0;
}

int PlayerBot::BuyWhileItPays(const std::function<Node*()>& findButton, int most) {
  int bought = 0;
  for (; bought < most; ++bought) {
    // A reward prompt may have come up over the panel meanwhile.
    CloseDialogs();
    // Looked up anew for each tap, since the last purchase may have changed the price or taken the
    // button away.
    Node* button = findButton();
    if (button == nullptr || !IsAvailable(*button)) break;
    const double dollars = TestGame::Dollars();
    const int diamonds = game::ArchiveSystem::DiamondAmount();
    TapWhenReady(*button);
    game_.Wait(kTapSettling);
    // A purchase shows only as a drop in dollars or diamonds; if neither fell, the tap bought
    // nothing and more taps would not help.
    if (TestGame::Dollars() >= dollars && game::ArchiveSystem::DiamondAmount() >= diamonds) break;
    Say(fmt::format("bought {} for {:.0f}", button->Path(), dollars - TestGame::Dollars()));
  }
  return bought;
}

bool PlayerBot::CanSpend(Node& button, double& wish) const {
  // With 1000 dollars and a reserve of 400, a price of 600 passes and 601 does not, which lowers
  // the wish to 601 if it was higher. An unreadable price is infinite: it never passes and leaves
  // the wish as it was.
  const double price = PriceOn(button).value_or(kNever);
  if (TestGame::Dollars() - price >= areaReserve_) return true;
  wish = std::min(wish, price);
  return false;
}

void PlayerBot::UpgradeAttributes() {
  if (!OpenPanel(TestGame::WhereItAnswers(TestGame::At("Trigger/PropertyStore")), "UpgradePanel")) return;
  const std::string panel = PanelPath("UpgradePanel");
  // Reset only once the panel is open, so a failed drive keeps the old wish.
  attributeWish_ = kNever;
  // The first tab is on foot, the second in a vehicle; the one that is shown is the one that helps now.
  for (const char* sheet : {"SheetRoot1", "SheetRoot2"}) {
    Node* rows = FindShown(panel + "/" + sheet);
    if (rows == nullptr) continue;
    // Each pass buys at most one level per row, which spreads the money over the rows, and the
    // passes end when one buys nothing.
    for (bool boughtAny = true; boughtAny;) {
      boughtAny = false;
      for (Node* row : rows->Children()) {
        if (!row->IsActive()) continue;
        const auto findButton = [this, row]() -> Node* {
          Node* button = FindShown(row->At("BtnArr/UpgradeBtn").Path());
          // Prices move while the bot is buying, so the wish is not taken here but from the final
          // prices in the loop below.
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
  const auto visit = [this](const Node& pad, std::string_view panel, const std::vector<std::string>& buttons,
                            const std::function<bool()>& isWanted) {
    if (!pad.IsActive() || !OpenPanel(TestGame::WhereItAnswers(pad), panel)) return;
    // Asked again before each pass, so a store stops being upgraded as soon as it has room.
    for (bool boughtAny = true; boughtAny && isWanted();) {
      boughtAny = false;
      for (const std::string& name : buttons) {
        Node& button = TestGame::At(PanelPath(panel) + "/" + name);
        if (!button.IsActive() || !CanSpend(button, productionWish_)) continue;
        if (BuyWhileItPays([&button] { return &button; }, 1) > 0) {
          boughtAny = true;
        } else {
          // The price was within reach but nothing was bought. It still counts as a wish, or an
          // otherwise infinite wish would keep the bot from coming back.
          productionWish_ = std::min(productionWish_, PriceOn(button).value_or(kNever));
        }
      }
    }
    ClosePanel(panel);
    StepOff();
  };
  for (int machine = 1; machine <= kMachines; ++machine) {
    const Node& site = Area().At(fmt::format("Machines/Site{}/Collider/UpgradePad", machine));
    visit(site, "MachineUpgradePanel", {"Speed/Buy", "Price/Buy"}, [] { return true; });
  }
  for (int store = 1; store <= kStores; ++store) {
    const Node* pad = Area().Find(fmt::format("Stores/Store{}/UpgradePad", store));
    if (pad == nullptr) continue;
    const auto* area = Area().At(fmt::format("Stores/Store{}", store)).Get<game::StoreAreaBase>();
    // A store only needs room once it has filled up, and then one level, until it fills up again.
    const auto isFull = [area] { return area != nullptr && area->Room() <= 0; };
    // Checked before the drive, so a store with room costs no trip.
    if (!isFull()) continue;
    visit(*pad, "StoreAreaUpgradePanel", {"Buy"}, isFull);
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
      // A reward may bring up a dialog, which has to go before the next row can be tapped.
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
  if (!OpenPanel(TestGame::WhereItAnswers(TestGame::At("Trigger/BugStore")), "ShopPanel")) return;
  // Counted in diamonds, which the dollar reserve does not touch. INT_MAX stays if no dearer
  // vehicle is met, and then the bot stops coming.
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
      // Only vehicles passed over before a purchase count. At 50, 200 and 900 with 300 diamonds in
      // hand, 900 becomes the wish, 200 is bought, and the next visit waits for 900.
      vehicleWish_ = std::min(vehicleWish_, price);
    }
  }
  if (FindShown(PanelPath("ShopPanel"))) ClosePanel("ShopPanel");
  StepOff();
}

}  // namespace playthrough
