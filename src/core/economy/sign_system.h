#pragma once

namespace game {

/// Counts the days since the first login, for the rewards of the first week.
class SignSystem {
 public:
  /// Notes the first login, if this is it.
  static void Initialize();
  /// 0 on the first day, 1 from the next midnight.
  static int LoginDays();
  /// Whether the sign-in dialog has something to offer.
  static bool IsRewardDue();
  /// Opens it if so.
  static void OpenDialogSign();
};

}  // namespace game
