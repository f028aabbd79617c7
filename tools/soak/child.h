#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace soak {

/// How the parent tells a child what to play.
struct ChildOptions {
  std::string mode;
  std::filesystem::path saves;
  uint64_t seed = 1;
  /// The wall clock at the start, in Unix seconds.
  long long utc = 0;
  /// Game time to play, in minutes.
  double minutes = 1;
  /// How many times faster than real time the game may run; 0 for as fast as it can.
  double pace = 0;
  /// The damage that the damage mode does, and the save file that it does it to.
  std::string damage;
  std::string file;
};

/// Runs one child mode, whose output the parent reads as it goes. Returns the exit status.
int RunChild(const ChildOptions& options);

}  // namespace soak
