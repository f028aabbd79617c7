#pragma once

#include <array>
#include <string>

#include "engine/assets/assets.h"

namespace engine {

/// A recorded sound. Its length is known whether or not there is a device to play it on.
struct SoundClip {
  static constexpr std::array kSuffixes{".wav"};
  static SoundClip Load(const AssetFile& file);

  std::string name;
  /// The whole file, for the output to decode.
  std::string wave;
  /// In seconds.
  double length = 0;
};

}  // namespace engine
