// Plays a fresh save from the first island on, headless and by the finger alone, and prints when each island is done.
// It fails, leaving a picture of the screen behind, if the game gets stuck or logs an exception.

#include <exception>
#include <filesystem>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/save/archive_system.h"
#include "desktop/options.h"
#include "playthrough/player_bot.h"

namespace playthrough {
namespace {

/// Islands on which the game is closed in mid-play, and those on which it is closed just after the crossing.
constexpr std::array kRestartsInPlay{2, 5};
// Compared with the level that is current after the crossing, so 3 stands for the arrival on
// island 3, not for leaving it.
constexpr std::array kRestartsOnArrival{3, 6};
// Seconds of game time on the bot's clock. PlaySome ends sooner if the island's targets are met
// first.
constexpr double kPlayBeforeRestart = 90;
/// The passed islands that a long run replays before its last few.
constexpr std::array kReplayed{1, 2, 3};
// With the default of 8 islands, the replays come once island 5 is done, since 5 >= 8 - 3.
constexpr int kReplaysBeforeTheEnd = 3;

struct Options {
  int islands = 8;
  uint64_t seed = 1;
  std::optional<std::filesystem::path> saveFolder;
  bool restarts = false;
  bool replays = false;
  bool verbose = false;
  std::optional<engine::Vec2> size;
  std::filesystem::path picture = "playthrough-failure.png";
};

bool Contains(const auto& list, int value) { return std::ranges::find(list, value) != list.end(); }

void Report(const PlayerBot& bot, int island, std::string_view note = "") {
  fmt::print("island {} done at {:.0f} s{}\n", island, bot.Clock(), note);
  // Output to a pipe or a file is buffered in blocks; the flush makes each island show as soon as
  // it is done.
  std::fflush(stdout);
}

// The bot outlives the relaunch, so its clock and what it is saving up for carry over. It is told
// only after the game is back, because it then closes dialogs and waits for the controls.
void Restart(test::TestGame& game, PlayerBot& bot) {
  game.Restart();
  bot.Relaunched();
}

// Goes round once per island. PlayIsland ends with the map open, and both Replay and SailOn pick
// their entry from that open map, so nothing that closes it may come between them.
void Play(const Options& options, test::TestGame& game) {
  PlayerBot bot(game);
  bot.verbose = options.verbose;
  bool replayed = false;
  for (;;) {
    const int island = game::ArchiveSystem::CurrentLevel();
    if (options.restarts && Contains(kRestartsInPlay, island)) {
      bot.PlaySome(kPlayBeforeRestart);
      Restart(game, bot);
    }
    bot.PlayIsland();
    Report(bot, island);
    // Leaves before the replays and the crossing, so the last island is neither followed by
    // replays nor sailed on from.
    if (island >= options.islands) return;

    const bool isLateOn = island >= options.islands - kReplaysBeforeTheEnd;
    if (options.replays && !replayed && isLateOn) {
      replayed = true;
      for (const int old : kReplayed) {
        bot.Replay(old);
        bot.PlayIsland();
        Report(bot, old, " (replay)");
      }
    }
    bot.SailOn();
    if (options.restarts && Contains(kRestartsOnArrival, game::ArchiveSystem::CurrentLevel())) Restart(game, bot);
  }
}

int Run(const Options& options) {
  // Declared outside the try block so that the game is still there for the picture when an
  // exception is caught. It stays empty if starting the game is what failed.
  std::optional<test::TestGame> game;
  try {
    game.emplace([&options](test::TestGame& fresh) {
      fresh.host.randomSeed = options.seed;
      if (options.saveFolder) fresh.host.saveFolder = *options.saveFolder;
      if (options.size) fresh.host.screen = {*options.size, {{0, 0}, *options.size}};
    });
    Play(options, *game);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playthrough failed: {}\n", error.what());
    if (game) {
      // A picture that fails must not hide the first error, which is already printed by now, nor
      // change the exit code.
      try {
        game->Picture().SavePng(options.picture);
        fmt::print(stderr, "the screen is in {}\n", options.picture.string());
      } catch (const std::exception& pictureError) {
        fmt::print(stderr, "no picture: {}\n", pictureError.what());
      }
    }
    return 1;
  }
}

}  // namespace
}  // namespace playthrough

int main(int argc, char** argv) try {
  playthrough::Options options;
  CLI::App line("Plays the game from a fresh save, by touch alone, and prints when each island is done.");
  line.add_option("--islands", options.islands, "Play until this island is done")->check(CLI::PositiveNumber);
  line.add_option("--seed", options.seed, "The game's random seed; the same seed gives the same run");
  line.add_option("--save-dir", options.saveFolder, "Keep the save here, in a new or empty folder");
  line.add_flag("--restarts", options.restarts, "Close and relaunch the game on the way, in play and after crossings");
  line.add_flag("--replays", options.replays, "Replay islands 1 to 3 shortly before the last islands");
  line.add_flag("--verbose", options.verbose, "Tell what is bought and claimed, on the standard error");
  line.add_option_function<std::string>(
      "--size", [&options](const std::string& text) { options.size = engine::Vec2(desktop::ParseWindowSize(text)); },
      "WxH of the screen in pixels, if not 540x960");
  line.add_option("--picture", options.picture, "Where the picture of a failure goes");
  CLI11_PARSE(line, argc, argv);

  if (options.saveFolder) {
    std::error_code error;
    // With an error code, is_empty gives false when it fails, so a folder that cannot be read is
    // refused as well. Exit code 2 tells this refusal from a failed run, which gives 1.
    if (std::filesystem::exists(*options.saveFolder) && !std::filesystem::is_empty(*options.saveFolder, error)) {
      fmt::print(stderr, "{} is not empty: the playthrough starts from a fresh save.\n", options.saveFolder->string());
      return 2;
    }
    std::filesystem::create_directories(*options.saveFolder);
  }
  return playthrough::Run(options);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
