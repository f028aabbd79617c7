/*
 * Runs the game inside the test, one fixed step at a time, with touches, keys and a clock that the
 * test controls. Input is handed to the engine and then followed by steps in which the game can
 * respond. The host and the extra assets outlive a single launch, so `Restart` carries them over
 * to the next one.
 */
#include "support/test_app.h"

#include <cmath>
#include <fstream>

#include "core/flow/game.h"
#include "engine/ui/button.h"
#include "engine/ui/design_space.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "support/offscreen.h"

namespace test {

using engine::Slot;

// Launches first, so that `prepare` already has an app to work with.
TestApp::TestApp(const std::function<void(TestApp&)>& prepare) {
  TestApp::Launch();
  if (prepare) prepare(*this);
}

void TestApp::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    // Looks at the log before stepping, so an exception from the last step surfaces at the next
    // one or in `Quit`.
    ThrowLoggedException();
    host.utcNow = host.utcNow + engine::FromSeconds(engine::kStepSeconds);
    // Real time, for `afterStep` alone; the game's date moves by the fixed step above.
    const auto start = std::chrono::steady_clock::now();
    App().Step();
    if (afterStep) afterStep(std::chrono::steady_clock::now() - start);
  }
}

// Rounds to whole steps, so less than half a step waits for none.
void TestApp::Wait(Time time) { Step(static_cast<int>(std::lround(time.count() * engine::kStepsPerSecond))); }

void TestApp::WaitUntil(const std::function<bool()>& done, Time limit) {
  const double deadline = engine::RealTime() + limit.count();
  while (!done()) {
    if (engine::RealTime() > deadline) throw std::runtime_error(fmt::format("Waited {} s in vain.", limit.count()));
    Step();
  }
}

void TestApp::Press(engine::Vec2 position) {
  Slot<engine::Pointer>().Press(position);
  Step();
}

void TestApp::MoveTo(engine::Vec2 position) {
  Slot<engine::Pointer>().Move(position);
  Step();
}

// Lets go wherever the pointer was last, so a drag ends at its latest `MoveTo`.
void TestApp::Release() {
  auto& pointer = Slot<engine::Pointer>();
  pointer.Release(pointer.Position());
  Step();
}

void TestApp::Tap(engine::Vec2 position) {
  Press(position);
  Release();
}

engine::DrawCounts TestApp::Draw() { return Offscreen::Shared().Draw(host.screen.size); }

engine::Bitmap TestApp::Picture() {
  Draw();
  return engine::Renderer::ReadPixels();
}

// Taps the middle of the node, but only if the touch would reach it; otherwise throws with the
// reason.
void TestApp::Tap(const engine::Node& node) {
  const auto refuse = [&node](const std::string& why) {
    throw std::runtime_error(fmt::format("'{}' cannot be tapped: {}.", node.Path(), why));
  };
  const engine::Vec2 middle = engine::WorldRectOf(node).Center();
  if (!node.IsActive()) refuse("it is inactive");
  if (!engine::DesignScreen().Contains(middle)) refuse("it is off the screen");

  const engine::Vec2 position = engine::DesignToScreen(middle);
  const engine::Node* touched = Slot<engine::Interface>().NodeAt(position);
  if (touched == nullptr) refuse("the touch goes through to the world");
  const engine::Node* above = touched;
  while (above != nullptr && above != &node) above = above->Parent();
  const auto* button = node.GetAbove<engine::Button>();
  // Within a button, whatever is touched must belong to that same button, so its label or icon
  // will do. Without one, the touch must land on the node or something below it.
  const bool reaches = button != nullptr ? touched->GetAbove<engine::Button>() == button : above != nullptr;
  if (!reaches) refuse(fmt::format("'{}' gets the touch", touched->Path()));
  Tap(position);
}

std::string TestApp::TextAt(std::string_view path) {
  const std::vector<engine::Text*> texts = At(path).GetAllBelow<engine::Text>();
  if (texts.empty()) throw std::runtime_error(fmt::format("There is no text on or below '{}'.", path));
  return texts.front()->GetText();
}

void TestApp::WriteAsset(const std::string& fileName, const std::string& content) {
  const std::filesystem::path path = extraAssets_.Path() / fileName;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
  // Before a launch, writing the file is enough, since `Launch` mounts the folder.
  if (app_) Slot<engine::Assets>().Mount(extraAssets_.Path());
}

void TestApp::LoadYaml(const std::string& scene) {
  WriteAsset("Fixture.scene.yaml", scene);
  engine::LoadScene("Fixture");
}

void TestApp::Quit() {
  App().Quit();
  // The app goes before the log is checked, so it is gone even if that throws.
  Kill();
  ThrowLoggedException();
}

void TestApp::HoldKey(engine::Key key, Time time) {
  Slot<engine::Keyboard>().Press(key);
  Step();
  Wait(time);
  // No step follows, so the game can respond to the release only in the next one.
  Slot<engine::Keyboard>().Release(key);
}

void TestApp::Launch() {
  app_.emplace(host);
  Slot<engine::Assets>().Mount(extraAssets_.Path());
  game::RegisterComponents();
}

void TestApp::Restart(Time away) {
  Quit();
  // The clock moves while no app exists, so the new one starts at the later time.
  host.utcNow = host.utcNow + engine::FromSeconds(away.count());
  Launch();
}

void TestApp::ThrowLoggedException() {
  // Lines stay in the log, so one exception makes later steps throw as well.
  for (const TestHost::LogLine& line : host.log) {
    if (line.level == engine::LogLevel::Exception) throw std::runtime_error("The game logged: " + line.text);
  }
}

}  // namespace test
