#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/test_game.h"

namespace playthrough {

/// Plays the game as a thrifty player would, by the finger alone: it reads the scene to choose where to go and what
/// to press, and acts only by dragging and tapping. It buys whatever helps and never watches an optional video.
class PlayerBot {
 public:
  /// The longest stretch of game time in which nothing may change before the run counts as stuck.
  static constexpr double kStuckSeconds = 900;

  explicit PlayerBot(test::TestGame& game);

  /// Plays the current island until its targets are met and the island map is open.
  void PlayIsland();
  /// Takes the map's offer of the island after the furthest one, and waits for play there.
  void SailOn();
  /// Replays a passed island from the map, which costs a video, and waits for play there.
  void Replay(int island);
  /// Mows and unloads for a while, as a player would before closing the game in mid-island.
  void PlaySome(double seconds);
  /// Seconds of game time since the bot began, across restarts.
  double Clock() const;
  /// Called after the game was relaunched on the same save.
  void Relaunched();

  /// Tells on the standard error what the bot does.
  bool verbose = false;

 private:
  /// One trip: mow a load, take it where it pays, and spend what was earned.
  void Round();
  void Harvest();
  void Unload();
  void UnloadAtIntake();
  /// Throws if nothing has moved on for too long.
  void CheckProgress();

  // Spending, in player_bot_spending.cpp.
  void Spend();
  void UnlockAreas();
  void UpgradeAttributes();
  void UpgradeProduction();
  void BuyVehicles();
  /// Takes the free rewards of the licence track that have been reached.
  void ClaimLicence();
  /// Taps a pay button for as long as each tap buys something; how many it bought.
  int BuyWhileItPays(const std::function<engine::Node*()>& findButton, int most = 100);
  /// Whether a button's price leaves what is kept for the next area; if not, lowers `wish` to that price.
  bool CanSpend(engine::Node& button, double& wish) const;

  // Panels, dialogs and the map.
  static std::string PanelPath(std::string_view panel);
  /// The node at `path` if it is shown, or else null.
  static engine::Node* FindShown(std::string_view path);
  /// The close button of the building panel on the screen, once it can be pressed.
  static engine::Node* ShownPanelClose();
  /// The barge's machine area.
  static engine::Node& Area();
  /// Drives onto a pad or zone, which opens its panel; false if none opened.
  bool OpenPanel(engine::Vec3 where, std::string_view panel);
  void ClosePanel(std::string_view panel);
  /// Leaves every dialog that is open, the way that costs no video.
  void CloseDialogs();
  /// Drives off the zone that the player stands in, to the middle of the barge.
  void StepOff();
  void WaitForPlay();
  void OpenMap();
  void TapMapEntry(const std::function<engine::Node*()>& findControl);
  void TapWhenReady(const engine::Node& node, bool mayCloseDialogs = true);
  void Say(std::string_view what) const;
  /// What the player and each store hold, to tell why a run is stuck.
  static std::string Stock();

  test::TestGame& game_;
  engine::DateTime start_;
  double lastProgressAt_ = 0;
  std::string lastProgress_;
  /// Dollars kept for the area that the island offers next.
  double areaReserve_ = 0;
  /// What the cheapest offer of each kind cost when it was last seen out of reach.
  double attributeWish_ = 0;
  double productionWish_ = 0;
  int vehicleWish_ = 0;
};

}  // namespace playthrough
