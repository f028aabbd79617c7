/*
 * Checks that saved values survive restarts, failing writes, damaged copies and a slow disk. A
 * test puts values into save files of a running test app, ends or restarts the app, and then reads
 * the values or the bytes in the folder. The app's disk can be told to fail, refuse or delay, and
 * it notes its changes. Put, Get and Current reach the store through a slot, so they act on the
 * game that runs at the moment. Sync does not wait for the disk, so a test that looks at files or
 * arms a fault mostly waits for the store or ends the game first.
 */
#include <algorithm>
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "engine/storage/preferences.h"
#include "engine/storage/save_format.h"
#include "engine/storage/save_store.h"
#include "support/faulty_disk.h"
#include "support/test_app.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::FaultyDisk;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Plant {
  static void Describe(Fields<Plant>& fields) {
    fields("index", &Plant::index)("position", &Plant::position)("color", &Plant::color);
    fields("state", &Plant::state)("growsAt", &Plant::growsAt);
  }
  bool operator==(const Plant&) const = default;

  int index = 0;
  Vec3 position{1.2f, -0.02f, 3.6f};
  std::string color = "28a60c";
  int state = 0;
  int64_t growsAt = 1'800'000'000;
};

SaveStore& Store() { return Slot<SaveStore>(); }

void Put(std::string_view file, int value) {
  Store().Open(file).Save("n", value);
  Store().Open(file).Sync();
}

// 0 stands for a missing file or key, so no test saves 0.
int Get(std::string_view file) { return Store().Open(file).Load("n", 0); }

/// A run whose saves go through a disk that can fail.
struct Rig {
  Rig() { game.host.disk = &disk; }

  fs::path PathOf(const std::string& name) const { return game.host.saveFolder / name; }
  std::string Bytes(const std::string& name) { return disk.Read(PathOf(name)).value_or("missing"); }
  void Overwrite(const std::string& name, const std::string& bytes) const {
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
  }
  std::vector<std::string> Alerts() { return game.host.TakeLog(LogLevel::Alert); }

  // Declared before the game, so it is destroyed after it; the host holds a pointer to it.
  FaultyDisk disk;
  test::TestApp game;
};

class Storage : public testing::Test, public Rig {};

TEST_F(Storage, KeepsWhatWasSyncedInEitherForm) {
  const std::vector<Plant> plants{{.index = 1}, {.index = 2, .color = "\"é\n"}};
  for (const auto& [name, form] : {std::pair("Plain", Compression::None), std::pair("Packed", Compression::Gzip)}) {
    Store().SetDefaultCompression(form);
    SaveFile& file = Store().Open(name);
    EXPECT_FALSE(file.Exists());
    file.Save("plants", plants);
    file.Save("dollars", 0.1 + 1e30);
    file.Save("gone", true);
    file.DeleteKey("gone");
    file.Sync();
    // Neither a key deleted before the sync nor one saved after it may show up in the next run.
    file.Save("unsynced", 1);
  }
  game.Restart();
  EXPECT_THAT(Bytes("Plain"), HasSubstr(R"("plants":[{"index":1,)"));
  // Gzip data starts with these two bytes.
  EXPECT_THAT(Bytes("Packed"), testing::StartsWith("\x1f\x8b"));

  for (const char* name : {"Plain", "Packed"}) Put(name, 1);  // Values that nobody has read are written back too.
  game.Restart();
  for (const char* name : {"Plain", "Packed"}) {
    const SaveFile& file = Store().Open(name);
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(file.Load<std::vector<Plant>>("plants"), plants);
    EXPECT_EQ(file.Load<double>("dollars"), 0.1 + 1e30);
    EXPECT_FALSE(file.HasKey("gone") || file.HasKey("unsynced"));
  }
  EXPECT_THAT(Alerts(), IsEmpty());
}

TEST_F(Storage, AValueOfTheWrongTypeReadsAsMissingAndIsNotLost) {
  Put("A", 7);
  for (int run = 0; run < 2; ++run) {
    SaveFile& file = Store().Open("A");
    EXPECT_EQ(file.Load<std::string>("n", "none"), "none");
    EXPECT_EQ(file.Find<bool>("n"), std::nullopt);
    EXPECT_EQ(file.Find<Plant>("n"), std::nullopt);
    // A failed read must leave the stored number alone, so that this sync cannot lose it. The
    // second run repeats the check with a value that comes from the file.
    file.Sync();
    EXPECT_EQ(Get("A"), 7);
    game.Restart();
  }
}

TEST_F(Storage, RefusesWhatItCannotKeepSafe) {
  struct Field {
    static void Describe(Fields<Field>& fields) { fields("plants", &Field::plants); }
    std::map<int, std::vector<std::shared_ptr<Plant>>> plants;
  };
  EXPECT_THROW(Store().Open("A").Save("field", Field()), std::logic_error);
  EXPECT_THROW(Store().Open("../A"), std::invalid_argument);
}

TEST_F(Storage, FlushesBeforeItReliesOnAnythingAndSkipsAnUnchangedFile) {
  Put("A", 1);
  Store().Wait();
  // The new copies are flushed before COMMIT is written, so that COMMIT never stands for data that
  // is not there yet. Once it is flushed too, the renames can be done again after a crash. It goes
  // only after they are flushed, or a half-renamed pair could be left without its record.
  EXPECT_THAT(std::exchange(disk.changes, {}),
              ElementsAre("write A.next", "write A.backup.next", "flush", "write COMMIT", "flush",
                          "rename A.backup.next", "rename A.next", "flush", "remove COMMIT", "flush"));
  Put("A", 1);
  game.Restart();
  Put("A", 1);
  game.Restart();
  EXPECT_THAT(disk.changes, IsEmpty());
}

/// Changes A, makes B and deletes C in one commit that fails as told. False if it ended before the fault.
bool CommitWithFault(Rig& rig, int after, int times) {
  Put("A", 1);
  Put("C", 1);
  Store().Open("B");
  // The old state has to be on disk before the fault is armed, or the count of changes would begin
  // too early.
  Store().Wait();
  rig.disk.Fail(after, times);
  Store().Commit([] {
    Put("A", 2);
    Store().Wait();  // Gives the sync above every chance to slip out alone.
    // An inner commit joins the outer one, so B may not reach the disk before A and the deletion
    // of C.
    Store().Commit([] { Put("B", 2); });
    Store().Open("C").Delete();
  });
  Store().Wait();
  // No failure means that the commit made no more changes than the fault lets pass, which is how
  // the callers' loops end.
  return rig.disk.failures > 0;
}

using State = std::array<int, 3>;
// Values of A, B and C, where 0 means that there is none.
constexpr State kOld{1, 0, 1};
constexpr State kNew{2, 2, 0};

State Current() { return {Get("A"), Get("B"), Get("C")}; }

TEST(StorageCommit, IsAllOrNothingWhereverItIsCutShort) {
  for (const int times : {1, FaultyDisk::kForever}) {
    std::set<State> outcomes;
    // Cuts the commit short one change later each time, until the fault comes too late to hit it.
    for (int point = 0;; ++point) {
      SCOPED_TRACE(fmt::format("{} failures after {} changes", times, point));
      Rig rig;
      if (!CommitWithFault(rig, point, times)) break;
      EXPECT_THAT(rig.Alerts(), ElementsAre(HasSubstr("No space left")));

      // The recovery is cut short as well, a little later each time; every start has to agree with the first.
      rig.disk.Fail();
      rig.game.Restart();
      const State outcome = Current();
      // The last round lets so many changes pass that the recovery can finish, which the listing
      // below relies on.
      for (const int changes : {1, 2, 3, FaultyDisk::kForever}) {
        rig.disk.Fail(changes);
        rig.game.Restart();
        EXPECT_EQ(Current(), outcome);
      }
      outcomes.insert(outcome);
      EXPECT_THAT(rig.disk.List(rig.game.host.saveFolder),
                  ElementsAre("A", "A.backup", outcome == kNew ? "B" : "C", testing::EndsWith(".backup")));
    }
    // Both have to occur, which shows that the cuts fell on both sides of the point where the
    // commit takes hold.
    EXPECT_THAT(outcomes, ElementsAre(kOld, kNew));
  }
}

TEST(StorageCommit, AFailedOneIsRetriedWholeByTheNextSyncOfAnyFile) {
  for (int point = 0;; ++point) {
    Rig rig;
    if (!CommitWithFault(rig, point, FaultyDisk::kForever)) break;
    rig.disk.Heal();
    Put("A", 3);
    rig.game.Restart();
    // Only A was put again, so B at 2 and the missing C come from the commit that had failed.
    EXPECT_EQ(Current(), (State{3, 2, 0})) << point;
  }
}

TEST_F(Storage, ACommitThatThrowsWritesNothing) {
  const auto syncAndThrow = [] {
    Put("A", 1);
    throw std::runtime_error("broken");
  };
  EXPECT_THROW(Store().Commit(syncAndThrow), std::runtime_error);
  Put("B", 1);
  game.Restart();
  EXPECT_EQ(Current(), (State{0, 1, 0}));
}

TEST_F(Storage, AFailureIsReportedWhileTheGameRunsOn) {
  disk.Fail();
  Put("A", 1);
  game.WaitUntil([this] { return !Alerts().empty(); }, 100h);
  EXPECT_EQ(Get("A"), 1);
}

TEST(SaveFormat, NoTruncationOrFlippedBitChangesAValueUnnoticed) {
  const StoredValues values{{"dollars", StoredValue::Of(1234)}, {"plant", StoredValue::Of(Plant())}};
  // Compares by encoding again without compression. Damage that leads to a DataError counts as
  // noticed, and damage that leaves the values as they were does no harm.
  const auto readsWrong = [sound = EncodeSave(values, Compression::None)](const std::string& bytes) {
    try {
      return EncodeSave(DecodeSave(bytes), Compression::None) != sound;
    } catch (const DataError&) {
      return false;
    }
  };
  for (const Compression form : {Compression::None, Compression::Gzip}) {
    const std::string bytes = EncodeSave(values, form);
    for (size_t at = 0; at < bytes.size(); ++at) {
      EXPECT_FALSE(readsWrong(bytes.substr(0, at))) << at;
      for (int bit = 0; bit < 8; ++bit) {
        std::string flipped = bytes;
        flipped[at] ^= static_cast<char>(1 << bit);
        EXPECT_FALSE(readsWrong(flipped)) << at << ':' << bit;
      }
    }
  }
}

TEST_F(Storage, ADamagedFileIsSetAsideAndNothingIsLost) {
  Put("A", 1);
  Store().Wait();
  Put("A", 77);
  game.Quit();
  const std::string sound = Bytes("A");
  // Cut short, empty, one digit changed in a file that is otherwise well formed, and JSON of
  // another shape. The round after the last of them removes the file instead.
  const std::vector<std::string> damages{sound.substr(0, 30), "", ReplaceAll(sound, ":77", ":76"), "[1]"};
  for (size_t i = 0; i <= damages.size(); ++i) {
    i < damages.size() ? Overwrite("A", damages[i]) : disk.Remove(PathOf("A"));
    game.Launch();
    EXPECT_EQ(Get("A"), 77);
    EXPECT_THAT(Alerts(), Contains(HasSubstr("backup is used")));
    // No value has changed, yet this sync has to write the lost copy anew.
    Store().Open("A").Sync();
    game.Quit();
    EXPECT_EQ(Bytes("A"), sound);
  }
  for (size_t i = 0; i < damages.size(); ++i) EXPECT_EQ(Bytes(fmt::format("A.damaged-{}", i + 1)), damages[i]);
}

// Whichever copy cannot be used is kept aside, with a line that says why; the other copy then serves.
TEST_F(Storage, EachCopyThatCannotBeUsedIsSetAsideWithItsCause) {
  Put("A", 77);
  game.Quit();
  const std::string sound = Bytes("A");
  // A few kilobytes that would unpack to more than the reader allows.
  const std::string bomb = EncodeSave({{"n", StoredValue::Of(std::string(size_t{65} << 20, '0'))}}, Compression::Gzip);
  const struct {
    const char* copy;
    std::optional<std::string> bytes;  // None for a file that may not be read.
    const char* says;
  } cases[] = {
      {"A", bomb, "A cannot be used (it is larger than 64 MiB when unpacked)"},
      {"A", std::nullopt, "A cannot be read (Permission denied)"},
      {"A.backup", sound.substr(0, 30), "A.backup cannot be used ("},
      {"A.backup", "", "A.backup cannot be used ("},
      {"A.backup", std::nullopt, "A.backup cannot be read (Permission denied)"},
  };
  for (const auto& [copy, bytes, says] : cases) {
    // A case without bytes leaves the file whole and just makes it unreadable, which is why sound
    // copies turn up among the ones set aside below.
    bytes ? Overwrite(copy, *bytes) : void(disk.unreadable = {copy});
    game.Launch();
    EXPECT_EQ(Get("A"), 77) << says;
    disk.unreadable.clear();
    EXPECT_THAT(Alerts(), Contains(HasSubstr(says)));
    Store().Open("A").Sync();
    game.Quit();
    EXPECT_EQ(Bytes("A") + Bytes("A.backup"), sound + sound) << says;
  }
  EXPECT_EQ(Bytes("A.damaged-1").size(), bomb.size());
  EXPECT_EQ(Bytes("A.damaged-2"), sound);
  EXPECT_EQ(Bytes("A.backup.damaged-1") + Bytes("A.backup.damaged-2"), sound.substr(0, 30));
  EXPECT_EQ(Bytes("A.backup.damaged-3"), sound);
}

TEST_F(Storage, DamagedFilesAreNotOverwrittenEvenIfTheyCannotBeMovedAtFirst) {
  Overwrite("A", "one");
  Overwrite("A.backup", "two");
  // The first attempt to move a file aside fails. The value put next must still not replace the
  // damaged copies.
  disk.Fail(0, 1);
  EXPECT_FALSE(Store().Open("A").Exists());
  Put("A", 5);
  game.Restart();
  EXPECT_EQ(Get("A"), 5);
  EXPECT_EQ(Bytes("A.damaged-1") + Bytes("A.backup.damaged-1"), "onetwo");
}

TEST_F(Storage, AFileEditedByHandIsTakenAndALostBackupIsMadeAgain) {
  Overwrite("A", R"({ "values": { "n": 5 } })");
  Put("B", 6);
  game.Restart();
  disk.Remove(PathOf("B.backup"));
  EXPECT_EQ(Get("A"), 5);
  // The value is unchanged, but the missing backup alone is reason enough to write.
  Put("B", 6);
  Store().Wait();
  EXPECT_EQ(Bytes("B.backup"), Bytes("B"));
}

TEST(StorageLeftovers, AnythingButAFileUnderTheCommitsNamesIsSetAsideAtStartOrInPlay) {
  for (const bool atStart : {true, false}) {
    for (const std::string name : {"COMMIT", "A.next", "A.backup.next", "B.drop", "C", "C.backup"}) {
      SCOPED_TRACE(fmt::format("{} {}", name, atStart ? "at the start" : "in play"));
      Rig rig;
      Put("A", 1);
      Put("B", 1);
      const auto leave = [&] {
        // A folder with something in it can be neither replaced by a renamed file nor removed like
        // an empty one.
        fs::create_directory(rig.PathOf(name));
        std::ofstream(rig.PathOf(name + "/something")) << "x";
      };
      if (atStart) {
        rig.game.Quit();
        leave();
        rig.game.Launch();
      } else {
        Store().Wait();
        leave();
      }
      Store().Commit([] {
        Put("A", 2);
        Put("C", 2);
      });
      rig.game.Restart();
      EXPECT_EQ(Current(), (State{2, 1, 2}));
      EXPECT_THAT(rig.Alerts(), Contains(HasSubstr("set aside")));
      EXPECT_EQ(rig.Bytes(name + ".damaged-1/something"), "x");
    }
  }
}

TEST_F(Storage, AFileThatCannotBeReplacedIsReportedOnceAndAgainAtTheQuit) {
  Put("A", 1);
  Store().Wait();
  disk.stuck = {"A"};
  const auto saveBoth = [](int value) {
    Store().Commit([value] {
      Put("A", value);
      Put("B", value);
    });
    Store().Wait();
  };
  // Three commits fail for the same cause, and only the first raises an alert.
  for (int value = 2; value <= 4; ++value) saveBoth(value);
  EXPECT_THAT(Alerts(), ElementsAre(HasSubstr("A: Operation not permitted")));
  game.Wait(3s);
  EXPECT_NEAR(Store().FailingFor(), 3, 0.1);

  // Mended while the game runs: the next commit writes all that is owed.
  disk.stuck.clear();
  saveBoth(5);
  EXPECT_THAT(Alerts(), ElementsAre("The game is saved again."));
  EXPECT_EQ(Store().FailingFor(), 0);

  // Now the commit fails already at the new copy, before anything takes hold, so B must stay at 5
  // along with A.
  disk.stuck = {"A.next"};
  saveBoth(6);
  game.Quit();
  const std::vector<std::string> alerts = Alerts();
  ASSERT_THAT(alerts, testing::SizeIs(2));
  EXPECT_THAT(alerts[1], HasSubstr("could not be saved as it closed"));
  EXPECT_THAT(alerts[1], HasSubstr(game.host.saveFolder.string()));
  disk.stuck.clear();
  game.Launch();
  EXPECT_EQ(Current(), (State{5, 5, 0}));
}

struct SavesWhenTold : Component {
  void OnBackground(bool) override { Put("A", 1); }
  void OnQuit() override { Put("A", 2); }
};

TEST_F(Storage, TheBackgroundAndQuittingWaitForWhatTheGameSavesThen) {
  // Slow flushes make it show if either call returned before the save was on disk.
  disk.flushTime = 5ms;
  Slot<Scene>().Root().Add<SavesWhenTold>();
  game.App().SetBackground(true);
  EXPECT_THAT(Bytes("A"), HasSubstr(R"("n":1)"));
  game.App().Quit();
  EXPECT_THAT(Bytes("A"), HasSubstr(R"("n":2)"));
}

TEST_F(Storage, TheLastOfManySavesToASlowDiskIsTheOneThatStays) {
  constexpr int kSaves = 9;
  disk.flushTime = 50ms;
  Store().SetDefaultCompression(Compression::Gzip);
  SaveFile& file = Store().Open("Field");
  std::vector<Plant> plants(15'000);

  // The saves can pile up behind the slow flushes. The last plant's index tells them apart, and
  // the one with 9 has to win.
  for (int i = 1; i <= kSaves; ++i) {
    plants.back().index = i;
    file.Save("plants", plants);
    file.Sync();
  }

  game.Restart();
  EXPECT_TRUE(Store().Open("Field").Load<std::vector<Plant>>("plants") == plants);
}

TEST_F(Storage, PreferencesNeedNoSync) {
  // The restart follows with no sync or wait, and both the value and the deletion must hold.
  Preferences::Set("Coins", 3);
  Preferences::Set<std::string>("Device", "abc");
  Preferences::Delete("Device");
  game.Restart();
  EXPECT_EQ(Preferences::Get("Coins", 0), 3);
  EXPECT_FALSE(Preferences::Has("Device"));
}

}  // namespace
}  // namespace engine
