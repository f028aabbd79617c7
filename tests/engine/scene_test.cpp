/*
 * Checks how a scene brings components to life, steps them and ends them, and how nodes are
 * loaded, cloned, moved and found. Test components append lines to one trace, kept in a slot, as
 * hooks and callbacks reach them. A test builds nodes from YAML or in code, steps the app and
 * takes the trace, which empties it, so an expectation covers what happened since the last take.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/base/worker.h"
#include "support/test_app.h"

namespace engine {
namespace {

using test::TestApp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Trace {
  static std::vector<std::string> Take() { return std::exchange(Slot<Trace>().lines, {}); }
  std::vector<std::string> lines;
};

/// Notes every hook that it gets.
class Probe : public Component {
 public:
  static void Describe(Fields<Probe>& fields) {
    // These names are the keys that a file may use under Probe. Their order shows in the error for
    // an unknown key, which ABadFileIsNamedWithItsLineAndField expects to list hides before
    // throws.
    fields("hides", &Probe::hides)("throws", &Probe::throws)("friends", &Probe::friends);
    fields.Method("Ping", &Probe::Ping);
  }

  void OnCreate() override {
    if (hides) GetNode().SetActive(false);
    Note("create");
  }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override {
    if (throws) throw std::runtime_error("out of fuel");
    Note("step");
  }
  void OnDestroy() override { Note("destroy"); }
  void Ping() { ++pings; }

  // The first stretch runs within StartRoutine, and the next ones follow a second apart. The third
  // count deactivates the node before its note, so that note shows that a stretch under way is
  // finished and not cut off.
  Routine Count() {
    for (;;) {
      if (++pings == 3) GetNode().SetActive(false);
      Note("counted");
      co_await Seconds(1);
    }
  }
  Task<> PingAfter(Task<> signal) {
    co_await signal;
    Note("resumed");
  }

  bool hides = false;
  bool throws = false;
  int pings = 0;
  std::vector<Ref<Probe>> friends;

 private:
  void Note(const char* what) const { Slot<Trace>().lines.push_back(GetNode().name + " " + what); }
};

/// Has something due in each phase of its first step.
class Busy : public Component {
 public:
  static void Describe(Fields<Busy>& fields) { fields.Method("Repeat", &Busy::Repeat); }

  void OnCreate() override {
    // Asked for first, yet carried out at the end of the step, after all that is scheduled below.
    Destroy(GetNode());
    // Lasts exactly one step, so it ends within the first one.
    tween::Scale(GetNode(), 2, kStepSeconds).Then([] { Note("tween"); });
    RepeatCall("Repeat", 0, 1);
    StartRoutine(Wait());
    Load();
  }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnLateStep() override { Note("late step"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  static void Note(const char* what) { Slot<Trace>().lines.emplace_back(what); }
  void Repeat() { Note("repeated call"); }
  static Routine Wait() {
    co_await NextStep();
    Note("routine");
  }
  static Task<> Load() {
    Note(co_await Slot<Deliveries>().Add([] { return "load"; }));
  }
};

class SceneTest : public testing::Test {
 protected:
  // Files name Probe, so its type has to be registered. Busy is only added from code and needs no
  // entry.
  SceneTest() { Slot<ComponentTypes>().Add<Probe>(); }
  static Probe& ProbeAt(std::string_view path) { return TestApp::At(path).Require<Probe>(); }

  TestApp app;
};

TEST_F(SceneTest, ANodeThatHidesItselfInCreationHoldsBackItsEnableAndItsChildren) {
  app.LoadYaml("[{name: A, Probe: {hides: true}, children: [{name: Child, Probe: }]}, {name: B, Probe: }]");
  EXPECT_THAT(Trace::Take(), ElementsAre("A create", "B create", "B enable"));

  app.At("A").SetActive(true);
  EXPECT_THAT(Trace::Take(), ElementsAre("A enable", "Child create", "Child enable"));

  const Ref<Probe> child = &ProbeAt("A/Child");
  // The destruction waits for the end of the step, so both probes still start and step. B starts
  // first, as it was enabled first, and the whole branch is disabled before any of it is
  // destroyed.
  Destroy(app.At("A"));
  app.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("B start", "A start", "Child start", "B step", "A step", "Child step",
                                         "A disable", "Child disable", "A destroy", "Child destroy"));
  // A new probe may now take the place of the dead one. The old reference must stay empty instead
  // of finding the newcomer, and using it must throw.
  CreateNode("TakesTheFreedSlot").Add<Probe>();
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Ping(), std::logic_error);
}

TEST_F(SceneTest, ThePhasesOfAStepKeepTheirOrder) {
  CreateNode("A").Add<Busy>();
  app.Step();
  EXPECT_THAT(Trace::Take(),
              ElementsAre("start", "load", "step", "routine", "repeated call", "tween", "late step", "destroy"));
}

TEST_F(SceneTest, AnExceptionInOneCallbackDoesNotStopTheStep) {
  app.LoadYaml("[{name: A, Probe: {throws: true}}, {name: B, Probe: }]");
  app.Step();
  EXPECT_THAT(app.host.TakeLog(LogLevel::Exception), ElementsAre("out of fuel"));
  EXPECT_EQ(Trace::Take().back(), "B step");
}

TEST_F(SceneTest, RoutinesEndWithActivityButRepeatedCallsGoOn) {
  app.LoadYaml("[{name: A, Probe: }]");
  Probe& probe = ProbeAt("A");
  const Routine routine = probe.StartRoutine(probe.Count());
  EXPECT_EQ(probe.pings, 1);
  app.Wait(2s);
  EXPECT_EQ(Trace::Take().back(), "A counted") << "the stretch that deactivates runs to its end";
  EXPECT_FALSE(routine.IsRunning());

  probe.RepeatCall("Ping", 0, 1);
  // Calls at 0, 1 and 2 seconds on the inactive node take pings from 3 to 6; the two seconds after
  // the cancel must add none.
  app.Wait(2500ms);
  probe.CancelRepeatedCall("Ping");
  app.Wait(2s);
  EXPECT_EQ(probe.pings, 6);
}

TEST_F(SceneTest, TasksEndWithTheirOwnerAndUnawaitedFailuresAreLogged) {
  app.LoadYaml("[{name: A, Probe: }, {name: B, Probe: }]");
  const Completion<> signal;
  ProbeAt("A").PingAfter(signal.GetTask());
  ProbeAt("B").PingAfter(signal.GetTask());
  DestroyNow(app.At("A"));
  app.Step();
  Trace::Take();
  // Finishing resumes the waiting tasks within the call, so no step is needed before the trace is
  // taken.
  signal.Finish();
  EXPECT_THAT(Trace::Take(), ElementsAre("B resumed"));

  EXPECT_EQ(app.Await(RunOnWorker([] { return 42; })), 42);
  RunOnWorker([]() -> int { throw std::runtime_error("nobody waits"); });
  app.Step();
  EXPECT_THAT(app.host.TakeLog(LogLevel::Exception), ElementsAre("nobody waits"));
}

TEST_F(SceneTest, ACloneRefersToItsOwnChildrenAndToTheSameOutsiders) {
  app.WriteAsset("Pair.prefab.yaml", "{Probe: {friends: [Inner]}, children: [{name: Inner, Probe: }]}");
  app.LoadYaml(R"(
    - {name: One, prefab: Pair, override: {Inner: {Probe: {friends: [.., /Outside]}}}}
    - {name: Outside, Probe: })");
  // The copy's outer probe must point to the copy's own Inner and that one back to the copy, while
  // Outside, which is not part of what is cloned, stays the same node.
  Node& copy = Instantiate(app.At("One"));
  Probe& outer = copy.Require<Probe>();
  Probe& inner = copy.At("Inner").Require<Probe>();
  EXPECT_THAT(outer.friends, ElementsAre(&inner));
  EXPECT_THAT(inner.friends, ElementsAre(&outer, &ProbeAt("Outside")));
}

TEST_F(SceneTest, ABadFileIsNamedWithItsLineAndField) {
  const std::pair<const char*, const char*> cases[] = {
      {"- name: A\n  Probe: {hydes: true}", "Fixture.scene.yaml:2: hydes: no such field; there are hides, throws"},
      {"- name: A\n\n  Prob: {}", "Fixture.scene.yaml:3: Prob: neither"},
      {"- position: [1, 2]", ":1: position: expected 3 numbers"},
      {"- Probe: {friends: [Nowhere]}", ":1: friends: there is no Probe at 'Nowhere'"},
      {"- prefab: Missing", ":1: prefab: there is no Prefab 'Missing'"},
      {"- prefab: Loop", "Loop.prefab.yaml: needs itself"},
      {"- {name: A, name: B}", ":1: name: given twice"},
      {"- name: A\n  children: [", "Fixture.scene.yaml:"},
  };
  app.WriteAsset("Loop.prefab.yaml", "children: [{prefab: Loop}]");
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT([&] { app.LoadYaml(yaml); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }
  EXPECT_THAT(Trace::Take(), IsEmpty()) << "nothing of a bad file comes to life";
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndFindsFollowTheirRules) {
  app.LoadYaml(R"(
    - {name: Cart, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: Bed, active: false}]}
    - {name: Yard, children: [{name: Shed, children: [{name: Crate, position: [3, 0, 0]}]}]})");
  Node& crate = *FindNode("Shed/Crate");
  Node& cart = app.At("Cart");
  // The crate's world position (3, 0, 0) is 2 from the cart along x. The cart's turn of 90 degrees
  // makes that its own z, and its scale of 2 halves it, which gives (0, 0, 1).
  crate.SetParent(&cart);
  EXPECT_LT(glm::distance(crate.LocalPosition(), Vec3(0, 0, 1)), 1e-5);
  EXPECT_EQ(crate.LocalScale(), Vec3(0.5));
  EXPECT_NEAR(crate.LocalEuler().y, -90, 1e-3);
  EXPECT_EQ(crate.SiblingIndex(), 1);

  cart.SetLocalPosition({1, 5, 0});
  EXPECT_LT(glm::distance(crate.Position(), Vec3(3, 5, 0)), 1e-5);
  // A search of the whole scene passes over inactive nodes, while one from a given node finds
  // them.
  EXPECT_EQ(FindNode("Cart/Bed"), nullptr);
  EXPECT_NE(cart.Find("Bed"), nullptr);
}

TEST_F(SceneTest, ALoadWaitsForTheCatalogueAndOnlyACachedOneAnswersAtOnce) {
  app.WriteAsset("sounds/Notes.csv", "a,b");
  auto& assets = Slot<Assets>();
  const auto early = assets.Load<TextAsset>("Notes");
  app.Step(3);
  EXPECT_FALSE(early.IsDone());

  app.Await(assets.OpenCatalogue());
  // The opening itself does not finish the load, which needs further steps.
  EXPECT_FALSE(early.IsDone());
  EXPECT_EQ(app.Await(early)->text, "a,b");
  EXPECT_EQ(assets.Load<TextAsset>("Notes").Result(), early.Result());
  EXPECT_THAT(assets.Labelled<TextAsset>("Audios"), ElementsAre("Notes"));
  EXPECT_THAT([&] { app.Await(assets.Load<TextAsset>("Nope")); }, ThrowsMessage<DataError>(HasSubstr("Nope.csv")));
}

}  // namespace
}  // namespace engine
