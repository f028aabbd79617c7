#pragma once

#include <vector>

namespace game {

/// Where the SDK can send an analytics event.
enum class EventPlatform { Umeng, FireBase, Branch, Facebook };

/// Ready-made lists of destinations.
struct EventPlatformParams {
  static std::vector<EventPlatform> CreateNormal() { return {EventPlatform::Umeng, EventPlatform::FireBase}; }
};

}  // namespace game
