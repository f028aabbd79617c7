/*
 * Checks tweens by stepping the app a counted number of steps, 60 to a second, and comparing the
 * nodes with values worked out by hand. Callbacks append to the fixture's notes, so a test can
 * also tell which of them ran and in what order.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include "support/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tween::Axis;

class TweenTest : public testing::Test {
 protected:
  std::function<void()> Note(std::string what) {
    return [this, what = std::move(what)] { notes.push_back(what); };
  }
  void ExpectAt(Vec3 position) const { EXPECT_LT(glm::distance(node.Position(), position), 1e-4f); }

  test::TestApp app;
  Node& node = CreateNode("Piece");
  std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartLateEasesOutAndLeavesOtherAxesAlone) {
  node.SetActive(false);
  const Tween rise = tween::Move(node, Axis::Y, 6, 1).Delayed(0.5).Then(Note("done"));
  app.Step(20);
  node.SetPosition({0, 2, 0});
  app.Step(20);
  node.SetPosition(node.Position() + kRight);
  app.Step(20);
  // Step 60 is one second, half of it delay, so the move is half done. The height set during the
  // delay, 2, is the start, and easing out gives 2 + 4 * 0.75 = 5; the x set by hand in mid-move
  // stays.
  ExpectAt({1, 5, 0});
  app.Step(29);
  EXPECT_TRUE(rise.IsAlive());
  app.Step();
  EXPECT_EQ(node.Position(), Vec3(1, 6, 0));
  rise.Complete();
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, APathGoesEvenlyAtItsSpeedAndOnlyRealTimeIgnoresTheTimeScale) {
  Slot<Clock>().timeScale = 0;
  tween::Scale(node, 2, 1);
  const Tween walk =
      tween::MoveAlong(node, {{0, 0, 0}, {1, 0, 0}, {1, 0, 3}}, tween::Speed{2}).Eased(Ease::Linear).InRealTime();
  app.Step(60);
  walk.Pause();
  app.Step(10);
  // The path is 4 long and takes 2 seconds at speed 2; 60 steps cover 2 units, one along x and one
  // along z, and the paused steps add none.
  ExpectAt({1, 0, 1});
  walk.Resume();
  app.Step(60);
  ExpectAt({1, 0, 3});
  EXPECT_FALSE(walk.IsAlive());
  EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, AWheelKeepsTurningOneWay) {
  tween::RotateLocal(node, {0, 180, 0}, 0.5).Eased(Ease::Linear).Forever();
  // Thirty steps make one round, and each round starts from the first angle again: 15 steps into
  // the eighth it is at 90, where rounds that added up would reach 1350, which is 270.
  app.Step(30 * 7 + 15);
  EXPECT_NEAR(node.LocalEuler().y, 90, 0.01);
}

TEST_F(TweenTest, KillingCompletingAndDestroyingConcernOneNodeOnly) {
  Node& killed = CreateNode("Killed");
  Node& doomed = CreateNode("Doomed");
  tween::Scale(node, 3, 1).Then(Note("first"));
  tween::Move(node, kUp, 1).Delayed(5).Then(Note("second"));
  tween::Scale(killed, 3, 1).Then(Note("killed"));
  tween::Scale(doomed, 3, 1).Then(Note("doomed"));
  tween::Value(0.0, 1, 1, [](double) {}).OwnedBy(&doomed).Then(Note("owned"));
  Sequence().Append(tween::Scale(doomed, 1, 1)).Call(Note("sequence")).Forever();

  tween::KillAll(killed);
  DestroyNow(doomed);
  // The new node may take the memory of the destroyed one but must not inherit its tweens.
  tween::CompleteAll(CreateNode("Heir"));
  EXPECT_THAT(notes, IsEmpty());
  tween::CompleteAll(node);
  ExpectAt(kUp);
  app.Step();
  EXPECT_EQ(tween::LiveCount(), 0);
  EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(TweenTest, CallbacksMayStartKillAndThrow) {
  Tween victim;
  tween::Scale(node, 2, 0.01).Then([&] {
    victim.Kill();
    tween::Move(node, kUp, 0.01);
    throw std::runtime_error("jammed");
  });
  victim = tween::Scale(node, 9, 0.01).Then(Note("victim"));
  tween::Value(0.0f, 1, 1, [](float) { throw std::runtime_error("broken"); });
  app.App().Step();
  EXPECT_EQ(app.host.TakeLog(LogLevel::Exception).size(), 2);
  // A tween started from a callback first moves in the next step.
  ExpectAt({0, 0, 0});
  app.Step();
  ExpectAt(kUp);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInLongStepsAndRepeats) {
  Sequence()
      .Append(tween::Move(node, kRight, 1).Then(Note("out")))
      .Join(tween::Scale(node, 2, 0.5))
      .Wait(1)
      .Call(Note("turn"))
      .Append(tween::Move(node, Vec3(0), 1).Eased(Ease::Linear))
      .CallAt(0, Note("start"))
      .Repeated(2)
      .Then(Note("done"));
  app.Step(150);
  ExpectAt({0.5f, 0, 0});
  // One step now lasts ten seconds, more than the 3.5 that are left of the two three-second
  // rounds, yet no callback may be skipped or swapped.
  Slot<Clock>().timeScale = 600;
  app.Step();
  EXPECT_THAT(notes, ElementsAre("start", "out", "turn", "start", "out", "turn", "done"));
  EXPECT_EQ(tween::LiveCount(), 0);
}

Task<bool> WaitFor(Tween tween) { co_return co_await tween; }

TEST_F(TweenTest, AWaitEndsHoweverTheTweenDoes) {
  EXPECT_TRUE(app.Await(WaitFor(tween::LookAt(node, kRight, 0.1))));
  EXPECT_NEAR(node.Forward().x, 1, 1e-5);
  const Task<bool> wait = WaitFor(tween::Scale(node, 2, 1));
  Destroy(node);
  EXPECT_FALSE(app.Await(wait));
  EXPECT_TRUE(WaitFor({}).IsDone());
}

}  // namespace
}  // namespace engine
