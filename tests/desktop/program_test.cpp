/*
 * Runs the built program as a child process and judges it from outside, by exit status, output,
 * pixels on a virtual display, CPU time and the files it leaves. Command builds the argument list,
 * Process starts it with extra environment entries, and Eventually polls a condition, because
 * program and test run side by side. The save folder lock is also tested directly, by taking it
 * twice on one folder within the test's own process.
 */
#include <algorithm>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "core/framework/product.h"
#include "desktop/folders.h"
#include "desktop/save_folder_lock.h"
#include "support/virtual_display.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using test::Eventually;
using test::Process;
using testing::HasSubstr;
using Words = std::vector<std::string>;

constexpr glm::ivec2 kScreen{540, 960};

// The path of the program goes in front, as argv expects; another folder runs the copy that lies
// there.
Words Command(Words arguments, const std::filesystem::path& folder = ProgramFolder()) {
  arguments.insert(arguments.begin(), folder / "leafharrow");
  return arguments;
}

/// Installs the program without its assets, and answers the folder that it is in.
std::filesystem::path CopyProgram(const test::TempFolder& prefix) {
  // The folder lies inside the prefix, so the TempFolder has to outlive the use of the returned
  // path.
  const std::filesystem::path folder = prefix.Path() / "bin";
  std::filesystem::create_directory(folder);
  std::filesystem::copy(ProgramFolder() / "leafharrow", folder);
  return folder;
}

TEST(Program, AnswersHelpAndVersionWithoutADisplay) {
  for (const auto& [option, answer] :
       {std::pair("--help", std::string_view("--save-dir")), {"--version", game::Version()}}) {
    Process program(Command({option}));
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_THAT(program.Output(), HasSubstr(answer));
  }
}

TEST(Program, EachFailureIsOneClearLineAndAStatus) {
  const test::TempFolder held;
  // Held by the test itself for the whole table, so the row that names this folder finds it taken.
  const SaveFolderLock lock(held.Path());
  const test::TempFolder elsewhere;
  const std::filesystem::path strayFolder = CopyProgram(elsewhere);

  // A row holds the command, the extra environment and a part of the expected complaint. The rows
  // also fix the order of the checks: with no display given, a bad save folder, a held lock or
  // missing assets must still be what is reported, not the display.
  const std::tuple<Words, Words, const char*> cases[] = {
      {Command({"--fly"}), {}, "--fly"},
      {Command({"--size"}), {}, "--size"},
      {Command({"--size", "540"}), {}, "'540' is not a size"},
      {Command({"--size", "540x0"}), {}, "'540x0' is not a size"},
      {Command({"--size", "540x960x2"}), {}, "is not a size"},
      {Command({}), {}, "no display"},
      {Command({}), {"DISPLAY=:59000"}, "display cannot be opened"},
      {Command({}), {"SDL_VIDEODRIVER=dummy"}, "OpenGL ES 3 is not available"},
      {Command({}), {"HOME=/dev/null"}, "no save folder"},
      {Command({"--save-dir", "/dev/null/saves"}), {}, "'/dev/null/saves' cannot be made (Not a directory)"},
      {Command({"--save-dir", "/proc"}), {}, "'/proc' cannot be written"},
      {Command({"--save-dir", held.Path()}), {}, "Another running copy"},
      {Command({"--scene", "Atlantis"}), {"SDL_VIDEODRIVER=offscreen"}, "no scene 'Atlantis'"},
      {Command({}, strayFolder), {}, "assets are missing"},
  };
  for (const auto& [command, environment, complaint] : cases) {
    Process program(command, environment);
    EXPECT_EQ(program.Wait(), 1) << complaint;
    // MatchesRegex has to match the whole text, so a second line, a missing prefix or a missing
    // final newline fails.
    EXPECT_THAT(program.Errors(), testing::AllOf(testing::MatchesRegex("leafharrow: [^\n]*\n"), HasSubstr(complaint)));
  }
}

TEST(Program, MakesAMissingSaveFolderForTheUserAlone) {
  const test::TempFolder parent;
  const std::filesystem::path folder = parent.Path() / "new" / "saves";
  {
    // Taking the lock is what makes the folder and its missing parent; the block then ends and
    // gives the lock back.
    const SaveFolderLock lock(folder);
  }
  // Equality with owner_all means mode 0700 exactly, so one read bit for the group would fail. The
  // parent made on the way is held to the same rule.
  for (const std::filesystem::path& made : {folder, folder.parent_path()}) {
    EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
  }
}

// Whatever is deleted or made in the folder while a copy runs, the next copy is kept out, and is let in once it ends.
TEST(SaveFolderLock, HoldsWhateverHappensToTheFilesInTheFolder) {
  const test::TempFolder folder;
  const auto secondCopy = [&folder] {
    try {
      const SaveFolderLock second(folder.Path());
      return std::string("let in");
    } catch (const std::runtime_error& refusal) {
      return std::string(refusal.what());
    }
  };
  {
    const SaveFolderLock first(folder.Path());
    std::filesystem::remove(folder.Path() / ".lock");
    EXPECT_THAT(secondCopy(), HasSubstr("Another running copy"));
    // The refused copy may or may not have made the file again; remove accepts both, and the
    // directory below needs the name to be free.
    std::filesystem::remove(folder.Path() / ".lock");
    std::filesystem::create_directory(folder.Path() / ".lock");
    EXPECT_THAT(secondCopy(), HasSubstr("Another running copy"));
  }
  // The first lock went with the block above. The directory named .lock still lies there and must
  // not keep the next copy out.
  EXPECT_EQ(secondCopy(), "let in");
  // Nothing but what was made here is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Program, AnswersClicksWithoutASoundCardAndQuitsOnSigterm) {
  const test::VirtualDisplay display(kScreen);
  // The audio driver's name is one that SDL does not have, so the sound cannot open and the
  // program has to carry on without it.
  Process program(Command({"--scene", "Gallery"}), {display.Environment(), "SDL_AUDIODRIVER=absent"});
  // Sea and plants keep moving, but nothing except the gallery's panel has much cream in it.
  const auto showsPanel = [&display] {
    const auto isCream = [](engine::Pixel pixel) { return pixel.r > 245 && pixel.b > 205 && pixel.b < 235; };
    // A twentieth of the screen is 540 * 960 / 20 = 25,920 pixels, which stray cream pixels in the
    // scenery should not reach.
    return std::ranges::count_if(display.Picture().Pixels(), isCream) > kScreen.x * kScreen.y / 20;
  };
  const glm::ivec2 toggle(kScreen.x - 44, 44);

  ASSERT_TRUE(Eventually(showsPanel)) << program.Errors();
  display.Click(toggle);
  // The panel has to be seen gone before the second click, or the last check could pass on the
  // picture from before the first.
  ASSERT_TRUE(Eventually(std::not_fn(showsPanel)));
  display.Click(toggle);
  EXPECT_TRUE(Eventually(showsPanel));

  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
}

TEST(Program, FollowsItsWindowAndRestsWhileThatIsHidden) {
  const test::VirtualDisplay display(kScreen);
  Process program(Command({"--scene", "Gallery"}), {display.Environment()});
  const std::string window = display.AwaitWindow(game::kProductName);
  // Where no window covers the display the picture is plain black, so any other colour counts as
  // drawn.
  const auto isDrawnAt = [&](int x, int y) { return display.Picture().Row(y)[x] != engine::Pixel{0, 0, 0, 255}; };
  display.Do({"windowsize", window, "300", "200", "windowmove", window, "0", "0"});
  // A window 300 wide at the left edge covers columns 0 to 299, so column 299 is drawn and column
  // 300 is not.
  ASSERT_TRUE(Eventually([&] { return isDrawnAt(299, 0) && !isDrawnAt(300, 0); }));

  display.Do({"windowunmap", "--sync", window});
  // At rest means under 5 ms of CPU time in 500 ms, less than one percent. The measurement is
  // repeated, so work still under way just after the unmapping does not fail the test.
  EXPECT_TRUE(Eventually([&] {
    const auto before = program.CpuTime();
    std::this_thread::sleep_for(500ms);
    return program.CpuTime() - before < 5ms;
  }));
  display.Do({"windowmap", "--sync", window, "windowsize", window, "540", "960"});
  EXPECT_TRUE(Eventually([&] { return isDrawnAt(539, 0) && isDrawnAt(539, 959); }));

  // The signal arrives while the window is hidden, so resting must not keep the program from
  // noticing it.
  display.Do({"windowunmap", "--sync", window});
  program.Signal(SIGINT);
  EXPECT_EQ(program.Wait(), 0) << program.Errors();
  // No --save-dir was given, so the saves belong in the default place below the child's own home.
  EXPECT_TRUE(std::filesystem::exists(program.Home() / ".local/share/leafharrow"));
}

}  // namespace
}  // namespace desktop
