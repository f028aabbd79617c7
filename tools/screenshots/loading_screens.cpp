#include "core/flow/game.h"
#include "screenshots/screens.h"

namespace screenshots {
namespace {

void Loading(test::TestApp& app) {
  engine::LoadScene(game::kMainScene);
  // Hurries the caption, which would otherwise come when the bar is full.
  engine::Slot<engine::Clock>().timeScale = 15;
  app.Step(8);
}

}  // namespace

std::vector<Screen> LoadingScreens() { return {{"loading", Loading}}; }

}  // namespace screenshots
