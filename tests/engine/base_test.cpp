/*
 * Tests the engine's foundations: records to and from JSON, text and dates, rotations, and the
 * pointer's queue of events. Manifest is a sample record whose Describe names its fields, and the
 * two Fields tests send it through ToJson and FromJson. The other tests compare results with
 * values known beforehand.
 */
#include <gmock/gmock.h>

#include "engine/base/digest.h"
#include "engine/ui/pointer.h"
#include "support/test_app.h"

namespace engine {
namespace {

// The gap before Logs makes the value differ from the position, so mixing the two up would show.
// In JSON the keys are the names.
enum class Cargo { Hay, Logs = 106 };

struct Manifest {
  static void Describe(Fields<Manifest>& fields) {
    fields("counts", &Manifest::counts)("flags", &Manifest::flags)("note", &Manifest::note);
    fields("place", &Manifest::place)("sailed", &Manifest::sailed)("toll", &Manifest::toll);
  }
  bool operator==(const Manifest&) const = default;

  std::map<Cargo, int64_t> counts;
  std::vector<bool> flags;
  std::string note;
  Vec3 place;
  DateTime sailed;
  std::optional<double> toll;
};

TEST(Fields, ARecordComesBackFromJsonUnchanged) {
  // The values are picked to be hard to carry: INT64_MAX does not fit a double exactly, the note
  // needs escapes, and the time has a part below one second.
  const Manifest full{{{Cargo::Logs, INT64_MAX}},
                      {true, false},
                      "\"草\"\\\n\t",
                      {0.1f, -2, 1e-9f},
                      DateTime(2026, 2, 28, 23, 59, 59) + Duration(7),
                      1e300};
  EXPECT_EQ(FromJson<Manifest>(ToJson(full)), full);
  EXPECT_EQ(FromJson<Manifest>(ToJson(full, {.indented = true})), full);
  // The empty toll is left out because of skipNulls, while empty lists and texts are still
  // written.
  EXPECT_EQ(ToJson(Manifest{}, {.skipNulls = true, .dateFormat = "yyyy-MM-dd HH:mm:ss"}),
            R"({"counts":{},"flags":[],"note":"","place":[0,0,0],"sailed":"0001-01-01 00:00:00"})");
}

TEST(Fields, JsonOfTheWrongShapeIsRefused) {
  // Among these are an unknown enum name, a fraction for a whole number, the 30th of February and
  // a list cut short. The 100,000 open brackets would exhaust the stack of a reader that recursed
  // without a limit.
  for (const std::string& json : std::initializer_list<std::string>{
           R"({"toll": "3"})", R"({"note": 3})", R"({"flags": [1]})", R"({"counts": {"Gold": 1}})",
           R"({"counts": {"Hay": 1.5}})", R"({"sailed": "2026-02-30 00:00:00"})", R"({"place": [1,)", "",
           std::string(100000, '[')}) {
    EXPECT_THROW(FromJson<Manifest>(json), DataError) << json.substr(0, 40);
  }
  // An unknown field is skipped, not refused, and the known ones beside it are still read.
  EXPECT_EQ(FromJson<Manifest>(R"({"fromANewerVersion": 1, "note": "hi"})").note, "hi");
}

TEST(Text, NumbersDatesAndDigestsReadAsPromised) {
  // As a float, 0.3f * 100 is slightly more than 30 but must print as 30. Placeholder {7} has no
  // argument and stays as it is.
  EXPECT_EQ(Fill("{1}% {0} {2} {7}", true, 0.3f * 100, "x"), "30% True x {7}");
  EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).UnixSeconds(), 1'000'000'000);
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Math, RotationsAreLeftHandedAndTakeTheShortArc) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-6);
  // Turning about x first takes up to forward, and y then takes forward to right. In the other
  // order y would leave up unchanged and the result would be forward.
  EXPECT_LT(glm::distance(FromEuler({90, 90, 0}) * kUp, kRight), 1e-6) << "x is applied before y";
  // At 90 and -90 degrees about x, several sets of angles describe the same rotation; the one
  // given here must come back.
  for (const Vec3& angles : {Vec3(10, -120, 35), Vec3(90, 40, 0), Vec3(-90, 0, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01);
  }
  // From 350 to 30 the short way is 40 degrees through zero, so halfway is 10. Averaging the
  // numbers would give 190.
  EXPECT_NEAR(ToEuler(Lerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f)).y, 10, 1e-3);
  EXPECT_NEAR(ToEuler(LookRotation({-1, 0, 0})).y, -90, 1e-3);
  EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
}

// A quick tap must not vanish between two steps. The first step shows the press at its own place,
// the second the release, and the third nothing more.
TEST(Pointer, APressAndReleaseWithinOneStepArriveOnTwo) {
  Pointer pointer;
  pointer.Press({1, 1});
  pointer.Move({2, 2});
  pointer.Release({3, 3});
  pointer.Step();
  EXPECT_TRUE(pointer.WasPressed() && pointer.IsHeld());
  EXPECT_EQ(pointer.Position(), Vec2(1, 1));
  pointer.Step();
  EXPECT_TRUE(pointer.WasReleased() && !pointer.IsHeld());
  pointer.Step();
  EXPECT_FALSE(pointer.WasReleased());
}

}  // namespace
}  // namespace engine
