#pragma once

namespace game {

/// Sends short pulses to the device, far enough apart to be felt one by one, if the player wants them.
class VibrationSystem {
 public:
  /// `duration` is in milliseconds.
  static void DoVibration(int duration);
  static void VibrationWeak();
  static void VibrationLittleStrong();
  static void VibrationStrong();
};

}  // namespace game
