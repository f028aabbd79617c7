/*
 * Wraps one map of model data, notes the keys that are asked for and works out what colour names
 * mean. Building a part goes through `Find`, `Get` and `Count` first; `RejectOtherKeys` then
 * refuses what none of them named. Parts are linked from the inside outwards, and colours and the
 * test for circular inclusion climb that chain, so an outer part has to outlive those within it.
 */
#include "engine/render/model_part.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace engine::model {
namespace {

constexpr int kLargestCount = 1000;

/// The colours that every model knows by name.
struct Palette {
  static constexpr std::array kSuffixes{".palette.yaml"};
  static Palette Load(const AssetFile& file) { return {ReadAs<decltype(colors)>(file.Yaml())}; }

  std::map<std::string, Color, std::less<>> colors;
};

/// Takes `mark` and the number after it off the end of `text`; 1 if there is none.
float TakeFactor(std::string_view& text, char mark, const Data& source) {
  const size_t at = text.rfind(mark);
  if (at == std::string_view::npos) return 1;
  const std::optional<float> factor = ParseNumber<float>(text.substr(at + 1));
  if (!factor) source.Fail("expected a colour such as coral, coral*0.8 or coral/0.5");
  text = text.substr(0, at);
  return *factor;
}

}  // namespace

Part::Part(const Data& data, const Part* outer) : data_(data), outer_(outer) {
  if (data.kind != Data::Kind::Map) data.Fail("expected keys with values");
  if (const Data* names = data.Find("colors")) names->AsMap();
}

const Data* Part::Find(std::string_view key) {
  // Noted even if the key is absent, so that the list in an error message shows what could have
  // been given.
  knownKeys_.push_back(key);
  return data_.Find(key);
}

int Part::Count(std::string_view key, int fallback, int least) {
  const int count = Get(key, fallback);
  if (count < least || count > kLargestCount) {
    const Data* entry = data_.Find(key);
    (entry != nullptr ? *entry : data_).Fail(Fill("expected a {0} count from {1} to {2}", key, least, kLargestCount));
  }
  return count;
}

void Part::RejectOtherKeys() const {
  for (const Data& entry : data_.items) {
    if (std::ranges::find(knownKeys_, entry.key) != knownKeys_.end()) continue;
    std::string known;
    for (const std::string_view key : knownKeys_) known.append(known.empty() ? "" : ", ").append(key);
    entry.Fail("no such field here; there are " + known);
  }
}

Color Part::MainColor() const {
  if (const Data* color = data_.Find("color")) return ReadColor(*color);
  return outer_ != nullptr ? outer_->MainColor() : kWhite;
}

std::optional<Color> Part::FindColor(std::string_view key) {
  const Data* entry = Find(key);
  return entry != nullptr ? std::optional(ReadColor(*entry)) : std::nullopt;
}

Color Part::ReadColor(const Data& data) const {
  std::string_view name = data.AsText();
  // Opacity stands last, so it comes off first: coral*0.8/0.5 leaves coral*0.8. The other way
  // round, 0.8/0.5 would have to parse as one number.
  const float opacity = TakeFactor(name, '/', data);
  const float brightness = TakeFactor(name, '*', data);
  std::optional<Color> color = FindNamedColor(name);
  if (!color) color = Color::FromHex(name);
  if (!color) data.Fail(Fill("'{0}' is neither the name of a colour nor rrggbb", name));
  return Color::FromVec4(glm::clamp(color->ToVec4() * Vec4(Vec3(brightness), opacity), 0.0f, 1.0f));
}

std::optional<Color> Part::FindNamedColor(std::string_view name) const {
  // The outermost meaning wins, which is what lets a model be included in other colours.
  const Part* namer = nullptr;
  for (const Part* part = this; part != nullptr; part = part->outer_) {
    const Data* names = part->data_.Find("colors");
    if (names != nullptr && names->Find(name) != nullptr) namer = part;
  }
  if (namer != nullptr) {
    // The meaning is read from just outside the part that gives it. So coral: coral*0.8 refers to
    // the palette's coral instead of going round in circles, and one name cannot build on another
    // from the same `colors`.
    const Data& meaning = *namer->data_.Find("colors")->Find(name);
    const Data top{.kind = Data::Kind::Map};
    return Part(top, namer->outer_).ReadColor(meaning);
  }
  const Asset<Palette> palette = Slot<Assets>().Get<Palette>("Models");
  const auto found = palette->colors.find(name);
  return found != palette->colors.end() ? std::optional(found->second) : std::nullopt;
}

bool Part::IsInside(std::string_view address) const {
  if (outer_ == nullptr) return false;
  // Looks from the next part outwards, so a part that asks about its own model does not find
  // itself.
  const Data* included = outer_->data_.Find("model");
  return (included != nullptr && included->text == address) || outer_->IsInside(address);
}

}  // namespace engine::model
