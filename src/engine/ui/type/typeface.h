#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/base/fields.h"

namespace engine {

/// The shape of a glyph as distances from its edge, from which it is drawn sharp at any size and with any outline.
struct GlyphShape {
  static constexpr int kPixelsPerEm = 56;
  /// How far from the edge the distances reach, in ems. No outline can be wider.
  static constexpr float kReach = 0.2f;

  /// Alpha runs from 0 at `kReach` outside the edge to 255 as far inside. Empty for a blank.
  Bitmap distances;
  /// What the bitmap covers, in ems from the pen on the baseline.
  Rect area;
};

/// One installed font file, found through fontconfig and opened when it is first asked something.
class Typeface {
 public:
  struct Source {
    static void Describe(Fields<Source>& fields) {
      fields("name", &Source::name)("thicken", &Source::thicken)("skippedIn", &Source::skippedIn);
    }

    /// A fontconfig pattern.
    std::string name;
    /// Ems added to the width of every stroke, to match a heavier typeface.
    float thicken = 0;
    /// Languages whose texts take a character from a later typeface where one has it, so that a script that two
    /// typefaces share is drawn in one design throughout.
    std::vector<std::string> skippedIn;
  };

  explicit Typeface(Source source);
  ~Typeface();

  /// 0 for a character that the typeface lacks.
  uint32_t IndexOf(char32_t character);
  float Advance(uint32_t index);
  GlyphShape Shape(uint32_t index);
  const std::vector<std::string>& Skipped() const { return source_.skippedIn; }

 private:
  struct File;

  /// Throws if no font at all is installed.
  File& Opened();

  Source source_;
  std::unique_ptr<File> file_;
};

}  // namespace engine
