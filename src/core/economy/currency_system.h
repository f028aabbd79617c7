#pragma once

#include <cstdint>
#include <string>

#include "core/framework/big_number.h"

namespace game {

/// The one way in which the game earns and spends dollars, and earns diamonds.
class CurrencySystem {
 public:
  /// The income multiplier: 1, plus whatever grants, boosts and the home base add.
  static float DollarMulti();
  static float GetDollarMulti() { return DollarMulti(); }

  /// Adds `amount`, times the multiplier if `doMulti`, and answers with the short text of what it added. With `fly`,
  /// coins fly to the counter.
  static std::string ObtainDollar(BigNumber amount, bool fly, bool doMulti);
  static bool CanConsumeDollar(double amount);
  /// Ask `CanConsumeDollar` first: a sum beyond the balance is refused with an error.
  static void ConsumeDollar(int64_t amount);
  static void ObtainDiamond(int amount);

  /// Plays the coin sound, unless it has only just been played.
  static void PlayDollarAudio();
  /// Takes the whole load off the player at once, and pays for it if `money`.
  static void SaleAllWeed(bool money);
};

}  // namespace game
