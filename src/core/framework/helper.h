#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/task.h"

namespace engine {
class Camera;
}

namespace game {

/// Small conveniences for cameras, times and their texts.
class Helper {
 public:
  /// Both answer null if there is no such camera.
  static engine::Camera* GetCameraUI();
  static engine::Camera* GetCameraWithTag(std::string_view tag);
  /// Whether the finger is on something of the interface.
  static bool IsTouchUi();

  /// The name without any "(Clone)".
  static std::string ParseName(std::string_view name);
  /// "x3"
  static std::string GetAmountWithMultipleSign(int amount);
  static std::string GetLogStringWithColor(std::string_view content, std::string_view color);

  /// The length of the span as "01:02:03" or "02:03"; the larger units are dropped.
  static std::string GetTimerString(engine::DateTime startTime, engine::DateTime endTime, bool withHour);
  /// Seconds as "02:05"; hours are dropped.
  static std::string CreateCountDownTillMinFormat(int64_t countdown);
  /// Seconds as "125:02:05".
  static std::string CreateCountDownFormat(int64_t countdown);

  /// The wall clock in Unix seconds.
  static int64_t Time();
  /// Calendar days from one date to the other, whatever the times of day.
  static int SubtractDays(engine::DateTime endDateTime, engine::DateTime startDateTime);

  static engine::Vec3 ChangeCoordX(engine::Vec3 origin, float x) { return {x, origin.y, origin.z}; }
  static engine::Vec3 ChangeCoordY(engine::Vec3 origin, float y) { return {origin.x, y, origin.z}; }
  static engine::Vec3 ChangeCoordZ(engine::Vec3 origin, float z) { return {origin.x, origin.y, z}; }
  static engine::Vec3 GenerateSameCoordVector3(float value) { return engine::Vec3(value); }

  /// A task that finishes when the callback that `action` is handed gets called.
  static engine::Task<bool> CreateTaskCompletionSource(const std::function<void(std::function<void()>)>& action);

  /// `num` of the elements, drawn at random; the list as it is if it has fewer.
  template <class T>
  static std::vector<T> GetRandomValues(std::vector<T> list, size_t num) {
    if (list.size() < num) return list;
    engine::Slot<engine::Random>().Shuffle(list);
    list.erase(list.begin() + num, list.end());
    return list;
  }
};

}  // namespace game
