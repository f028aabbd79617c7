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

}  // namespace

std::vector<Screen> GalleryScreens() { return {{"gallery", Gallery}, {"gallery_world", GalleryWorld}}; }

}  // namespace screenshots
