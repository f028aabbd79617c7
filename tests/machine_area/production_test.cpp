/*
 * Plays the game through TestGame and compares what happens on the barge with the saved record. A
 * setup function usually fills that record with an island, its unlocked areas and some stock; the
 * test then lets time pass, drives the player or calls the manager directly. Much of the checking
 * rests on conservation: items still in production plus goods delivered must equal the stock put
 * in. The small accessors below look the record and the manager up afresh on each call, so they
 * stay usable after a restart.
 */
#include <optional>

#include <gmock/gmock.h>

#include "core/economy/currency_system.h"
#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "interface/dialogs/single_map_controller.h"
#include "interface/hud/island_progress_controller.h"
#include "machine_area/items/weed_item_pool.h"
#include "machine_area/machine_area_manager.h"
#include "machine_area/stores/store_area_base.h"
#include "support/on_screen.h"
#include "support/production_setup.h"
#include "support/test_game.h"

namespace game {
namespace {

using test::SaveAreas;
using test::SaveStock;
using test::TestGame;
using enum WeedType;

// The key in HamalWeedItemBases under which the vessel's hold is kept, in the same map as the
// porters' loads.
constexpr int kVessel = 6;

MachineAreaData& Record() { return PlayerData::MachineAreaData(); }
MachineAreaManager& Areas() { return *MachineAreaManager::Instance(); }
StoreAreaBase& Store(int id) { return Areas().GetTargetStoreArea(id); }
engine::Node& Part(const std::string& path) { return Areas().GetNode().At(path); }
int Delivered(WeedType kind) { return Record().CollectedWeedItemAmount[kind]; }
// Raw weed is left out, since it counts as held until a machine has turned it into goods.
int DeliveredGoods() { return Delivered(BagItem) + Delivered(BoxItem) + Delivered(CigarItem); }

/// The items that the record has in production.
int Held() {
  size_t count = 0;
  // The three maps share one type, which lets a braced list of their addresses be looped over.
  for (const auto* holders :
       {&Record().StoreAreaWeedItemBases, &Record().HamalWeedItemBases, &Record().ConveyorWeedItemBases}) {
    for (const auto& [id, items] : *holders) count += items.size();
  }
  // A machine holds one item or none, so has_value() adds 1 or 0.
  for (const auto& [id, item] : Record().MachineWeedItemBases) count += item.has_value();
  return static_cast<int>(count);
}

/// Raw weed in the first store, and machines of one speed level.
auto Barge(int island, int areas, int weed, int speedLevel = 1) {
  // Captures by value, because the setup runs after Barge has returned and its parameters are
  // gone.
  return [=](TestGame&) {
    for (int id = 1; id <= 5; ++id) Record().MachinesSpeedLevel[id] = speedLevel;
    Record().StoreAreasLevel[1] = 20;
    SaveAreas(island, areas);
    SaveStock(1, NormalItem, weed);
  };
}

TEST(Production, TakesTheHarvestOfTheSecondIslandToTheVessel) {
  TestGame game(Barge(2, 1, 0));
  EXPECT_FALSE(game.IsShown("Home/Scene/Other/sell/Stall"));
  game.CutPlants(70);
  const int carried = game.Carried();
  const double dollars = game.Dollars();
  game.DriveTo(Part("Stores/Store1/IntakePad").Position());
  game.WaitUntil([&] { return game.Carried() == 0; });
  const int unloaded = Held();
  // A lower bound, so that items gathered on the drive, after `carried` was read, do not fail the
  // test.
  EXPECT_GE(unloaded, carried);
  EXPECT_FALSE(Part("PierArrows").IsActive());

  game.WaitUntil(IslandProgressController::EnableNext, 120s);
  EXPECT_EQ(Delivered(BagItem), 60);
  // One piece of weed makes one bag, so the items left are exactly those not delivered: 75
  // unloaded would leave 15.
  EXPECT_EQ(Held(), unloaded - 60);
  EXPECT_GT(game.Dollars(), dollars);
  EXPECT_EQ(game.TextAt("Home/MachineArea/VesselBoard/Ribbon/Tip"), "Go To Next Level");
  EXPECT_TRUE(Part("PierArrows").IsActive());

  game.SailTo(3);
  // The surplus of the second island does not travel along.
  EXPECT_EQ(Held(), 0);
  // One area is unlocked at a time: the pad of the next one shows, that of the one after it does
  // not yet.
  EXPECT_TRUE(Part("UnlockPads/Area2").IsActive());
  EXPECT_FALSE(Part("UnlockPads/Area3").IsActive());
  EXPECT_EQ(game.TextAt("Home/MachineArea/VesselBoard/Targets/Main"), "0/240");
}

TEST(Production, MeetsTheTargetsOfEveryKindOfIsland) {
  // The last one is a replay, on which only the fifth porter takes bags to the vessel.
  for (const auto& [island, areas] : {std::pair{3, 2}, {4, 3}, {5, 5}, {2, 5}}) {
    SCOPED_TRACE(island);
    TestGame game(Barge(island, areas, 1250, 9));
    game.WaitUntil(IslandProgressController::EnableNext, 900s);
    // Holds wherever production stands when the target is met, as an item is counted either in
    // production or as delivered.
    EXPECT_EQ(Held() + DeliveredGoods(), 1250);
  }
}

TEST(Production, KeepsEveryItemThroughRestartsAndKills) {
  constexpr int kWeed = 250;
  TestGame game(Barge(8, 5, kWeed, 10));
  for (int run = 0; run < 8; ++run) {
    // The pauses grow from 2.37 s to 6.64 s, so that the interruptions catch items at different
    // points of their way.
    game.Wait(2.37s + run * 0.61s);
    // Even runs restart the game in an orderly way, odd ones kill it and launch it anew.
    if (run % 2 == 0) {
      game.Restart();
    } else {
      game.Kill();
      game.Launch();
    }
    ASSERT_EQ(Held() + DeliveredGoods(), kWeed) << run;
  }
  // What the record holds is really there: all but a last part load arrives.
  game.WaitUntil([] { return DeliveredGoods() == 240; }, 300s);
  EXPECT_EQ(Held(), kWeed - 240);
}

TEST(Production, TheHoldComesBackInOrderAndABeltCarriesOn) {
  // Two items of one kind but of different colors, so that comparing the lists also checks their
  // order.
  const std::vector<WeedItemData> goods{{BoxItem, "28a60c"}, {BoxItem, "106ebe"}};
  TestGame game([&](TestGame&) {
    // Both the hold and the first belt start with these two items.
    Record().HamalWeedItemBases[kVessel] = Record().ConveyorWeedItemBases[1] = goods;
    SaveAreas(3, 2);
  });
  EXPECT_EQ(Record().HamalWeedItemBases[kVessel], goods);
  // The hold's own two items and the two from the belt make 4, which shows that the belt went on
  // after loading.
  game.WaitUntil([] { return Record().HamalWeedItemBases[kVessel].size() == 4; }, 60s);
  EXPECT_EQ(Held(), 4);
}

TEST(Production, LeavesTheOldStockBehindFromTheMomentThatAnIslandIsChosen) {
  TestGame game(Barge(8, 5, 1000, 10));
  game.OpenMap();
  game.Wait(10s);
  SingleMapController::GoToLevel(9);
  game.Wait(1500ms);
  // Comes just 1.5 s after the choice, to catch old stock that would still be written to the
  // record in between.
  game.Restart();
  game.Wait(10s);
  EXPECT_EQ(Held() + DeliveredGoods(), 0);
}

TEST(Production, UnloadsNoMoreThanFits) {
  TestGame game(Barge(2, 1, 0));
  game.CutPlants(40);
  // Keeps the machine from taking weed out of the store, so that its room changes by unloading
  // alone.
  Part("Machines/Site1/Machine").SetActive(false);
  while (Store(1).Room() > 13) Store(1).PushItem(&WeedItemPool::Instance()->GetWeedItemBaseByData({}), true);
  game.DriveTo("Home/initPos");
  game.Wait(2s);
  // Taken away from the pad, before unloading starts, as the sum that must not change from here
  // on.
  const int total = game.Carried() + Held();
  game.DriveTo(Part("Stores/Store1/IntakePad").Position());
  // Checks after each single step, because an item that is counted twice or not at all while it
  // moves over could be missed by a look at the end. With 40 carried and room for 13, 27 would
  // stay with the player.
  for (int step = 0; step < 60; ++step, game.Step()) ASSERT_EQ(game.Carried() + Held(), total);
  EXPECT_EQ(Store(1).Room(), 0);
}

TEST(Production, UnlockingReroutesAPorterWhereverHeIs) {
  // The moments put the porter at different points of his round, with and without a load.
  for (const auto moment : {0.3s, 1.4s, 2.9s, 9.0s}) {
    TestGame game([](TestGame&) {
      SaveAreas(4, 1);
      SaveStock(2, BagItem, 200);
    });
    game.Wait(moment);
    for (const int area : {2, 3}) {
      // UnlockArea takes no argument; the area to unlock is passed through this field, which must
      // be set first.
      Areas().CurrentUnlockAreaID = area;
      Areas().UnlockArea();
    }
    // Both new stores must receive items, so bags have to leave their old route to the vessel and
    // pass through the new machines.
    game.WaitUntil([] { return Store(3).GetWeedItemCount() > 0 && Store(4).GetWeedItemCount() > 0; }, 20s);
    EXPECT_EQ(Held() + DeliveredGoods(), 200);
  }
}

TEST(Production, ThePackerFormTriplesPricesAndKeepsEveryItem) {
  TestGame game(Barge(8, 5, 300, 7));
  game.Wait(12s);
  // Waits for an item inside the first machine, so that the change of form happens while there is
  // something to lose.
  game.WaitUntil([] { return Record().GetMachineWeedItemData(1).has_value(); });
  const double price = Areas().GetCurrentLevelItemSmallestPrice(2, 0.5f);
  // Set before the upgrade below, so that the porter is upgraded with the packer already bought.
  ArchiveSystem::SetIsBoughtMachinePacker(true);
  Areas().UpgradeHamal(1);
  game.Wait(1s);
  EXPECT_DOUBLE_EQ(Areas().GetCurrentLevelItemSmallestPrice(2, 0.5f), 3 * price);
  // Exactly one player means that the new form has replaced the old one rather than been added to
  // it.
  EXPECT_EQ(Part("Machines/Site2/Machine").GetAllBelow<engine::ClipPlayer>().size(), 1);
  EXPECT_EQ(Part("Porters/Porter1").ChildCount(), 1);
  EXPECT_THAT(Part("Porters/Porter1").GetAllBelow<engine::Animator>(), testing::IsEmpty());
  // Waits for equality, so the count has to land on 240 exactly; 300 - 240 leaves the 60 checked
  // below.
  game.WaitUntil([] { return DeliveredGoods() == 240; }, 300s);
  EXPECT_EQ(Held(), 60);
}

TEST(Production, AMachinePaysWhatItsPreviewSaysAndTwiceAsOftenWhenSpedUp) {
  TestGame game([](TestGame&) {
    SaveAreas(3, 1);
    // Plenty for the three measurements: at a speed factor of 1 they use about 10 + 20 + 10 = 40
    // items.
    Record().StoreAreaWeedItemBases[1].resize(250);
    Record().Save();
  });
  const double price = Areas().GetCurrentLevelItemSmallestPrice(1, Areas().GetMachinePriceAddition(1));
  // Turns the money earned in 12 s into a number of items, by dividing it by what one item pays.
  const auto itemsPaid = [&] {
    const double before = game.Dollars();
    game.Wait(12s);
    return (game.Dollars() - before) / (price * CurrencySystem::DollarMulti());
  };
  // At a factor of 1 the machine finishes 10 items in 12 s, one every 1.2 s. Read before the
  // speed-up, so that it stays the yardstick for all three measurements.
  const double usual = 10 * Areas().GetTargetMachineCurrentSpeedFactor();
  // The window may cut off one item at its ends, hence a tolerance of one and a little for
  // rounding.
  EXPECT_NEAR(itemsPaid(), usual, 1.01);
  Areas().MenuAdSpeedUp();
  EXPECT_NEAR(itemsPaid(), 2 * usual, 1.01);
  Areas().ResetSpeedFactor();
  EXPECT_NEAR(itemsPaid(), usual, 1.01);
}

TEST(Production, ALockedMachinePromisesWhatItWillPay) {
  TestGame game([](TestGame&) { SaveAreas(3, 0); });
  const double promised = Areas().GetCurrentHandleItemPrice(1);
  SaveAreas(3, 1);
  // The changed record takes effect when the game loads it again.
  game.Restart();
  EXPECT_EQ(Areas().GetCurrentHandleItemPrice(1), promised);
}

TEST(Production, CarriersNeverOvershootAWaypoint) {
  TestGame game([](TestGame&) {
    SaveAreas(3, 1);
    SaveStock(2, BagItem, 130);
  });
  // One step now covers forty times the usual time and can be longer than the way left to a
  // waypoint. A carrier that ran past it would not arrive, and the wait below would time out.
  engine::Slot<engine::Clock>().timeScale = 40;
  // The 130 bags end as 120 delivered and 10 waiting in the hold.
  game.WaitUntil([] { return Record().HamalWeedItemBases[kVessel].size() == 10 && Delivered(BagItem) == 120; }, 10s);
}

TEST(Production, SavedLevelsBeyondTheTablesAreTheLastOnes) {
  TestGame game(Barge(2, 1, 5, 9999));
  Record().MachinesPriceLevel[1] = Record().StoreAreasLevel[1] = 9999;
  // Loads the excessive levels from the record, as a launch would.
  game.Restart();
  // Upgrading at the last level must leave it as it is.
  Areas().UpgradeMachinePrice();
  Areas().UpgradeMachineSpeed();
  Areas().UpgradeStoreAreaLevel();
  EXPECT_EQ(Areas().GetTargetMachineSpeedLevel(), MachineAreaManager::Config().MachineMaxSpeedLevel);
  EXPECT_EQ(Areas().GetTargetMachinePriceLevel(), 100);
  // -1 stands for "no further level" in these getters.
  EXPECT_EQ(Areas().GetTargetMachineNextSpeedFactor(), -1);
  EXPECT_EQ(Areas().GetTargetMachineNextPriceAddition(), -1);
  EXPECT_EQ(Areas().GetTargetStoreAreaNextStoreAmount(), -1);
}

TEST(Store, RestoresUpsideDownShowsFiveLayersAndPoolsWhatItRefuses) {
  TestGame game(Barge(8, 5, 0));
  WeedItemPool& pool = *WeedItemPool::Instance();
  Record().StoreAreaWeedItemBases[7] = {{BagItem, "28a60c"}, {BagItem, "106ebe"}};
  // The record was filled after launch, so the store has to be told to build its items from it.
  Store(7).RestoreData();
  const auto top = Store(7).PopItem();
  // The first item of the record ends on top of the pile and is popped first; the pop also takes
  // it out of the record.
  EXPECT_EQ(top->GetColorID(), "28a60c");
  pool.PushWeedItemBase(top);
  EXPECT_THAT(Record().StoreAreaWeedItemBases[7], testing::ElementsAre(WeedItemData{BagItem, "106ebe"}));

  while (!Store(7).GetIfFull()) Store(7).PushItem(&pool.GetWeedItemBaseByData({}), true);
  // Five layers of 15 items are visible, however many more the store holds.
  EXPECT_EQ(std::ranges::count_if(Part("Stores/Store7/Items").Children(), &engine::Node::IsActive), 75);
  WeedItemBase& refused = pool.GetWeedItemBaseByData({});
  Store(7).PushItem(&refused, true);
  // The full store must have handed the item back to the pool, which gives out that very object
  // again. Comparing addresses proves it.
  EXPECT_EQ(&pool.GetWeedItemBase(NormalItem, nullptr), &refused);
}

TEST(Production, TheFirstMachineIsPointedOutOnArrivalAndExplainedOnce) {
  TestGame game;
  // A reference, so that it shows the current count when it is checked further down.
  const int& offers = game.Count(CustomEventNames::OnEnterAreaUnlock);
  game.SailTo(2);
  EXPECT_TRUE(Part("FirstMachineTip").IsActive());
  EXPECT_TRUE(game.IsShown("MachineAreaGuideController/Bubble"));
  // Ends the explanation but not the hint: the bubble goes, the mark on the pad stays.
  Areas().SetUnlockClipMachineTip();
  EXPECT_TRUE(Part("FirstMachineTip").IsActive());
  EXPECT_FALSE(game.IsShown("MachineAreaGuideController/Bubble"));
  game.DriveTo("Trigger/RecycleStore");
  game.Wait(1s);
  EXPECT_EQ(offers, 1);

  // The pad is still pointed out after a restart, but the bubble is not explained again, and it goes on another island.
  game.Restart();
  EXPECT_TRUE(Part("FirstMachineTip").IsActive());
  EXPECT_FALSE(game.IsShown("MachineAreaGuideController/Bubble"));
  game.SailTo(1);
  EXPECT_FALSE(Part("FirstMachineTip").IsActive());
}

TEST(Production, TheFirstMachineBubblePointsAtItsPadWhereverThePadIsSeen) {
  TestGame game;
  game.SailTo(2);
  const std::string bubble = "MachineAreaGuideController/Bubble";
  const auto& fade = game.At(bubble).Require<engine::FadeGroup>();
  // The texts under the buttons down the left side, such as the income offer's gain, which the bubble must not hide.
  std::vector<const engine::Node*> captions;
  std::vector<const engine::Node*> left{&game.At("UICanvas/UIHome/Left")};
  // Walks the tree with a stack of its own. Inactive texts are collected too, since they may
  // appear later; whether they show is asked at each spot.
  while (!left.empty()) {
    const engine::Node* node = left.back();
    left.pop_back();
    if (node->Get<engine::Text>() != nullptr) captions.push_back(node);
    for (const engine::Node* child : node->Children()) left.push_back(child);
  }
  // Where the player lands, which puts the pad near the left side of a short window; beside the pad, across the deck
  // from it, and on the bridge.
  for (const std::optional<engine::Vec3>& spot : std::initializer_list<std::optional<engine::Vec3>>{
           std::nullopt, engine::Vec3(0, 0, -1.6f), engine::Vec3(-2.2f, 0, -1.8f), engine::Vec3(0, 0, 0.5f)}) {
    const engine::Vec3 offset = spot.value_or(engine::Vec3(0));
    // Without a spot the player stays where he landed, and the messages give the offset as 0 0.
    if (spot) game.DriveTo(game.At("Home").Position() + *spot);
    game.Wait(1s);
    ASSERT_TRUE(game.IsShown(bubble) && fade.alpha == 1) << offset.x << " " << offset.z;
    const engine::Rect tail = test::OnScreenInterface(game.At(bubble + "/Tail"));
    const engine::Vec2 pad = test::OnScreen(Part("FirstMachineTip").Position());
    // The tail may be off by its own width sideways, and its tip must lie above the pad by less
    // than a tenth of the screen's height, 96 of 960.
    EXPECT_NEAR(tail.Center().x, pad.x, tail.Size().x) << offset.x << " " << offset.z;
    EXPECT_GT(tail.min.y, pad.y) << offset.x << " " << offset.z;
    EXPECT_LT(tail.min.y, pad.y + 0.1f * game.host.screen.size.y) << offset.x << " " << offset.z;
    for (const engine::Node* caption : captions) {
      if (!caption->IsActive() || caption->Require<engine::Text>().GetText().empty()) continue;
      EXPECT_FALSE(test::Overlap(test::OnScreenInterface(game.At(bubble)), test::OnScreenInterface(*caption)))
          << caption->Path() << " at " << offset.x << " " << offset.z;
    }
  }
  // Out on the island the pad is out of sight, and so is the bubble, until the pad comes back into view.
  game.DriveTo(game.At("Home").Position() + engine::Vec3(0, 0, 3));
  game.Wait(1s);
  EXPECT_EQ(fade.alpha, 0);
  game.DriveTo(game.At("Home").Position() + engine::Vec3(0, 0, -1.6f));
  game.Wait(1s);
  EXPECT_EQ(fade.alpha, 1);
}

TEST(Production, TheVesselsBoardShowsWholeFromTheDockAndNeverUnderTheButtonsDownTheLeft) {
  for (const engine::Vec2& size : {engine::Vec2(540, 960), engine::Vec2(720, 960), engine::Vec2(540, 1170)}) {
    TestGame game([size](TestGame& fresh) {
      // Set during setup, so that the game starts with this window size.
      fresh.host.screen = {size};
      SaveAreas(2, 1);
    });
    // The offer that comes and goes is the lowest of the buttons.
    game.At("UICanvas/UIHome/Left/SpeedUp").SetActive(true);
    const engine::Node& board = Part("VesselBoard");
    ASSERT_TRUE(board.IsActive());
    // The ribbon can reach beyond the card, so the two are joined. Measured anew on each call,
    // because the camera moves with the player.
    const auto seen = [&] {
      const engine::Rect card = test::OnScreen(board);
      const engine::Rect ribbon = test::OnScreen(board.At("Ribbon"));
      return engine::Rect{glm::min(card.min, ribbon.min), glm::max(card.max, ribbon.max)};
    };
    const auto underButtons = [&] {
      bool under = false;
      for (const std::string part : {"Porters", "Porters/Caption", "SpeedUp", "SpeedUp/Tip"}) {
        under = under || test::Overlap(seen(), test::OnScreenInterface(game.At("UICanvas/UIHome/Left/" + part)));
      }
      return under;
    };
    const std::string where = fmt::format("{}x{}", size.x, size.y);

    // On the dock, and on the way to it from the bag store, the camera shows the board whole, low on the screen.
    const engine::Vec3 home = TestGame::At("Home").Position();
    for (const engine::Vec3& stand : {Part("Stores/Store2/DockBay").Position(), home + engine::Vec3(-2.6f, 0, -5.3f)}) {
      game.DriveTo(stand);
      game.Wait(1500ms);
      const engine::Rect card = seen();
      EXPECT_TRUE(card.min.x >= 0 && card.max.x <= size.x && card.min.y >= 0) << where << " at z " << stand.z;
      EXPECT_FALSE(underButtons()) << where << " at z " << stand.z;
    }
    // Along the south rail, where the camera looks lowest, and east of the dock, where the buttons come over the
    // board's part of the screen. A pad's panel would have turned the camera.
    for (int step = 0; step <= 10; ++step) {
      // Eleven places from -2.6 to 1.4, 0.4 apart.
      const float x = -2.6f + 0.4f * static_cast<float>(step);
      TestGame::Player().SetPosition(home + engine::Vec3(x, 0, -6.3f));
      // Pushes the player against the rail; the wait that follows gives the camera time to settle.
      game.Steer({0, -1}, 500ms);
      game.Wait(1500ms);
      // Under another camera the check below would say nothing about the view from home.
      ASSERT_TRUE(TestGame::At("Cameras/AtHome").IsActive()) << where << " at " << x;
      EXPECT_FALSE(underButtons()) << where << " at " << x;
    }
  }
}

}  // namespace
}  // namespace game
