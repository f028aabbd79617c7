/*
 * Sets up the window, sound, save folder and first scene, then runs the main loop. Each turn waits
 * until a frame is due, handles the events, and plays the steps the pacer asks for before drawing
 * once. In the background no frames are played, and the time spent there is skipped on the game's
 * clock rather than caught up on. Main turns exceptions into an exit status.
 */
#include "desktop/program.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "desktop/key_input.h"
#include "engine/assets/sprite.h"
#include "engine/base/clock.h"
#include "engine/scene/prefab.h"

namespace desktop {
namespace {

using engine::Slot;
using Seconds = std::chrono::duration<double>;

/// A signal does not always end the wait for an event, so it is looked for this often in the background.
constexpr int kBackgroundWaitMilliseconds = 250;

}  // namespace

Program::Program(const Options& options)
    : host_(options.saveFolder),
      lock_(options.saveFolder),
      window_(options.windowSize),
      app_(host_),
      input_(Slot<engine::Pointer>()) {
  // Null if there is no sound device. The speaker is declared before the app, so it is destroyed
  // after it.
  host_.audio = speaker_.get();
  FitScreen();
  window_.SetIcon(Slot<engine::Assets>().Get<engine::Sprite>("AppIcon")->Rasterize(1));
  OpenScene(options.scene);
  window_.Show();
}

void Program::Run() {
  // The pacer starts out due at 0, so without this the loading time would count as lateness and be
  // made up in extra steps.
  pacer_.Resume(Now());
  try {
    while (!quitting_) {
      if (app_.IsInBackground()) {
        // With a null event SDL only waits and leaves what came in the queue for HandleEvents.
        SDL_WaitEventTimeout(nullptr, kBackgroundWaitMilliseconds);
      } else {
        // A frame that is already late gives a negative time, which does not sleep at all.
        std::this_thread::sleep_for(Seconds(pacer_.Due() - Now()));
      }
      HandleEvents();
      // Asked again because the events just handled may have ended the game or hidden the window.
      if (!quitting_ && !app_.IsInBackground()) PlayFrame();
    }
  } catch (...) {
    app_.Quit();  // Whatever went wrong need not cost the player's progress too.
    throw;
  }
  app_.Quit();
}

void Program::OpenScene(const std::string& name) {
  auto& assets = Slot<engine::Assets>();
  if (!assets.Exists<engine::SceneFile>(name)) {
    throw std::runtime_error(fmt::format("There is no scene '{}'. Choose one with --scene: {}.", name,
                                         fmt::join(assets.InFolder<engine::SceneFile>(), ", ")));
  }
  assets.ParseAhead(game::kStartUpFolders);
  game::RegisterComponents();
  engine::LoadScene(name);
}

void Program::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) quitting_ = true;
    input_.Handle(event, window_.Points(), window_.Pixels());
    HandleKey(event, Slot<engine::Keyboard>());
  }
  SetBackground(!window_.IsVisible());
}

void Program::SetBackground(bool inBackground) {
  if (inBackground == app_.IsInBackground()) return;
  if (inBackground) {
    // The button or finger may be lifted while the window is hidden, so the press is ended now.
    input_.Cancel();
  } else {
    // Resume also makes the next frame due now, so the pause is not made up in steps.
    Slot<engine::Clock>().SkipRealTime(pacer_.Resume(Now()));
  }
  app_.SetBackground(inBackground);
}

void Program::FitScreen() { host_.screen = {.size = window_.Pixels()}; }

void Program::PlayFrame() {
  FitScreen();
  const FramePacer::Frame frame = pacer_.BeginFrame(Now());
  // A frame 8.2 steps late owes nine: five are run here, and the time of the other four is skipped
  // below.
  for (int i = 0; i < frame.steps; ++i) app_.Step();
  Slot<engine::Clock>().SkipRealTime(frame.skipped);
  renderer_.Draw();
  window_.Present();
}

double Program::Now() const { return Seconds(std::chrono::steady_clock::now() - start_).count(); }

int Main(int argc, const char* const* argv) {
  std::signal(SIGPIPE, SIG_IGN);  // A closed pipe or socket must not end the game unsaved.
  engine::KeepFreedMemory();
  try {
    // The program is a temporary, so the game, window and lock are gone before the status is
    // returned. Without options there is nothing to run, which counts as success.
    if (const std::optional<Options> options = Options::Parse(argc, argv)) Program(*options).Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::string line = error.what();
    std::ranges::replace(line, '\n', ' ');
    std::cerr << "leafharrow: " << line << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace desktop
