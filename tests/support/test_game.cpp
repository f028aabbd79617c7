/*
 * Takes a test game from construction to play. Without `prepare`, the run begun by the base class
 * goes straight into the start-up. With it, that run serves only to fill the save; it is then
 * killed, and a second launch reads the values back.
 */
#include "support/test_game.h"

#include "core/economy/offline_reward_system.h"
#include "core/flow/game.h"
#include "core/flow/loading.h"
#include "core/save/archive_system.h"
#include "engine/ui/localization.h"

namespace test {

TestGame::TestGame(const std::function<void(TestGame&)>& prepare) {
  if (!prepare) {
    RunStartUp();
    return;
  }
  // A run of its own, so that the game finds the values on the disk as it would a player's.
  game::ArchiveSystem::Initialize();
  prepare(*this);
  // `Kill` does not tell the game, so the save has to be handed over before it.
  game::ArchiveSystem::SyncStorage();
  Kill();
  TestGame::Launch();
}

void TestGame::Launch() {
  TestApp::Launch();
  // Repeated before the scene loads, so that `Count` and `Record` also catch events of the
  // start-up.
  for (const auto& registration : registrations_) registration();
  RunStartUp();
}

double TestGame::Dollars() { return game::ArchiveSystem::DollarAmount().RealValue; }

bool TestGame::IsShown(std::string_view path) {
  const engine::Node* node = engine::Slot<engine::Scene>().Root().Find(path);
  return node != nullptr && node->IsActive();
}

void TestGame::DismissWelcome() {
  constexpr Time kOpening = 300ms;
  if (!game::OfflineRewardSystem::allowShow()) return;
  for (const std::string dialog : {"DialogCanvas/DialogOfflineReward", "DialogCanvas/DialogSign"}) {
    Wait(kOpening);
    if (IsShown(dialog)) Tap(dialog + "/Panel/CloseBtn");
  }
}

void TestGame::RunStartUp() {
  std::string failure;
  const engine::Object listener;
  engine::Slot<engine::Logger>().written.Connect(&listener, [&failure](engine::LogLevel, const std::string& line) {
    if (line.starts_with(game::Loading::kFailureMessage)) failure = line;
  });

  engine::LoadScene(game::kMainScene);
  const engine::Ref loading = engine::FindComponent<game::Loading>();
  WaitUntil([&] {
    // Set at each check, because the game's own choice during loading would otherwise win.
    if (!language.empty()) engine::Slot<engine::Localization>().SetLanguage(language);
    return loading->loaded || !failure.empty();
  });
  if (!failure.empty()) throw std::runtime_error(failure);
  if (dismissWelcome) DismissWelcome();
}

}  // namespace test
