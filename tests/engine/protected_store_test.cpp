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
  file.Save("other", whole);
  EXPECT_EQ(ProtectedStore::Get("other"), "");
  file.Save("login", whole);
  EXPECT_EQ(ProtectedStore::Get("login"), "secret");
  ProtectedStore::Set("login", "secret");
  EXPECT_NE(file.Load<Sealed>("login").at("bytes"), whole.at("bytes"));
}

TEST(ProtectedStore, ADamagedKeyLosesTheTextsAndIsReplacedByAPrivateOne) {
  test::TestApp app;
  const fs::path key = app.host.saveFolder / ProtectedStore::kKeyFile;
  ProtectedStore::Set("login", "secret");
  fs::resize_file(key, 5);
  fs::permissions(key, fs::perms::all);
  app.Restart();
  EXPECT_EQ(ProtectedStore::Get("login"), "");
  ProtectedStore::Set("login", "new");
  app.Restart();
  EXPECT_EQ(ProtectedStore::Get("login"), "new");
  EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace engine
