#pragma once

#include <optional>
#include <string>
#include <vector>

namespace soak {

/// What a player would miss or find twice after a start: balances, islands, sales, targets and goods in production.
struct Fingerprint {
  /// What the saved values of the running game say, or nothing while they cannot be read yet.
  static std::optional<Fingerprint> OfGame();
  static std::optional<Fingerprint> Parse(const std::string& text);
  std::string Text() const;
  bool operator==(const Fingerprint&) const = default;

  double dollars = 0;
  int diamonds = 0;
  int level = 0;
  int maxLevel = 0;
  int sold = 0;
  int collected = 0;
  int items = 0;
  int freeBoosters = 0;
  int upgrades = 0;
};

/// The states that one run went through, as it reported them on its way.
class Timeline {
 public:
  /// Reads the lines "fp TIME FINGERPRINT" and "t TIME UTC" of a run's output.
  static Timeline Parse(const std::string& output);

  /// The first state that the run read, which is what the last run left on the disk.
  std::optional<Fingerprint> First() const;
  /// Every state that held during the last `seconds` of game time that the run reported.
  std::vector<Fingerprint> Last(double seconds) const;
  /// The last wall clock that it reported, in Unix seconds.
  long long LastUtc() const { return lastUtc_; }

 private:
  struct Entry {
    double time;
    Fingerprint state;
  };

  std::vector<Entry> entries_;
  double lastTime_ = 0;
  long long lastUtc_ = 0;
};

}  // namespace soak
