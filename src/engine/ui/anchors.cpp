/*
 * Reads alignments and anchors from either a preset's name or a list of numbers. Both kinds share
 * one table, of which an alignment may use just the leading points; x grows to the right and y
 * upwards, so "top" is (0.5, 1).
 */
#include "engine/ui/anchors.h"

#include <span>

namespace engine {
namespace {

// With `max` left out, both corners coincide and the preset is a point.
struct Preset {
  std::string_view name;
  Vec2 min;
  Vec2 max = min;
};

// Must equal the number of leading entries that are points, or alignments would accept an area
// such as "fill" and keep just its `min`.
constexpr size_t kPointCount = 9;
/// The points come first.
constexpr Preset kPresets[] = {
    {"top-left", {0, 1}},
    {"top", {0.5f, 1}},
    {"top-right", {1, 1}},
    {"left", {0, 0.5f}},
    {"center", {0.5f, 0.5f}},
    {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}},
    {"bottom", {0.5f, 0}},
    {"bottom-right", {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"top-edge", {0, 1}, {1, 1}},
    {"bottom-edge", {0, 0}, {1, 0}},
    {"left-edge", {0, 0}, {0, 1}},
    {"right-edge", {1, 0}, {1, 1}},
    {"across", {0, 0.5f}, {1, 0.5f}},
    {"down", {0.5f, 0}, {0.5f, 1}},
};

const Preset& ReadPreset(const Data& data, std::span<const Preset> presets) {
  for (const Preset& preset : presets) {
    if (preset.name == data.AsText()) return preset;
  }
  std::string names;
  for (const Preset& preset : presets) names.append(", ").append(preset.name);
  data.Fail("expected a list of numbers" + names);
}

}  // namespace

void Codec<Alignment>::Read(const Data& data, Alignment& alignment, const Reading&) {
  alignment.point =
      data.kind == Data::Kind::List ? ReadAs<Vec2>(data) : ReadPreset(data, std::span(kPresets).first(kPointCount)).min;
}

void Codec<Anchors>::Read(const Data& data, Anchors& anchors, const Reading&) {
  if (data.kind != Data::Kind::List) {
    const Preset& preset = ReadPreset(data, kPresets);
    anchors = {preset.min, preset.max};
  } else if (data.items.size() == 2) {
    // Two numbers make a point, so [0.5, 1] equals "top". Other lists are read as min x, min y,
    // max x, max y: [0, 1, 1, 1] equals "top-edge".
    anchors.min = anchors.max = ReadAs<Vec2>(data);
  } else {
    const auto sides = ReadAs<Vec4>(data);
    anchors = {{sides[0], sides[1]}, {sides[2], sides[3]}};
  }
}

}  // namespace engine
