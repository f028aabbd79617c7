// Writes pictures of the game's screens, of any scene, or of models and prefabs on a stage.

#include <algorithm>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "desktop/options.h"
#include "screenshots/contact_sheet.h"
#include "screenshots/screens.h"

namespace screenshots {
namespace {

// The screens are taken in this order. An area whose function is not listed here is never
// pictured, and none of its names can be given to --only.
constexpr std::array kAreas{LoadingScreens,         FieldScreens, ProductionScreens, DialogScreens,
                            ProductionPanelScreens, ShopScreens,  BonusScreens,      GalleryScreens};

// Filled by Declare and only read afterwards. The sheet's seconds also serve as the wait for plain
// scenes.
struct Options {
  std::filesystem::path folder;
  Setup setup;
  std::vector<std::string> only;
  std::vector<std::string> scenes;
  ContactSheet sheet;
};

// Binds the options by reference, so they must outlive the parsing. An option that isn't given
// leaves its member's default as it is, such as an angle of 150.
void Declare(CLI::App& line, Options& options) {
  ContactSheet& sheet = options.sheet;
  line.add_option("folder", options.folder, "Where the pictures go")->required();
  line.add_option_function<std::string>(
      "--size",
      [&options](const std::string& text) {
        // One value sets both the window and the cell: 800x600 makes each of them 800 by 600.
        // Without the option they differ, 540 by 960 for the window and 400 square for a cell.
        options.setup.size = options.sheet.cellSize = engine::Vec2(desktop::ParseWindowSize(text));
      },
      "WxH of the window, or of a cell of the sheet");
  line.add_option("--language", options.setup.language, "Such as German");
  line.add_option("--only", options.only, "The screens to take, if not all");
  line.add_option("--scene", options.scenes, "Take these scene files instead");
  line.add_option("--model", sheet.models, "Put these models on sheet.png instead");
  line.add_option("--prefab", sheet.prefabs, "Put these prefabs on sheet.png instead");
  line.add_option("--material", sheet.material, "The material of the sheet's models");
  line.add_option("--zoom", sheet.zoom, "Units across a cell of the sheet");
  line.add_option("--angle", sheet.angles, "Degrees that a subject is turned by; several give several cells");
  line.add_option("--pitch", sheet.pitch, "Degrees that the sheet's camera looks down by");
  line.add_option("--wait", sheet.seconds, "Seconds that a scene or subject runs before its picture");
}

// Relies on Run having created the folder. A picture of the same name from an earlier run makes
// way for the new one.
void Save(const Options& options, const std::string& name, const engine::Bitmap& picture) {
  const std::filesystem::path path = options.folder / (name + ".png");
  picture.SavePng(path);
  fmt::print("{}\n", path.string());
}

// Pictures follow the order of the areas, not that of --only, and a name given twice still yields
// one picture.
void TakeScreens(const Options& options) {
  std::vector<Screen> screens;
  for (const auto area : kAreas) std::ranges::move(area(), std::back_inserter(screens));
  for (const std::string& name : options.only) {
    // Checked before the first picture, so that a mistyped name ends the run at once and not after
    // minutes of work.
    if (std::ranges::count(screens, name, &Screen::name) == 0) throw std::runtime_error("There is no screen " + name);
  }
  // Each take starts a harness of its own, so no screen can inherit state from the one before it.
  for (const Screen& screen : screens) {
    if (options.only.empty() || std::ranges::count(options.only, screen.name) > 0) {
      Save(options, screen.name, screen.take(options.setup));
    }
  }
}

// The setup is applied before the scene loads, so that the scene starts in the right size and
// language.
void TakeScene(const Options& options, const std::string& name) {
  test::TestApp app;
  options.setup.ApplyTo(app);
  engine::LoadScene(name);
  app.Wait(test::Time(options.sheet.seconds));
  Save(options, name, app.Picture());
}

// A sheet and scenes can be made in one run. The game's screens are taken only if neither was
// asked for, so --only has no effect beside --scene, --model or --prefab.
void Run(const Options& options) {
  std::filesystem::create_directories(options.folder);
  const bool wantsSheet = !options.sheet.models.empty() || !options.sheet.prefabs.empty();
  if (wantsSheet) Save(options, "sheet", options.sheet.Take());
  for (const std::string& scene : options.scenes) TakeScene(options, scene);
  if (!wantsSheet && options.scenes.empty()) TakeScreens(options);
}

}  // namespace
}  // namespace screenshots

int main(int argc, char** argv) try {
  CLI::App line("Writes one PNG for each screen of the game.");
  screenshots::Options options;
  screenshots::Declare(line, options);
  // On a parsing error or a request for help, this macro prints the message and returns from main,
  // so Run is not reached.
  CLI11_PARSE(line, argc, argv);
  screenshots::Run(options);
  return 0;
} catch (const std::exception& error) {
  // Any failure stops the run here with exit code 1; the pictures saved before it remain.
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
