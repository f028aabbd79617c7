#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "support/test_game.h"

namespace soak {

/// Plays the game by the pointer, as a player who means well or as one who taps anything.
class Play {
 public:
  Play(test::TestGame& game, uint64_t seed) : game_(game), random_(seed) {}

  /// One step of purposeful play: cuts and sells, sails on when the island is done, and closes what opens.
  void Purposeful();
  /// One random tap, drag, steer or pause. Rewarded videos come late, fail or never come at random.
  void Random();
  /// Taps close and back controls, waiting in between, until the game steers again. False if it never does.
  bool BackToSteering();
  /// Whether the finger moves the player now.
  bool Steers();

  engine::Random& Dice() { return random_; }

 private:
  /// Taps the last reachable active button whose name is among `names`, or any if that is empty.
  bool TapButton(const std::vector<std::string>& names, std::string_view within = "");
  bool TapAnyButton();
  /// Taps the first of `buttons` that the finger reaches; false if it reaches none.
  bool TapFirstReachable(const std::vector<engine::Button*>& buttons);
  void AnswerVideosAtRandom();
  engine::Vec2 AnyPoint();

  test::TestGame& game_;
  engine::Random random_;
};

}  // namespace soak
