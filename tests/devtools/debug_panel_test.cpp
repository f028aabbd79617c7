/*
 * Checks that the debug panel and the frame counter exist in a debug build and are absent
 * otherwise. The second test taps the panel's buttons one after another and compares the sums in
 * the wallet, the event count and the saved items with what they were before.
 */
#include <gtest/gtest.h>

#include "core/economy/currency_system.h"
#include "core/framework/custom_event_names.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "devtools/show_fps.h"
#include "devtools/ui_test_area.h"
#include "support/test_game.h"

namespace game {
namespace {

using test::TestGame;

TEST(DebugPanel, IsAbsentFromAReleaseBuild) {
  const TestGame game;
  EXPECT_EQ(engine::FindComponent<UITestArea>(), nullptr);
  EXPECT_EQ(engine::FindComponent<show_fps>(), nullptr);
}

TEST(DebugPanel, GrantsMoneyAndItems) {
  TestGame game([](TestGame& fresh) { fresh.host.debugBuild = true; });
  EXPECT_NE(engine::FindComponent<show_fps>(), nullptr);
  const engine::Node& panel = engine::FindComponent<UITestArea>()->GetNode();
  const double dollars = game.Dollars();
  const int diamonds = ArchiveSystem::DiamondAmount();
  // Bound as a reference, so that it shows the count after the taps and not the one from before
  // them.
  const int& itemEvents = game.Count(CustomEventNames::OnGetWeedItem);

  // The buttons are not told apart, so the amounts below are totals over the whole panel.
  for (const engine::Node* button : panel.Children()) game.Tap(*button);

  EXPECT_EQ(game.Dollars() - dollars, 20000 * CurrencySystem::DollarMulti());
  EXPECT_EQ(ArchiveSystem::DiamondAmount() - diamonds, 10000);
  EXPECT_EQ(itemEvents, 8);
  EXPECT_EQ(PlayerData::MachineAreaData().CollectedWeedItemAmount.at(WeedType::CigarItem), 4000);
}

}  // namespace
}  // namespace game
