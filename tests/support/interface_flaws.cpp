#include "support/interface_flaws.h"

#include <algorithm>
#include <filesystem>

#include "desktop/folders.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/design_space.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace test {
namespace {

constexpr float kSmallestText = 30;
constexpr float kTolerance = 0.1f;
/// In design units: what the kit leaves between a video button's play mark and its word.
constexpr float kIconGap = 8;
/// In ems of the text: less than a thin space between an inline sprite and a letter reads as one blot.
constexpr float kSpriteGap = 0.1f;

bool IsOnScreen(const engine::Node& node) {
  const engine::Rect rect = engine::WorldRectOf(node);
  const engine::Rect screen = engine::DesignScreen();
  return screen.Contains(rect.min + kTolerance) && screen.Contains(rect.max - kTolerance);
}

engine::Rect InWorld(const engine::Node& node, const engine::Rect& rect) {
  const engine::Bounds bounds =
      engine::Bounds{engine::Vec3(rect.min, 0), engine::Vec3(rect.max, 0)}.Transformed(node.WorldMatrix());
  return {engine::Vec2(bounds.min), engine::Vec2(bounds.max)};
}

/// How far apart two rectangles are; below zero where they overlap.
float Gap(const engine::Rect& one, const engine::Rect& other) {
  const engine::Vec2 apart = glm::max(other.min - one.max, one.min - other.max);
  return std::max(apart.x, apart.y);
}

/// The button that a node belongs to, if any.
const engine::Node* ButtonOf(const engine::Node& node) {
  for (const engine::Node* above = &node; above != nullptr; above = above->Parent()) {
    if (above->Get<engine::Button>() != nullptr) return above;
  }
  return nullptr;
}

bool IsWithin(const engine::Node& node, const engine::Node& ancestor) {
  for (const engine::Node* above = &node; above != nullptr; above = above->Parent()) {
    if (above == &ancestor) return true;
  }
  return false;
}

/// What an icon covers: its sprite as large as fits in its rectangle.
engine::Rect IconArea(const engine::Node& node, const engine::Image& icon) {
  const engine::Rect rect = engine::RectOf(node);
  const engine::Vec2 stretch = rect.Size() / icon.sprite->size;
  return InWorld(node, engine::AlignIn(rect, icon.sprite->size * glm::min(stretch.x, stretch.y), engine::Vec2(0.5f)));
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
  return outer.Contains(inner.min + kTolerance) && outer.Contains(inner.max - kTolerance);
}

/// A text whose inline sprite touches a letter beside it, or that comes too near an icon of the button that it is in.
/// Only what lies inside the button counts: a badge, a lock or a pointing hand on its edge is meant to overlap it.
void AddCrowding(const engine::Node& node, engine::Text& text, const std::vector<const engine::Node*>& icons,
                 std::vector<std::string>& flaws) {
  const std::vector<engine::Text::Place> places = text.Places();
  if (places.empty()) return;
  for (size_t i = 1; i < places.size(); ++i) {
    const engine::Rect& before = places[i - 1].area;
    const engine::Rect& after = places[i].area;
    const bool sameLine = std::abs(before.Center().y - after.Center().y) < text.ShownSize() * 0.5f;
    if (places[i - 1].isSprite != places[i].isSprite && sameLine &&
        after.min.x - before.max.x < kSpriteGap * text.ShownSize()) {
      flaws.push_back(fmt::format("{}: the sprite in \"{}\" touches a letter", node.Path(), text.GetText()));
      break;
    }
  }
  engine::Rect words = places.front().area;
  for (const engine::Text::Place& place : places) {
    words = {glm::min(words.min, place.area.min), glm::max(words.max, place.area.max)};
  }
  words = InWorld(node, words);
  const engine::Node* button = ButtonOf(node);
  if (button == nullptr || !Holds(engine::WorldRectOf(*button), words)) return;
  for (const engine::Node* icon : icons) {
    if (ButtonOf(*icon) != button || IsWithin(node, *icon)) continue;
    const engine::Rect area = IconArea(*icon, *icon->Get<engine::Image>());
    if (!Holds(engine::WorldRectOf(*button), area)) continue;
    if (const float gap = Gap(words, area); gap < kIconGap - kTolerance) {
      flaws.push_back(
          fmt::format("{}: \"{}\" comes within {:.0f} of {}", node.Path(), text.GetText(), gap, icon->Path()));
    }
  }
}

}  // namespace

std::vector<std::string> InterfaceFlaws() {
  std::vector<std::string> flaws;
  const std::vector<engine::Shown> shown = engine::Slot<engine::Interface>().Collect();
  std::vector<const engine::Node*> icons;
  for (const engine::Shown& each : shown) {
    const auto* image = each.node->Get<engine::Image>();
    if (each.space == engine::CanvasSpace::Screen && image != nullptr && image->keepAspect && image->sprite &&
        ButtonOf(*each.node) != nullptr) {
      icons.push_back(each.node);
    }
  }
  for (const engine::Shown& each : shown) {
    if (each.space != engine::CanvasSpace::Screen) continue;
    const engine::Node& node = *each.node;
    if (auto* text = node.Get<engine::Text>(); text != nullptr && !text->GetText().empty()) {
      if (text->Overflows()) flaws.push_back(fmt::format("{}: \"{}\" overflows", node.Path(), text->GetText()));
      const float size = text->ShownSize() * node.WorldScale().y;
      if (size < kSmallestText - kTolerance) flaws.push_back(fmt::format("{}: is of size {:.0f}", node.Path(), size));
      AddCrowding(node, *text, icons, flaws);
    }
    if (node.Get<engine::Button>() != nullptr && !each.clip && !IsOnScreen(node)) {
      flaws.push_back(node.Path() + ": is off the screen");
    }
  }
  return flaws;
}

std::vector<std::string> OfferedLanguages() {
  constexpr std::string_view kSuffix = ".lang.yaml";
  std::vector<std::string> languages;
  for (const auto& entry : std::filesystem::directory_iterator(desktop::AssetFolder() / "text")) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(kSuffix)) languages.push_back(name.substr(0, name.size() - kSuffix.size()));
  }
  std::ranges::sort(languages);
  return languages;
}

}  // namespace test
