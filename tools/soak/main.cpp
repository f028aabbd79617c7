// Tries to break the game: kills it at random, damages its saves, taps at random for hours and plays one island for
// long. Prints one line for each check, with how often it ran and failed, and exits non-zero on any failure.

#include <chrono>
#include <deque>
#include <exception>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "soak/checks.h"
#include "soak/child.h"

namespace {

/// A couple of minutes of each check, for every change.
soak::Amounts ShortAmounts() {
  return {.kills = 40, .monkeyHours = 0.5, .monkeyMinutesEach = 7.5, .plateauMinutes = 20, .jobs = 4};
}

}  // namespace

// The try block spans the whole function, so an exception from any check ends in the handler
// below: its text goes to stderr, the exit code is 1 and no tallies are printed.
int main(int argc, char** argv) try {
  CLI::App line("Tries to break the game.");
  soak::Amounts amounts;
  bool isShort = false;
  std::vector<std::string> only;
  line.add_flag("--short", isShort, "A couple of minutes of each check");
  line.add_option("--only", only, "The checks to run: kills, damage, monkey, plateau")
      ->check(CLI::IsMember({"kills", "damage", "monkey", "plateau"}));
  line.add_option("--kills", amounts.kills, "How many kills");
  line.add_option("--monkey-hours", amounts.monkeyHours, "Game time of random play");
  line.add_option("--plateau-minutes", amounts.plateauMinutes, "Game time on one island");
  line.add_option("--jobs", amounts.jobs, "Processes at once")->check(CLI::Range(1, 16));

  soak::ChildOptions child;
  CLI::App* childLine = line.add_subcommand("child", "One run that the checks start and judge");
  childLine->add_option("mode", child.mode)->required();
  childLine->add_option("--saves", child.saves)->required();
  childLine->add_option("--seed", child.seed);
  childLine->add_option("--utc", child.utc);
  childLine->add_option("--minutes", child.minutes);
  childLine->add_option("--pace", child.pace);
  childLine->add_option("--damage", child.damage);
  childLine->add_option("--file", child.file);
  // The macro returns from main by itself on a bad line or on --help, so nothing below runs then.
  CLI11_PARSE(line, argc, argv);
  // The same program serves as parent and child. A child run must leave here, before it would
  // start checks of its own.
  if (*childLine) return soak::RunChild(child);

  if (isShort) {
    // The short amounts replace the whole struct, so the job count is carried across: --short
    // --jobs 8 still runs with 8, while a --kills given beside --short gives way to 40.
    const int jobs = amounts.jobs;
    amounts = ShortAmounts();
    amounts.jobs = jobs;
  }
  const auto wants = [&only](const std::string& check) { return only.empty() || std::ranges::count(only, check); };
  // The link is resolved here because /proc/self/exe names whichever process reads it.
  soak::Checks checks(std::filesystem::read_symlink("/proc/self/exe"), amounts);
  // A deque keeps references to its elements valid as it grows at the end, which `starts` needs
  // when `kept` is added. A vector would have to move its elements, and a Tally holds a mutex,
  // which cannot move.
  std::deque<soak::Tally> tallies;
  const auto start = std::chrono::steady_clock::now();
  const auto timed = [&start](const char* what) {
    // Counted from the one shared start, so the times add up: 60 s of kills and then 30 s of
    // damage print 60 and 90.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{} done after {:.0f} s\n", what, seconds);
  };
  if (wants("kills")) {
    auto& starts = tallies.emplace_back("starts after a kill reach play");
    auto& kept = tallies.emplace_back("kills that lose at most 10 s and double nothing");
    checks.Kills(starts, kept);
    timed("kills");
  }
  if (wants("damage")) {
    auto& files = tallies.emplace_back("damaged save files");
    auto& folder = tallies.emplace_back(
        "values out of range, full disk, moved clock, reward on a kill, saves in the way, field, balances, lock");
    checks.Damages(files, folder);
    timed("damage");
  }
  if (wants("monkey")) {
    checks.Monkey(tallies.emplace_back("random play, seeds"));
    timed("monkey");
  }
  if (wants("plateau")) {
    checks.Plateau(tallies.emplace_back("one island: counters that level off"));
    timed("plateau");
  }
  int failures = 0;
  for (const soak::Tally& tally : tallies) {
    tally.Print();
    failures += tally.Failures();
  }
  // The sum is cut down to 0 or 1 because an exit status keeps only eight bits, and 256 failures
  // would read as success.
  return failures == 0 ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
