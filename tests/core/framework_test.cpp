/*
 * Checks the event bus, the two kinds of singleton, the node pools, and the text, time and random
 * helpers. Bus calls are static, so each bus test starts a TestApp, registers handlers,
 * broadcasts, and compares what the handlers built up. The singleton and pool tests first fill the
 * app with component types, scenes or prefabs, because lookups and spawns work on what is loaded
 * there.
 */
#include <gmock/gmock.h>

#include "core/framework/custom_event_manager.h"
#include "core/framework/helper.h"
#include "core/framework/pool_manager.h"
#include "core/services/addressable_system.h"
#include "support/test_app.h"

namespace game {
namespace {

using engine::DateTime;
using engine::Node;
using test::TestApp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Bus = CustomEventManager;
using Names = CustomEventNames;

struct Hearer : engine::Object {
  void Count() { ++total; }
  void Add(int amount) { total += amount; }

  int total = 0;
};

TEST(EventBus, ServesOwnersInOrderOfFirstRegistrationAndOneShotsLast) {
  const TestApp app;
  Hearer first;
  Hearer second;
  std::string heard;
  Bus::OnListenerOnce(&first, Names::OnObtainAlbum, [&] { heard += "once "; });
  Bus::OnListener(&first, Names::GetLicense, [] {});
  Bus::OnListener(&second, Names::OnObtainAlbum, [&](std::string_view name, const std::any&) { heard += name; });
  // Added after the listener of second, but first reached the bus earlier with its other
  // registrations, so it is served earlier. Broadcast 7 gives "7", "OnObtainAlbum" and then the
  // one-shot's "once "; broadcast 8 lacks the spent one-shot; the dispatch aimed at first gives
  // "9" alone.
  Bus::OnListener(&first, Names::OnObtainAlbum, [&](int entry) { heard += std::to_string(entry); });

  Bus::DispatchEvent(Names::OnObtainAlbum, 7);
  Bus::DispatchEvent(Names::OnObtainAlbum, 8);
  Bus::DispatchEvent(&first, Names::OnObtainAlbum, 9);
  EXPECT_EQ(heard, "7OnObtainAlbumonce 8OnObtainAlbum9");
}

TEST(EventBus, RemovesOneRegistrationAtATime) {
  const TestApp app;
  Hearer hearer;
  const auto totalOfOneBroadcast = [&hearer] {
    Bus::DispatchEvent(Names::OnObtainAlbum, 10);
    return std::exchange(hearer.total, 0);
  };
  Bus::OnListener(&hearer, Names::OnObtainAlbum, &Hearer::Add);
  Bus::OnListener(&hearer, Names::OnObtainAlbum, &Hearer::Add);
  Bus::OnListener(&hearer, Names::OnObtainAlbum, &Hearer::Count);
  const auto lambda = Bus::OnListener(Names::OnObtainAlbum, [&hearer] { hearer.total += 100; });
  Bus::OnListener(Names::OnObtainAlbum, [&hearer] { hearer.total += 1000; });
  EXPECT_EQ(totalOfOneBroadcast(), 1121);

  // Add was registered twice and one call takes away one of the two, so 20 + 1 + 100 + 1000 falls
  // to 10 + 1 + 1000. OffListenerAll without an owner then clears just the ownerless lambda.
  Bus::OffListener(&hearer, Names::OnObtainAlbum, &Hearer::Add);
  Bus::OffListener(Names::OnObtainAlbum, lambda);
  EXPECT_EQ(totalOfOneBroadcast(), 1011);
  Bus::OffListenerAll();
  EXPECT_EQ(totalOfOneBroadcast(), 11);
}

TEST(EventBus, CopesWithChangesDuringABroadcast) {
  const TestApp app;
  Hearer leaving;
  Hearer late;
  auto doomed = std::make_unique<Hearer>();
  // Changes the listeners while the bus is walking through them. Removals count at once, even for
  // owners still to be served, while a new listener waits for the next broadcast. So late ends at
  // 1, although this handler registers it again during the second dispatch.
  Bus::OnListener(Names::GetLicense, [&] {
    Bus::OffListenerAll(&leaving);
    doomed.reset();
    Bus::ClearUnusedListener();
    Bus::OnListener(&late, Names::GetLicense, &Hearer::Count);
  });
  Bus::OnListener(&leaving, Names::GetLicense, &Hearer::Count);
  Bus::OnListener(doomed.get(), Names::GetLicense, [] { FAIL() << "Its owner is gone."; });

  Bus::DispatchEvent(Names::GetLicense);
  EXPECT_EQ(leaving.total + late.total, 0);
  Bus::DispatchEvent(Names::GetLicense);
  EXPECT_EQ(late.total, 1);
}

TEST(EventBus, DeliversAOneShotRegisteredAfterAnEarlierOneWasSpent) {
  const TestApp app;
  Hearer hearer;
  for (int round = 1; round <= 2; ++round) {
    Bus::OnListenerOnce(&hearer, Names::GetLicense, &Hearer::Count);
    // The purge falls between registration and dispatch, so it must not take the fresh one-shot
    // along with the spent one of the round before.
    Bus::ClearUnusedListener();
    Bus::DispatchEvent(Names::GetLicense);
    Bus::DispatchEvent(Names::GetLicense);
    EXPECT_EQ(hearer.total, round);
  }
}

TEST(EventBus, AThrowingHandlerEndsTheBroadcast) {
  const TestApp app;
  Bus::OnListener(Names::GetLicense, [] { throw std::runtime_error("broken"); });
  Bus::OnListener(Names::GetLicense, [] { FAIL(); });
  EXPECT_THROW(Bus::DispatchEvent(Names::GetLicense), std::runtime_error);
}

class Harbour : public SingletonScene<Harbour> {};
class Lighthouse : public SingletonComponent<Lighthouse> {};

/// Asks for both singletons before their own creation.
class EarlyBird : public engine::Component {
 public:
  // Bird stands first in the scene, so Instance cannot count on the OnCreate of A and B having
  // run.
  void OnCreate() override { found = Harbour::Instance().GetNode().name + Lighthouse::Instance()->GetNode().name; }

  std::string found;
};

TEST(Singletons, AreFoundBeforeTheirCreationAndOnlyALighthouseIsUnique) {
  TestApp app;
  engine::Slot<engine::ComponentTypes>().Add<Harbour, Lighthouse, EarlyBird>();
  app.LoadYaml(R"(
- {name: Bird, EarlyBird: {}}
- {name: A, Harbour: {}}
- {name: B, Lighthouse: {isDontDestroy: true}}
- {name: SecondHarbour, Harbour: {}}
- {name: SecondLighthouse, Lighthouse: {}}
)");
  EXPECT_EQ(TestApp::At("Bird").Require<EarlyBird>().found, "AB");
  app.Step();
  EXPECT_NE(engine::FindNode("SecondHarbour"), nullptr);
  EXPECT_EQ(engine::FindNode("SecondLighthouse"), nullptr);
  EXPECT_EQ(Lighthouse::Instance()->GetNode().name, "B");

  // Lighthouse then gives an empty result, whereas Harbour makes itself a node when none is left,
  // as the end of the next test shows.
  engine::DestroyNow(TestApp::At("B"));
  EXPECT_FALSE(Lighthouse::Instance());
}

TEST(Singletons, AHiddenOneCountsButAPrefabDoesNot) {
  TestApp app;
  engine::Slot<engine::ComponentTypes>().Add<Harbour, Lighthouse>();
  app.WriteAsset("Coast.prefab.yaml", "{Harbour: {}, Lighthouse: {}}");
  // Loading the prefab brings both components into memory without placing them in the scene, where
  // a careless search could return them.
  engine::Slot<engine::Assets>().Get<engine::Prefab>("Coast");
  app.LoadYaml("- {name: Hidden, active: false, Harbour: {}}");
  EXPECT_FALSE(Lighthouse::Instance());
  EXPECT_EQ(Harbour::Instance().GetNode().name, "Hidden");

  engine::DestroyNow(TestApp::At("Hidden"));
  EXPECT_EQ(Harbour::Instance().GetNode().name, "Harbour");
}

TEST(Pools, HandOutTheLongestFreeNodeAndIgnoreASecondReturn) {
  TestApp app;
  app.WriteAsset("Tree.prefab.yaml", "name: Template");
  AddressableSystem::Initialize();
  app.Await(AddressableSystem::LoadAsset<engine::Prefab>("Tree"));
  PoolManager& pools = PoolManager::Instance();
  const auto spawn = [&pools] { return &pools.Spawn(AssetPath::Tree); };
  Node* first = spawn();
  Node* lost = spawn();
  Node* second = spawn();
  EXPECT_EQ(first->name, "Tree");

  pools.Recycle(AssetPath::Seed, *first);
  EXPECT_TRUE(first->IsActive());
  // The free list becomes second, lost, first, as the repeated second is ignored. The destroyed
  // lost has to be skipped, so three spawns give second, first and a new node. Had the repeat
  // counted, the third would be second again, a node already in play.
  for (Node* node : {second, lost, first, second}) pools.Recycle(AssetPath::Tree, *node);
  EXPECT_FALSE(first->IsActive());
  engine::DestroyNow(*lost);

  EXPECT_THAT((std::array{spawn(), spawn(), spawn()}), ElementsAre(second, first, testing::Ne(second)));
  EXPECT_TRUE(first->IsActive());
  pools.Recycle(AssetPath::Tree, *first);
  EXPECT_EQ(spawn(), first);
  EXPECT_THAT([&pools] { pools.Spawn(AssetPath::Seed); }, ThrowsMessage<engine::DataError>(HasSubstr("Seed")));
}

TEST(ShortText, KeepsOneDecimalAndPicksTheUnitBeforeRounding) {
  // The unit is picked from the raw number: 999.96 lies below 1000, so it becomes "1000" and not
  // "1K". The units end before 1e42, which is written out in full; its double is not exactly that
  // power of ten, so printing the exact value would not give plain zeros.
  const std::vector<std::pair<double, std::string>> cases{
      {0, "0"},      {0.004, "0"},   {0.05, "0.1"},     {1.15, "1.2"},
      {12, "12"},    {100, "100"},   {999.94, "999.9"}, {999.96, "1000"},
      {1000, "1K"},  {1250, "1.3K"}, {999960, "1000K"}, {1.5e6, "1.5M"},
      {1e15, "1AA"}, {1e39, "1AI"},  {-1500, "-1.5K"},  {1e42, "1" + std::string(42, '0')},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(BigNumber(number).ValueString(), text);
  EXPECT_EQ(ExtensionTools::ToShortString(std::numeric_limits<int>::min()), "-2.1B");
}

TEST(Helper, FormatsCountdownsAndCountsCalendarDays) {
  EXPECT_EQ(Helper::CreateCountDownTillMinFormat(3725), "02:05");
  EXPECT_EQ(Helper::CreateCountDownTillMinFormat(-5), "00:00");
  EXPECT_EQ(Helper::CreateCountDownFormat(450'000), "125:00:00");

  const DateTime evening(2026, 3, 10, 23);
  EXPECT_EQ(Helper::GetTimerString(evening, evening + 25h + 2min + 3900ms, true), "01:02:03");
  EXPECT_EQ(Helper::GetTimerString(evening, evening + 1h + 2min + 3s, false), "02:03");
  // Dates are compared, not durations: 23:00 plus 2 h falls on the next day and counts 1, while 22
  // h back is 01:00 of the same day and counts 0.
  EXPECT_EQ(Helper::SubtractDays(evening + 2h, evening), 1);
  EXPECT_EQ(Helper::SubtractDays(evening, evening - 22h), 0);
}

TEST(Helper, DrawsEverySelectionEquallyOften) {
  const TestApp app;
  std::map<std::vector<int>, int> draws;
  // Two of four without repeats, with order counted, makes 4 x 3 = 12 outcomes, each due 1000
  // times in 12000 draws. The standard deviation is about 30, so a tolerance of 150 rarely fails
  // by chance.
  for (int i = 0; i < 12'000; ++i) ++draws[Helper::GetRandomValues<int>({1, 2, 3, 4}, 2)];
  EXPECT_EQ(draws.size(), 12);
  for (const auto& draw : draws) EXPECT_NEAR(draw.second, 1000, 150);
  EXPECT_THAT(Helper::GetRandomValues<int>({1, 2}, 3), ElementsAre(1, 2));
}

}  // namespace
}  // namespace game
