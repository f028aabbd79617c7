/*
 * Judges the game from the outside: it starts this program again as child processes and reads
 * their exit status and printed lines. Three of the checks cut their work into numbered cases,
 * which ForEach spreads over threads with one child at a time on each; Plateau runs a single long
 * child. The verdicts go into tallies that those threads share. The line formats are a contract
 * with the child modes, so a change to a printed line needs the same change here.
 */
#include "soak/checks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <sstream>
#include <thread>

#include <fmt/core.h>

#include "engine/base/random.h"
#include "soak/damage.h"
#include "soak/fingerprint.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace soak {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The lives of a chain run one after another on one save folder, while whole chains run side by
// side.
constexpr int kLivesPerChain = 10;
// Together with the lag below, this sets how far back the state that a start finds may lie.
constexpr double kSaveInterval = 10;
/// The writer's thread may commit a save a little after the loop hands it over.
constexpr double kWriterLag = 0.25;
/// The longest a life lasts in play before its kill, in real milliseconds.
constexpr int kLongestLifeMs = 6000;
constexpr int kStartKillOneIn = 10;
constexpr long long kFirstUtc = 1773133200;  // 10 March 2026, 09:00 UTC.

/// Calls `job` with every index below `count`, on at most `jobs` threads.
void ForEach(int count, int jobs, const std::function<void(int)>& job) {
  // Declared before the threads so that it outlives them: the jthreads join in their destructors,
  // so ForEach returns only when every job is done.
  std::atomic<int> next = 0;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < std::min(jobs, count); ++thread) {
    threads.emplace_back([&] {
      // The atomic increment gives each index to one thread only. With a count of 3 and two
      // threads, 0, 1 and 2 are run, and drawing 3 or 4 ends a thread.
      for (int index = next++; index < count; index = next++) job(index);
    });
  }
}

/// Waits for the end of a child, killing it past the limit. Its exit status, or minus its signal.
int Finish(test::Process& child, std::chrono::seconds limit) {
  // A child killed here still has to be waited for, and its negative status then counts as a
  // failure.
  if (!test::Eventually([&] { return !child.IsRunning(); }, limit)) child.Signal(SIGKILL);
  return child.Wait();
}

/// The line that a child gave for its failure, or what its error output ends with.
std::string Complaint(const test::Process& child) {
  constexpr size_t kTail = 600;
  const std::string output = child.Output();
  const size_t fail = output.rfind("fail ");
  // The 5 is the length of "fail ". For "fail No way\n" at offset 0 the newline is at 11, so 11 -
  // 0 - 5 = 6 characters are taken. Without a newline the count becomes huge and substr stops at
  // the end of the output.
  if (fail != std::string::npos) return output.substr(fail + 5, output.find('\n', fail) - fail - 5);
  const std::string errors = child.Errors();
  return errors.size() > kTail ? errors.substr(errors.size() - kTail) : errors;
}

// Looks at the error output because the undefined behaviour sanitizer by default reports and lets
// the program go on, so the exit status may still be 0.
bool SanitizerSpoke(const test::Process& child) {
  const std::string errors = child.Errors();
  return errors.find("Sanitizer") != std::string::npos || errors.find("runtime error:") != std::string::npos;
}

std::string Number(auto value) { return fmt::format("{}", value); }

}  // namespace

// The first state that a life reports must be one that the life before it held shortly before its
// kill. `starts` judges whether the game came up, `kept` whether its saves survived.
void Checks::KillChain(int chain, int lives, Tally& starts, Tally& kept) {
  const test::TempFolder saves;
  // The same chain draws the same seeds and delays each time, though the moment a kill hits still
  // varies with the machine.
  engine::Random dice(static_cast<uint64_t>(chain) + 1);
  // Stays as it is over lives that were killed before they read the saves, since those give
  // nothing newer to compare with.
  std::optional<Timeline> before;
  long long utc = kFirstUtc + chain * 3600LL;
  for (int life = 0; life < lives; ++life) {
    const std::string label = fmt::format("chain {} life {}", chain, life);
    test::Process child({program_.string(), "child", "kills", "--saves", saves.Path().string(), "--seed",
                         Number(dice.Next() % 100000), "--utc", Number(utc), "--pace", Number(amounts_.killPace),
                         "--minutes", "600"});
    const bool inStart = dice.Below(kStartKillOneIn) == 0;
    if (inStart) {
      std::this_thread::sleep_for(std::chrono::milliseconds(dice.Below(kLongestLifeMs / 3)));
      if (!child.IsRunning()) {
        starts.Fail(fmt::format("{} ended by itself in its start: {}", label, Complaint(child)));
        continue;
      }
    } else {
      // The end of the child also stops the wait, so a crash in the start does not cost the full
      // two minutes.
      const bool reached = test::Eventually(
          [&] { return child.Output().find("\nplay\n") != std::string::npos || !child.IsRunning(); }, 120s);
      std::this_thread::sleep_for(std::chrono::milliseconds(dice.Below(kLongestLifeMs)));
      if (!reached || !child.IsRunning()) {
        child.Signal(SIGKILL);
        child.Wait();
        starts.Fail(fmt::format("{} did not reach play: {}", label, Complaint(child)));
        continue;
      }
    }
    // SIGKILL cannot be caught, so the child gets no chance to save on its way out.
    child.Signal(SIGKILL);
    child.Wait();
    const Timeline timeline = Timeline::Parse(child.Output());
    if (!inStart) starts.Pass();
    const std::optional<Fingerprint> found = timeline.First();
    if (!found) continue;  // Killed before the saves were read: the next life finds the same.
    if (before) {
      // A kill may come just before the next save is due. After one at game time 73.2, states held
      // since 62.95 are accepted.
      const std::vector<Fingerprint> recent = before->Last(kSaveInterval + kWriterLag);
      if (std::ranges::find(recent, *found) != recent.end()) {
        kept.Pass();
      } else {
        std::string held;
        for (const Fingerprint& print : recent) held += " [" + print.Text() + "]";
        kept.Fail(fmt::format("{} found [{}], not one of{}", label, found->Text(), held));
      }
    }
    // Taken over even after a mismatch, so that one loss is not counted again in the next life.
    before = timeline;
    // The wall clock never goes back between the lives of a chain, even if this one printed no
    // clock line.
    utc = std::max(utc, timeline.LastUtc());
  }
}

void Checks::Kills(Tally& starts, Tally& kept) {
  // Rounds up, and the last chain takes what is left: 25 kills make three chains of 10, 10 and 5
  // lives.
  const int chains = (amounts_.kills + kLivesPerChain - 1) / kLivesPerChain;
  ForEach(chains, amounts_.jobs, [&](int chain) {
    const int lives = std::min(kLivesPerChain, amounts_.kills - chain * kLivesPerChain);
    KillChain(chain, lives, starts, kept);
  });
}

// One child makes a sound save, and then every case gets a child of its own. The cases can share
// the base folder because DamageCase works on a copy of it.
void Checks::Damages(Tally& files, Tally& folder) {
  constexpr auto kCaseLimit = 600s;
  const test::TempFolder base;
  {
    test::Process child({program_.string(), "child", "base", "--saves", base.Path().string(), "--minutes", "0.5"});
    if (Finish(child, kCaseLimit) != 0) {
      files.Fail("The save to damage could not be made: " + Complaint(child));
      return;
    }
  }
  struct Case {
    std::string damage;
    std::string file;
  };
  std::vector<Case> cases;
  for (const auto& entry : fs::directory_iterator(base.Path())) {
    const std::string name = entry.path().filename().string();
    for (const std::string& damage : FileDamages()) {
      // A "both-" damage already hits the file and its backup, so naming the backup too would
      // repeat the case. A file thus gets ten cases and its backup six.
      if (!damage.starts_with("both-") || !name.ends_with(".backup")) cases.push_back({damage, name});
    }
  }
  // An empty file name marks a case for the whole folder, and picks the tally below.
  for (const std::string& damage : FolderDamages()) cases.push_back({damage, ""});
  ForEach(static_cast<int>(cases.size()), amounts_.jobs, [&](int index) {
    const Case& at = cases[static_cast<size_t>(index)];
    Tally& tally = at.file.empty() ? folder : files;
    test::Process child({program_.string(), "child", "damage", "--saves", base.Path().string(), "--damage", at.damage,
                         "--file", at.file, "--seed", Number(index + 1)});
    if (Finish(child, kCaseLimit) == 0) {
      tally.Pass();
    } else {
      tally.Fail(fmt::format("{} {}: {}", at.damage, at.file, Complaint(child)));
    }
  });
}

void Checks::Monkey(Tally& tally) {
  constexpr auto kSeedLimit = 3h;
  // Rounds up to whole runs: 10 hours at 40 minutes each make 15 seeds, 1 hour makes 2.
  const int seeds = static_cast<int>(std::ceil(amounts_.monkeyHours * 60 / amounts_.monkeyMinutesEach));
  std::atomic<int> minutes = 0;
  ForEach(seeds, amounts_.jobs, [&](int seed) {
    const test::TempFolder saves;
    test::Process child({program_.string(), "child", "monkey", "--saves", saves.Path().string(), "--seed",
                         Number(seed + 1), "--minutes", Number(amounts_.monkeyMinutesEach)});
    const int status = Finish(child, std::chrono::duration_cast<std::chrono::seconds>(kSeedLimit));
    const std::string output = child.Output();
    const size_t done = output.rfind("done ");
    // The exit status alone is not enough: the run must also have printed its closing line, with
    // no sanitizer report.
    if (status == 0 && done != std::string::npos && !SanitizerSpoke(child)) {
      // The number after "done " is read up to the next space, and fractions are dropped: "done
      // 40.02 19" adds 40. Failed seeds add nothing.
      minutes += static_cast<int>(std::stod(output.substr(done + 5)));
      tally.Pass();
    } else {
      tally.Fail(fmt::format("seed {} (exit {}): {}", seed + 1, status, Complaint(child)));
    }
  });
  fmt::print("monkey game time: {:.1f} hours\n", minutes / 60.0);
}

void Checks::Plateau(Tally& tally) {
  // Objects and nodes leave out the pieces', which may grow as the player leaves pieces lying. Memory does not, and the
  // pieces' share of it lies within the slack.
  constexpr std::array kNames{"resident KiB", "objects", "nodes", "tweens", "timers"};
  // In the order of kNames, each in its counter's own unit. It keeps small counters from failing
  // on a few more: 10 tweens may become 30, where growth alone would allow 10.3.
  constexpr std::array kSlack{32768.0, 200.0, 100.0, 20.0, 20.0};
  constexpr double kGrowth = 1.03;
  const test::TempFolder saves;
  test::Process child({program_.string(), "child", "plateau", "--saves", saves.Path().string(), "--minutes",
                       Number(amounts_.plateauMinutes)});
  if (Finish(child, 2h) != 0) {
    tally.Fail("The long run failed: " + Complaint(child));
    return;
  }
  std::vector<std::vector<double>> samples;
  std::istringstream lines(child.Output());
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("sample ")) continue;
    fmt::print("  {}\n", line);
    std::istringstream words(line.substr(7));
    // Nine numbers, in the order the child prints them: the minutes, the five judged counters,
    // then three that are only shown.
    std::vector<double> sample(9);
    for (double& value : sample) words >> value;
    samples.push_back(sample);
  }
  // Four is the least that leaves a sample to compare with, as the first half is read from index
  // 1.
  if (samples.size() < 4) {
    tally.Fail("Too few samples.");
    return;
  }
  const size_t half = samples.size() / 2;
  for (size_t counter = 0; counter < kNames.size(); ++counter) {
    double firstHalf = 0;
    // Sample 0 is taken before the first move and is left out. A run of 120 minutes gives 24
    // samples, so the highest of samples 1 to 11 is held against sample 23.
    for (size_t i = 1; i < half; ++i) firstHalf = std::max(firstHalf, samples[i][counter + 1]);
    const double last = samples.back()[counter + 1];
    // A first half that peaks at 400000 KiB allows 412000 + 32768 = 444768 KiB at the end.
    if (last <= firstHalf * kGrowth + kSlack[counter]) {
      tally.Pass();
    } else {
      tally.Fail(fmt::format("{} grew on: {} in the first half, {} at the end", kNames[counter], firstHalf, last));
    }
  }
}

}  // namespace soak
