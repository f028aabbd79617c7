/*
 * Stores texts in the protected store, then damages its files, its key or their permissions and
 * checks what can still be read. Restarting or relaunching the app between steps makes the store
 * work from what is on disk. The entries are altered through the ordinary save store, which opens
 * the same save file.
 */
#include "engine/storage/protected_store.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/storage/save_store.h"
#include "support/test_app.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Sealed = std::map<std::string, std::vector<int>>;

TEST(ProtectedStore, ATextThatWasAlteredOrMovedReadsAsNone) {
  test::TestApp app;
  ProtectedStore::Set("login", "secret");
  app.Restart();
  EXPECT_EQ(ProtectedStore::Get("login"), "secret");

  SaveFile& file = Slot<SaveStore>().Open(ProtectedStore::kSaveFile);
  const auto whole = file.Load<Sealed>("login");
  // Each part on its own, once with a single bit changed and once empty, must make the text read
  // as none.
  for (const char* part : {"nonce", "bytes", "tag"}) {
    Sealed flipped = whole;
    flipped.at(part).back() ^= 1;
    Sealed emptied = whole;
    emptied.at(part).clear();
    for (const Sealed& altered : {flipped, emptied}) {
      file.Save("login", altered);
      EXPECT_EQ(ProtectedStore::Get("login"), "") << part;
    }
  }
  // An unaltered entry under another name: it must only open under the name it was stored with.
  file.Save("other", whole);
  EXPECT_EQ(ProtectedStore::Get("other"), "");
  // Putting the entry back makes it readable again, so the failed reads have spoilt nothing else.
  file.Save("login", whole);
  EXPECT_EQ(ProtectedStore::Get("login"), "secret");
  ProtectedStore::Set("login", "secret");
  // Storing the same text a second time must give different bytes.
  EXPECT_NE(file.Load<Sealed>("login").at("bytes"), whole.at("bytes"));
}

TEST(ProtectedStore, ADamagedKeyLosesTheTextsAndIsReplacedByAPrivateOne) {
  test::TestApp app;
  const fs::path key = app.host.saveFolder / ProtectedStore::kKeyFile;
  ProtectedStore::Set("login", "secret");
  // Cuts the key short and opens its file to everyone, so the new key must not take over the old
  // permissions.
  fs::resize_file(key, 5);
  fs::permissions(key, fs::perms::all);
  app.Restart();
  EXPECT_EQ(ProtectedStore::Get("login"), "");
  ProtectedStore::Set("login", "new");
  // The new text survives a restart only if the new key was written to disk as well.
  app.Restart();
  EXPECT_EQ(ProtectedStore::Get("login"), "new");
  EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ProtectedStore, ItsFolderAndFilesAreForTheUserAloneWhateverTheyWereBefore) {
  // Goes one folder deeper, so the permissions checked are those of this subfolder and not of the
  // folder the app was given.
  test::TestApp app([](test::TestApp& app) { app.host.saveFolder /= "saves"; });
  const fs::path folder = app.host.saveFolder;
  ProtectedStore::Set("login", "secret");
  app.Quit();
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // Takes in the key too, whose name begins like the save file's.
    if (!entry.path().filename().string().starts_with(ProtectedStore::kSaveFile)) continue;
    files.push_back(entry.path());
    fs::permissions(entry.path(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  }
  // Makes sure that the loop has found the key and at least one more file; otherwise the last
  // check could pass on nothing.
  EXPECT_THAT(files, testing::Contains(folder / ProtectedStore::kKeyFile));
  EXPECT_GE(files.size(), 2);
  app.Launch();
  EXPECT_EQ(ProtectedStore::Get("login"), "secret");
  for (const fs::path& file : files) {
    // Nothing was stored since the files were opened to others, so launching and reading alone
    // must have closed them again.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }
}

}  // namespace
}  // namespace engine
