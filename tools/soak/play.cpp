#include "soak/play.h"

#include <algorithm>

#include "core/save/archive_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "interface/hud/island_progress_controller.h"

namespace soak {
namespace {

using test::TestGame;
using namespace std::chrono_literals;

/// The controls that close, go back or carry on, by the names that the dialogs give them.
const std::vector<std::string> kWayBack{"CloseBtn", "Back", "Close", "Continue", "Claim", "Next"};
constexpr int kBackTaps = 24;
constexpr test::Time kBetweenTaps = 600ms;

std::vector<engine::Button*> ActiveButtons(std::string_view within) {
  engine::Node* top = within.empty() ? &engine::Slot<engine::Scene>().Root() : engine::FindNode(within);
  if (top == nullptr) return {};
  std::vector<engine::Button*> buttons = top->GetAllBelow<engine::Button>();
  std::erase_if(buttons,
                [](engine::Button* button) { return !button->GetNode().IsActive() || !button->IsInteractable(); });
  return buttons;
}

/// Whether an error is an exception that the game logged, which ends the run, rather than a tap or drive that failed.
bool IsGameFault(const std::runtime_error& error) {
  return std::string_view(error.what()).starts_with("The game logged");
}

}  // namespace

bool Play::TapButton(const std::vector<std::string>& names, std::string_view within) {
  std::vector<engine::Button*> buttons = ActiveButtons(within);
  if (!names.empty()) {
    std::erase_if(buttons, [&names](engine::Button* button) {
      return std::ranges::find(names, button->GetNode().name) == names.end();
    });
  }
  // Dialogs lie above the heads-up display and come later in the scene, so the last ones are the nearest.
  std::ranges::reverse(buttons);
  return TapFirstReachable(buttons);
}

bool Play::TapAnyButton() {
  std::vector<engine::Button*> buttons = ActiveButtons("");
  random_.Shuffle(buttons);
  return TapFirstReachable(buttons);
}

bool Play::TapFirstReachable(const std::vector<engine::Button*>& buttons) {
  for (engine::Button* button : buttons) {
    try {
      game_.Tap(button->GetNode());
      return true;
    } catch (const std::runtime_error& error) {
      if (IsGameFault(error)) throw;
    }
  }
  return false;
}

engine::Vec2 Play::AnyPoint() {
  return {random_.Uniform(0, game_.host.screen.size.x), random_.Uniform(0, game_.host.screen.size.y)};
}

void Play::Purposeful() {
  constexpr test::Time kSelling = 3s;
  if (TestGame::IsShown("DialogCanvas/DialogMaps")) {
    if (!TapButton({"Go"}, "DialogCanvas/DialogMaps")) TapButton(kWayBack);
    game_.Wait(kBetweenTaps);
    return;
  }
  if (!TestGame::IsInPlay()) {
    if (!TapButton(kWayBack)) game_.Wait(kBetweenTaps);
    return;
  }
  // A dialog may wait while the game still steers, such as a reward to take.
  if (TapButton(kWayBack, "DialogCanvas")) {
    game_.Wait(kBetweenTaps);
    return;
  }
  try {
    if (game::IslandProgressController::EnableNext()) {
      // From the start point, so that the pier's zone is entered afresh.
      game_.DriveTo("Home/initPos");
      game_.DriveTo("Trigger/NextLevelStore");
      game_.Wait(kBetweenTaps);
      return;
    }
    game_.CutPlants(random_.Between(3, 30));
    game_.DriveTo("Trigger/RecycleStore");
    game_.Wait(kSelling);
  } catch (const std::runtime_error& error) {
    // Stuck, or nothing left to cut: the player looks round and tries again.
    if (IsGameFault(error)) throw;
    game_.Wait(kBetweenTaps);
  }
}

void Play::AnswerVideosAtRandom() {
  constexpr int kLatestSteps = 600;
  auto& video = game_.host.sdk.rewardedVideo;
  const int kind = random_.Below(10);
  video.never = kind == 0;
  video.result = kind < 3 ? random_.Between(-1, 2) : 1;
  video.delaySteps = random_.Chance(0.5f) ? random_.Below(kLatestSteps) : 0;
}

void Play::Random() {
  AnswerVideosAtRandom();
  const int kind = random_.Below(100);
  if (kind < 35) {
    if (!TapAnyButton()) game_.Tap(AnyPoint());
  } else if (kind < 55) {
    game_.Tap(AnyPoint());
  } else if (kind < 75) {
    game_.Press(AnyPoint());
    const int steps = random_.Between(2, 60);
    const engine::Vec2 from = AnyPoint();
    const engine::Vec2 to = AnyPoint();
    for (int step = 1; step <= steps; ++step) game_.MoveTo(from + (to - from) * (float(step) / float(steps)));
    game_.Release();
  } else if (kind < 90) {
    const float angle = random_.Uniform(0, 2 * engine::kPi);
    game_.Steer({std::cos(angle), std::sin(angle)}, test::Time(random_.Uniform(0.3f, 3)));
  } else {
    game_.Wait(test::Time(random_.Uniform(0.2f, 5)));
  }
}

bool Play::Steers() {
  constexpr float kMoved = 0.02f;
  for (const engine::Vec2& direction : {engine::Vec2(1, 0), engine::Vec2(-1, 0), engine::Vec2(0, 1)}) {
    const engine::Vec3 before = TestGame::Player().Position();
    game_.Steer(direction, 500ms);
    if (!TestGame::IsInPlay()) return false;  // Driven into a zone that takes over; the caller tries again.
    if (glm::distance(before, TestGame::Player().Position()) > kMoved) return true;
  }
  return false;
}

bool Play::BackToSteering() {
  game_.Release();
  for (int tap = 0; tap < kBackTaps; ++tap) {
    const bool dialogOpen = !ActiveButtons("DialogCanvas").empty();
    if (TestGame::IsInPlay() && !dialogOpen && Steers()) return true;
    if (!TapButton(kWayBack)) game_.Wait(kBetweenTaps);
    game_.Wait(kBetweenTaps);
  }
  return TestGame::IsInPlay() && Steers();
}

}  // namespace soak
