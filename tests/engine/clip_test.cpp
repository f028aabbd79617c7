/*
 * Tests clips as played by a Timeline and by an Animator: poses, events, fades, and handlers that
 * interfere with the clip calling them. The fixture loads one machine and one walker, each with a
 * Listener that records events as letters, so order and number can be compared as a string. Time
 * moves only through Step, at 60 steps a second, which makes the poses predictable.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::TestApp;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Notes a letter for each event that it hears.
class Listener : public Component {
 public:
  static void Describe(Fields<Listener>& fields) {
    fields.Method("Push", [](Listener* self) { self->Hear('a'); });
    fields.Method("Pop", [](Listener* self) { self->Hear('b'); });
    fields.Method("Finish", [](Listener* self) { self->Hear('c'); });
  }

  void Hear(char event) {
    // The letter is noted before the handler runs, so it is kept even if the handler stops or
    // destroys the timeline.
    heard += event;
    if (react) react(event);
  }

  std::string heard;
  std::function<void(char)> react;
};

class ClipTest : public testing::Test {
 protected:
  ClipTest() {
    // The type has to be registered before the YAML below names it.
    Slot<ComponentTypes>().Add<Listener>();
    // The timeline lasts 1 s and its events are listed out of order on purpose. Listener has no
    // method called Unheard, so that event leaves no letter. The tracks add to the rest pose: the
    // ram starts at height 3 and the leg at 10 degrees.
    app.LoadYaml(R"(
- name: Machine
  Listener: {}
  children:
    - name: Model
      Timeline:
        clip:
          ease: Linear
          tracks: {Ram: {position: {0: 0, 1: [0, -2, 0]}, active: {0.5: false}}}
          events: {1: Finish, 0: [Unheard, Push], 0.5: Pop}
      children: [{name: Ram, position: [0, 3, 0]}]
- name: Walker
  Listener: {}
  Animator:
    states:
      Walk: {loop: true, length: 0.5, tracks: {Leg: {rotation: {0: [0, 40, 0]}}}, events: {0.25: Push}}
      Grow: {tracks: {.: {scale: {0: 1, 0.2: {to: 3, ease: OutBack}}}}}
  children: [{name: Leg, rotation: [0, 10, 0]}]
)");
  }

  static Timeline& Cycle() { return TestApp::At("Machine/Model").Require<Timeline>(); }
  static Listener& Machine() { return TestApp::At("Machine").Require<Listener>(); }
  static Animator& Walker() { return TestApp::At("Walker").Require<Animator>(); }
  static float LegAngle() { return TestApp::At("Walker/Leg").LocalEuler().y; }

  TestApp app;
};

TEST_F(ClipTest, ATimelinePosesSignalsAndStopsAtItsEnd) {
  const Node& ram = TestApp::At("Machine/Model/Ram");
  Cycle().Play();
  // Half of the 1 s clip has passed: the ram is at 3 - 2 * 0.5 = 2, and the event and the flag at
  // 0.5 have both taken effect.
  app.Step(30);
  EXPECT_NEAR(ram.Position().y, 2, 1e-5);
  EXPECT_FALSE(ram.IsActive());
  EXPECT_EQ(Machine().heard, "ab");
  app.Step(30);
  EXPECT_FALSE(Cycle().IsValid());
  // Neither evaluating the ended timeline nor another second may repeat an event, and the ram is
  // back at its rest pose.
  Cycle().Evaluate();
  app.Step(60);
  EXPECT_EQ(Machine().heard, "abc");
  EXPECT_EQ(ram.Position().y, 3);
  EXPECT_TRUE(ram.IsActive());
}

TEST_F(ClipTest, HandlersReplayStopAndDestroyAFastTimeline) {
  // At this speed one step covers 500 / 60, or about 8.3 s, so the 1 s clip runs from start to end
  // within a single step.
  Cycle().SetSpeed(500);
  Cycle().Play();
  Machine().react = [](char event) {
    if (event != 'c') return;
    Cycle().SetTime(0);
    Cycle().Play();
  };
  // The replay asked for in the handler waits for the next step, so two steps give two runs and
  // not an endless loop.
  app.Step(2);
  EXPECT_EQ(std::exchange(Machine().heard, ""), "abcabc");

  // The run started by the last replay is stopped at its first event, and the events due later in
  // that step must not follow.
  Machine().react = [](char) { Cycle().Stop(); };
  app.Step(2);
  EXPECT_EQ(std::exchange(Machine().heard, ""), "a");

  // The handler destroys the node whose timeline is just calling it; the step has to end without
  // touching it again.
  Machine().react = [](char) { DestroyNow(Cycle().GetNode()); };
  Cycle().Play();
  app.Step(2);
  EXPECT_EQ(Machine().heard, "a");
}

TEST_F(ClipTest, AFlagFadesALoopInAndOutAndItRestsWhileInactive) {
  app.Step();
  Walker().SetSpeed(2);
  Walker().SetFlag("Walk", true);
  app.Step(3);
  // The leg is halfway into the loop's pose: 10 + 40 * 0.5 = 30.
  EXPECT_NEAR(LegAngle(), 30, 0.1);
  Walker().GetNode().SetActive(false);
  app.Step(60);
  Walker().GetNode().SetActive(true);
  // With the 3 steps before the rest this makes 60 active steps, or 2 s of clip at double speed.
  // That is four rounds of 0.5 s with one event each, hence the four letters at the end.
  app.Step(57);
  EXPECT_NEAR(LegAngle(), 50, 0.01);
  Walker().SetFlag("Walk", false);
  app.Step(60);
  EXPECT_NEAR(LegAngle(), 10, 0.01);
  EXPECT_EQ(Walker().GetNode().Require<Listener>().heard, "aaaa");
}

TEST_F(ClipTest, TriggersCanBeResetAndDoNotRestartALoop) {
  Walker().SetTrigger("Grow");
  Walker().ResetTrigger("Grow");
  app.Step();
  EXPECT_EQ(Walker().State(), "Idle");
  for (int i = 0; i < 12; ++i) {
    Walker().SetTrigger("Walk");
    app.Step();
  }
  // Twelve steps are 0.2 s. Had each trigger restarted the loop, the time would never get past one
  // step.
  EXPECT_NEAR(Walker().Time(), 0.2, 1e-6);

  Walker().Play("Grow");
  app.Step(60);
  // The clip ends after 0.2 s, and its final scale has to stay.
  EXPECT_EQ(Walker().GetNode().LocalScale(), Vec3(3));
}

TEST_F(ClipTest, MistakesInAClipAreNamed) {
  // In turn: a loop without a length, an event at 2 in a clip of length 1, a track property that
  // does not exist, and a clip name that is not found.
  for (const auto& [clip, problem] : std::vector<std::pair<std::string, std::string>>{
           {"{loop: true}", "has to last"},
           {"{length: 1, events: {2: Pop}}", "outside the clip"},
           {"{tracks: {Leg: {turn: {0: 1}}}}", "a track has"},
           {"Moonwalk", "no Clip 'Moonwalk'"},
       }) {
    EXPECT_THAT([&] { app.LoadYaml("- Animator: {clip: " + clip + "}"); },
                ThrowsMessage<DataError>(HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace engine
