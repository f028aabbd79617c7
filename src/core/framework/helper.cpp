/*
 * Finds cameras by name or tag and formats amounts and times. The clock formats build on each
 * other: GetTimerString reduces a span to seconds, CreateCountDownFormat adds the hours, and
 * CreateCountDownTillMinFormat writes minutes and seconds.
 */
#include "core/framework/helper.h"

#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/touches.h"

namespace game {
namespace {

using namespace std::chrono_literals;

engine::Camera* FindCamera(const std::function<bool(const engine::Node&)>& matches) {
  for (engine::Camera* camera : engine::Camera::All()) {
    if (matches(camera->GetNode())) return camera;
  }
  return nullptr;
}

}  // namespace

engine::Camera* Helper::GetCameraUI() {
  // Stripping the suffix lets an instantiated "CameraUI(Clone)" match as well.
  return FindCamera([](const engine::Node& node) { return ParseName(node.name) == "CameraUI"; });
}

engine::Camera* Helper::GetCameraWithTag(std::string_view tag) {
  return FindCamera([tag](const engine::Node& node) { return node.tag == tag; });
}

bool Helper::IsTouchUi() { return engine::IsPointerOverInterface(); }

std::string Helper::ParseName(std::string_view name) { return engine::ReplaceAll(name, "(Clone)", ""); }

std::string Helper::GetAmountWithMultipleSign(int amount) { return fmt::format("x{}", amount); }

std::string Helper::GetLogStringWithColor(std::string_view content, std::string_view color) {
  return fmt::format("<color={}>{}</color>", color, content);
}

std::string Helper::GetTimerString(engine::DateTime startTime, engine::DateTime endTime, bool withHour) {
  // The order of the two times does not matter, and whole days drop out: 25 h 30 min apart leaves
  // 5400 seconds, shown as "01:30:00", or as "30:00" without hours.
  const int64_t seconds = std::chrono::abs(endTime - startTime) % 24h / 1s;
  return withHour ? CreateCountDownFormat(seconds) : CreateCountDownTillMinFormat(seconds);
}

std::string Helper::CreateCountDownTillMinFormat(int64_t countdown) {
  const std::chrono::seconds left(std::max<int64_t>(countdown, 0));
  return fmt::format("{:02}:{:02}", left % 1h / 1min, left % 1min / 1s);
}

std::string Helper::CreateCountDownFormat(int64_t countdown) {
  const std::chrono::seconds left(std::max<int64_t>(countdown, 0));
  // Hours are not wrapped at a day, so 90000 seconds give "25:00:00".
  return fmt::format("{:02}:{}", left / 1h, CreateCountDownTillMinFormat(countdown));
}

int64_t Helper::Time() { return engine::DateTime::UtcNow().UnixSeconds(); }

int Helper::SubtractDays(engine::DateTime endDateTime, engine::DateTime startDateTime) {
  // Counts changes of date, not spans of 24 hours: 23:59 to 00:01 is one day. The result is
  // negative if the end date is the earlier one.
  return static_cast<int>((endDateTime.Date() - startDateTime.Date()) / 24h);
}

engine::Task<bool> Helper::CreateTaskCompletionSource(const std::function<void(std::function<void()>)>& action) {
  // The callback has its own copy of the completion, so the action may store it and call it after
  // this function has returned.
  const engine::Completion<bool> completion;
  action([completion] { completion.Finish(true); });
  return completion.GetTask();
}

}  // namespace game
