/*
 * Loads the gallery and development scenes, or restarts the game as a debug build, for pictures
 * outside normal play. Functions that take a TestApp run a bare scene, while DebugPanel needs the
 * whole game.
 */
#include "screenshots/screens.h"

namespace screenshots {
namespace {

void Gallery(test::TestApp& app) {
  engine::LoadScene("Gallery");
  app.Wait(1s);
}

void GalleryWorld(test::TestApp& app) {
  Gallery(app);
  app.At("GalleryInterface").SetActive(false);
}

void DebugPanel(test::TestGame& game) {
  // Set before the restart, so that the game already sees a debug build while it starts.
  game.host.debugBuild = true;
  game.Restart();
  game.Wait(1s);
}

void ItemLayout(test::TestApp& app) {
  engine::LoadScene("DevItemLayout");
  app.HoldKey(engine::Key::S);
}

void BallThrow(test::TestApp& app) {
  engine::LoadScene("DevBallThrow");
  // Half a second follows each of the four key presses, so the picture shows their effects at
  // different ages.
  for (int ball = 0; ball < 4; ++ball) {
    app.HoldKey(engine::Key::LeftControl);
    app.Wait(500ms);
  }
}

}  // namespace

std::vector<Screen> GalleryScreens() {
  return {{"gallery", Gallery},
          {"gallery_world", GalleryWorld},
          {"debug_panel", DebugPanel},
          {"dev_item_layout", ItemLayout},
          {"dev_ball_throw", BallThrow}};
}

}  // namespace screenshots
