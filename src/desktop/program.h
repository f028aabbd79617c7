#pragma once

#include <chrono>

#include "desktop/desktop_host.h"
#include "desktop/frame_pacer.h"
#include "desktop/mixer_output.h"
#include "desktop/options.h"
#include "desktop/pointer_input.h"
#include "desktop/save_folder_lock.h"
#include "desktop/window.h"
#include "engine/app.h"
#include "engine/render/renderer.h"

namespace desktop {

/// The game in a window, from start to exit.
class Program {
 public:
  /// Throws, with a sentence for the user, if the game cannot start.
  explicit Program(const Options& options);

  /// Plays until the user quits.
  void Run();

 private:
  void OpenScene(const std::string& name);
  void HandleEvents();
  void SetBackground(bool inBackground);
  void FitScreen();
  void PlayFrame();
  /// Seconds since the start.
  double Now() const;

  // The game goes first and the lock last, so the last save is written while the folder is still ours.
  DesktopHost host_;
  SaveFolderLock lock_;
  Window window_;
  engine::Renderer renderer_;
  std::unique_ptr<MixerOutput> speaker_ = MixerOutput::Open();
  engine::App app_;
  PointerInput input_;
  FramePacer pacer_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  bool quitting_ = false;
};

/// Does what the command line asks and answers the exit status. A failure is one line on standard error.
int Main(int argc, const char* const* argv);

}  // namespace desktop
