/*
 * Checks when timers call back, by noting the number of the step in which each call happens and
 * comparing the list. Game time advances 60 steps a second, so a call after 13 s is noted as 13 *
 * 60. The fixture's app moves the timers forward, and they run only while a test waits or steps.
 */
#include "core/framework/timer.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Timers : public testing::Test {
 protected:
  /// Notes the steps in which it is called.
  Timer::Action Note() {
    return [this] { steps.push_back(engine::FrameCount()); };
  }

  test::TestApp app;
  std::vector<int64_t> steps;
};

TEST_F(Timers, NothingToWaitForRunsAtOnceAndMakesNoTimer) {
  std::string calls;
  const TimerOptions options{.onUpdate = [&](float) { calls += "update "; }, .onFinished = [&] { calls += "end"; }};
  // A delay of zero or less runs its callbacks on the spot in the order update, complete, end. The
  // loop of zero turns and the delay without an action add nothing to the text, not even an end.
  EXPECT_EQ(Timer::DelayAction({}, -1, [&] { calls += "complete "; }, options), nullptr);
  EXPECT_EQ(Timer::LoopAction({}, 1, 0, Note(), options), nullptr);
  EXPECT_EQ(Timer::DelayAction({}, 1, {}), nullptr);
  EXPECT_EQ(calls, "update complete end");
}

TEST_F(Timers, APauseDoesNotCountAndADoneTimerCanStartAgain) {
  Timer::DelayFrameAction({}, 1, Note());
  const auto timer = Timer::DelayAction({}, 10, Note());
  app.Wait(4s);
  // Four seconds are used up and six remain, so after the pause the timer ends at 4 + 3 + 6 = 13
  // s. The restart at 14 s with a new length of 0.5 s ends 30 steps later.
  timer->Pause();
  app.Wait(3s);
  EXPECT_NEAR(timer->GetTimeRemaining(), 6, 1e-6);
  timer->Resume();
  app.Wait(7s);
  timer->Restart(0.5);
  app.Wait(2s);
  EXPECT_THAT(steps, ElementsAre(1, 13 * 60, 14 * 60 + 30));
}

TEST_F(Timers, ALoopMakesUpForLostTimeOneTurnAStep) {
  Timer::LoopAction({}, 10, Note(), {.useRealTime = true});
  Timer::DelayAction({}, 10, [] { FAIL() << "No game time was skipped."; });
  // Two turns are due at once after 25 s, and they come in steps 1 and 2. The third is due at 30 s
  // of real time, thus after 5 s of play.
  engine::Slot<engine::Clock>().SkipRealTime(25);
  app.Wait(6s);
  EXPECT_THAT(steps, ElementsAre(1, 2, 5 * 60));
}

TEST_F(Timers, ACountedLoopCountsTheTurnAtItsStart) {
  // The turn at step 0 is one of the three, so the loop ends at 120, not 180, and onFinished
  // follows the last turn.
  Timer::LoopAction({}, 1, 3, Note(), {.onFinished = [this] { steps.push_back(-1); }, .executeOnStart = true});
  app.Wait(5s);
  EXPECT_THAT(steps, ElementsAre(0, 60, 120, -1));
}

TEST_F(Timers, EndWithTheirOwnerForGood) {
  engine::Node& owner = engine::CreateNode("Owner");
  const auto timer = Timer::DelayAction(&owner, 2, Note());
  app.Wait(1s);
  engine::DestroyNow(owner);
  app.Step();
  // Restart must not revive a timer whose owner is gone; its elapsed time stays at about 1 s.
  timer->Restart();
  app.Wait(3s);
  EXPECT_THAT(steps, IsEmpty());
  EXPECT_NEAR(timer->GetTimeElapsed(), 1, 0.02);
}

TEST_F(Timers, ACallbackMayThrowOrCancelAllWithoutHarmToPersistentOnes) {
  // All four are due in the same step and run in the order they were made. The exception is logged
  // without stopping the others, and the cancellation still catches the third, but not the
  // persistent one.
  Timer::DelayFrameAction({}, 1, [] { throw std::runtime_error("broken"); });
  Timer::DelayFrameAction({}, 1, Timer::CancelAllRegisteredTimers);
  Timer::DelayFrameAction({}, 1, [] { FAIL() << "It was cancelled."; });
  Timer::PersistenceDelayFrameAction({}, 1, Note());
  app.Step();
  EXPECT_THAT(steps, ElementsAre(1));
  EXPECT_THAT(app.host.TakeLog(engine::LogLevel::Exception), ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace game
