#pragma once

#include <filesystem>

#include "soak/tally.h"

namespace soak {

/// How much of each check to run, and on how many processes at once.
struct Amounts {
  int kills = 1000;
  double monkeyHours = 10;
  double monkeyMinutesEach = 40;
  double plateauMinutes = 120;
  int jobs = 4;
  /// Game time runs this many times faster than real time in the runs that are killed.
  double killPace = 4;
};

/// Each check starts copies of this program in a child mode, and judges what they print.
class Checks {
 public:
  Checks(std::filesystem::path program, Amounts amounts) : program_(std::move(program)), amounts_(amounts) {}

  /// Kills runs at random moments and checks what the next start finds.
  void Kills(Tally& starts, Tally& kept);
  /// Damages every save file in every way, and the folder as a whole.
  void Damages(Tally& files, Tally& folder);
  /// Taps and drags at random over many seeds.
  void Monkey(Tally& tally);
  /// Plays one island for a long time and watches what grows.
  void Plateau(Tally& tally);

 private:
  void KillChain(int chain, int lives, Tally& starts, Tally& kept);

  std::filesystem::path program_;
  Amounts amounts_;
};

}  // namespace soak
