#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/fields.h"

namespace game {

/// The frame that a picked image is cropped to.
struct CropParam {
  static void Describe(engine::Fields<CropParam>& fields);
  static CropParam Circle() { return {1, 1, true}; }
  static CropParam Rectangle(float aspectRatioX, float aspectRatioY) { return {aspectRatioX, aspectRatioY, false}; }

  float aspectRatioX = 0;
  float aspectRatioY = 0;
  bool circleDimmedLayer = false;
};

/// What the native file picker is to offer.
struct BrowserParam {
  /// The picker knows these by number.
  enum class Kind { Any, Image, Video, Audio, Document };

  static void Describe(engine::Fields<BrowserParam>& fields);
  static BrowserParam OfAll(int selectCount = 1) { return {Kind::Any, selectCount}; }
  static BrowserParam OfImage(int selectCount = 1, std::optional<CropParam> cropParam = {}, bool compress = true,
                              bool displayCamera = false, int64_t fileMinKbSize = 50, int64_t fileMaxKbSize = 10240);
  static BrowserParam OfVideo(int selectCount = 1) { return {Kind::Video, selectCount}; }
  static BrowserParam OfAudio(int selectCount = 1) { return {Kind::Audio, selectCount}; }
  static BrowserParam OfFile(int selectCount = 1, int64_t fileMinKbSize = 50, int64_t fileMaxKbSize = 102400);

  Kind mimeType = Kind::Any;
  int selectCount = 0;
  std::optional<CropParam> cropParam;
  bool compress = false;
  bool displayCamera = false;
  int64_t fileMinKbSize = 0;
  int64_t fileMaxKbSize = 0;
};

}  // namespace game
