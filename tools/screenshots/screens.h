#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/test_app.h"
#include "support/test_game.h"

namespace screenshots {

/// The window and the language that pictures are taken in.
struct Setup {
  void ApplyTo(test::TestApp& app) const;

  engine::Vec2 size{540, 960};
  std::string language = "English";
};

/// One picture of the game, taken in a run of its own.
struct Screen {
  /// `drive` brings a fresh harness to the moment of the picture.
  template <class Harness>
  Screen(std::string screenName, void (*drive)(Harness&))
      : name(std::move(screenName)), take([drive](const Setup& setup) {
          Harness app([&setup](test::TestApp& fresh) { setup.ApplyTo(fresh); });
          drive(app);
          return app.Picture();
        }) {}

  std::string name;
  std::function<engine::Bitmap(const Setup&)> take;
};

// Each area of the game has a source file with one of these, and an entry in the list in main.cpp.
std::vector<Screen> LoadingScreens();
std::vector<Screen> FieldScreens();
std::vector<Screen> ProductionScreens();
std::vector<Screen> DialogScreens();
std::vector<Screen> ShopScreens();
std::vector<Screen> ProductionPanelScreens();
std::vector<Screen> BonusScreens();
std::vector<Screen> GalleryScreens();

}  // namespace screenshots
