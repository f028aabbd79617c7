#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/assets/assets.h"

namespace engine {

/// Keyframes for the nodes below a player, and methods to call on the way. See docs/content/animation.md.
struct Clip {
  static constexpr std::array kSuffixes{".clip.yaml"};

  /// One value over time. Before its first key and after its last it stands still.
  struct Curve {
    struct Key {
      double time;
      Vec3 value;
      /// Of the way to this key.
      Ease ease;
    };

    Vec3 At(double time, Vec3 withoutKeys) const;

    std::vector<Key> keys;
  };

  /// What happens to one node, relative to the pose that it was given.
  struct Track {
    std::string path;
    Curve position;
    Curve rotation;
    Curve scale;
    std::map<double, bool> active;
  };

  struct Event {
    double time;
    std::string method;
  };

  static Clip Load(const AssetFile& file) { return Read(file.Yaml()); }
  static Clip Read(const Data& data);

  double length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  /// In the order of their times.
  std::vector<Event> events;
};

/// In content, the address of a clip or the clip written out in place.
template <>
struct Codec<Asset<Clip>> {
  static void Read(const Data& data, Asset<Clip>& clip, const Reading&);
  static void Write(JsonWriter& json, const Asset<Clip>&) { json.Null(); }
};

}  // namespace engine
