#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/app.h"
#include "engine/assets/bitmap.h"
#include "engine/render/draw_counts.h"
#include "engine/scene/prefab.h"
#include "engine/ui/keyboard.h"
#include "support/test_host.h"

using namespace std::chrono_literals;

namespace test {

using Time = std::chrono::duration<double>;

/// A running `App` on the real assets, with an empty scene, driven by a turned clock and a scripted finger.
///
/// An exception that the game logs is a failure: the next step throws it, unless the test has taken it out of the log.
class TestApp {
 public:
  /// `prepare` may change the host before anything is loaded.
  explicit TestApp(const std::function<void(TestApp&)>& prepare = {});
  virtual ~TestApp() = default;

  engine::App& App() { return app_.value(); }

  void Step(int steps = 1);
  void Wait(Time time);
  /// Steps until `done`; throws if that takes longer than `limit`.
  void WaitUntil(const std::function<bool()>& done, Time limit = 60s);
  template <class T>
  T Await(engine::Task<T> task) {
    WaitUntil([&task] { return task.IsDone(); });
    return task.Result();
  }

  // The finger, in screen pixels. Each of these lasts one step, a tap two.
  void Press(engine::Vec2 position);
  void MoveTo(engine::Vec2 position);
  void Release();
  void Tap(engine::Vec2 position);
  /// Taps the middle of an interface node, and throws if the touch would not reach it.
  void Tap(const engine::Node& node);
  void Tap(std::string_view path) { Tap(At(path)); }
  /// Holds a key down for a time, at least for one step.
  void HoldKey(engine::Key key, Time time = 0s);
  /// The text, with its markup, of the first label on or below the node at a path.
  static std::string TextAt(std::string_view path);

  /// Draws a frame without a display and waits until it is done. Nothing is drawn unless a test asks.
  engine::DrawCounts Draw();
  /// Draws a frame and returns it.
  engine::Bitmap Picture();

  /// Adds an asset for this test, or puts one in the place of a real one. It stays through restarts.
  void WriteAsset(const std::string& fileName, const std::string& content);
  /// Loads a scene that is written out in the test.
  void LoadYaml(const std::string& scene);
  /// The node at a path from the top of the scene, active or not.
  static engine::Node& At(std::string_view path) { return engine::Slot<engine::Scene>().Root().At(path); }

  /// Ends the run as closing the window does.
  void Quit();
  /// Ends the run without telling the game.
  void Kill() { app_.reset(); }
  /// Begins a new run, after `Quit` or `Kill`, with the same save folder.
  virtual void Launch();
  /// Quits, lets `away` pass on the wall clock, and launches.
  void Restart(Time away = 0s);

  TestHost host;
  /// Called after every step with how long it took, such as by a program that measures or reports on a run.
  std::function<void(Time taken)> afterStep;

 private:
  void ThrowLoggedException();

  TempFolder extraAssets_;
  std::optional<engine::App> app_;
};

}  // namespace test
