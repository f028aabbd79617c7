#include "screenshots/screens.h"

namespace screenshots {
namespace {

void Gallery(test::TestApp& app) {
  engine::LoadScene("Gallery");
  app.Wait(1s);
}

}  // namespace

std::vector<Screen> GalleryScreens() { return {{"gallery", Gallery}}; }

}  // namespace screenshots
