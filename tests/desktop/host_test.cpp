/*
 * Tests the desktop layer without opening a window: times, SDL events and locale names are made up
 * and passed straight in. The frame pacer turns real time into fixed steps, the pointer input
 * reduces mouse and fingers to one pointer, and the last test maps locales to language names.
 */
#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "desktop/frame_pacer.h"
#include "desktop/pointer_input.h"
#include "desktop/system_language.h"
#include "engine/base/clock.h"

namespace desktop {
namespace {

using engine::kStepSeconds;
using engine::Vec2;

TEST(FramePacer, KeepsToRealTimeWithoutStutterOnAnyDisplay) {
  // Frames a second, how long the work of a frame takes, and how many frames in a minute may take two steps.
  const std::tuple<double, double, int> displays[] = {
      {1e6, 0.005, 0}, {60, 0.005, 0}, {60, 0.014, 0}, {59.94, 0.005, 4}, {144, 0.005, 0}, {30, 0.005, 1800},
  };
  for (const auto& [rate, work, mostDoubles] : displays) {
    FramePacer pacer;
    int steps = 0;
    int doubles = 0;
    for (double now = 0; now < 60;) {
      // Wakes when the pacer says so, but up to 2 ms late, to imitate an imprecise sleep.
      now = std::max(now, pacer.Due()) + 0.001 * (steps % 3);
      const FramePacer::Frame frame = pacer.BeginFrame(now);
      steps += frame.steps;
      doubles += frame.steps > 1;
      // The frame ends at the next refresh of the display after its work, as with vertical sync.
      now = std::ceil((now + work) * rate) / rate;
    }
    EXPECT_NEAR(steps, 3600, 2) << rate;
    EXPECT_LE(doubles, mostDoubles) << rate;
  }
}

TEST(FramePacer, AStallOrAPauseIsSkippedNotReplayed) {
  FramePacer pacer;
  const FramePacer::Frame frame = pacer.BeginFrame(2.001);
  // By 2.001 s 121 steps are due, counting the one at time 0. Five are run and the other 116 are
  // reported as skipped: 2 s less 4 steps. Resume likewise holds back one step for the next frame.
  EXPECT_EQ(frame.steps, 5);
  EXPECT_NEAR(frame.skipped, 2 - 4 * kStepSeconds, 1e-9);
  EXPECT_NEAR(pacer.Resume(10), 8 - kStepSeconds, 1e-9);
  EXPECT_EQ(pacer.BeginFrame(10).steps, 1);
}

TEST(PointerInput, WhateverGoesDownFirstHasThePointerInPixelsFromTheBottom) {
  engine::Pointer pointer;
  PointerInput input(pointer);
  const auto send = [&](const SDL_Event& event) {
    // The window measures 100 x 200 units and 200 x 400 pixels. A finger at y 0.25 from the top is
    // 0.75 * 400 = 300 from the bottom; the mouse at (25, 150) becomes (50, 100).
    input.Handle(event, {100, 200}, {200, 400});
    pointer.Step();
    return pointer.IsHeld() ? pointer.Position() : Vec2(-1);
  };
  const auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
    return send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f}});
  };
  const auto button = [&](Uint32 type, Uint8 which, Uint32 device = 0) {
    return send({.button = {.type = type, .which = device, .button = which, .x = 25, .y = 150}});
  };
  const Vec2 up(-1);

  EXPECT_EQ(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), up);
  // SDL also reports touches as mouse events under this id; they are ignored so that a touch does
  // not count twice.
  EXPECT_EQ(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), up);
  EXPECT_EQ(finger(SDL_FINGERDOWN, 0, 0.5f), Vec2(100, 300));
  // A second finger neither moves the pointer nor releases it, and nor does the mouse button
  // below.
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) {
    EXPECT_EQ(finger(type, 1, 0.9f), Vec2(100, 300));
  }
  EXPECT_EQ(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), Vec2(100, 300));
  EXPECT_EQ(finger(SDL_FINGERMOTION, 0, 0.25f), Vec2(50, 300));
  EXPECT_EQ(finger(SDL_FINGERUP, 0, 0.25f), up);

  EXPECT_EQ(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), Vec2(50, 100));
  // Lets go without a button-up event; the motion event after it serves to run a step and must not
  // bring the press back.
  input.Cancel();
  EXPECT_EQ(send({.type = SDL_MOUSEMOTION}), up);
}

TEST(SystemLanguage, IsNamedFromTheLocale) {
  // Encoding and modifier are ignored, the first entry of a list wins, and for Chinese the
  // territory selects the script. kok is a language of its own and must not match Korean by its
  // first two letters.
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT.UTF-8", "German"},       {"fr:en", "French"},
      {"es_ES@euro", "Spanish"},       {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_HK", "ChineseTraditional"}, {"zh", "Chinese"},
      {"kok_IN", "Unknown"},           {"C.UTF-8", "English"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(LanguageOfLocale(locale), name) << locale;
}

}  // namespace
}  // namespace desktop
