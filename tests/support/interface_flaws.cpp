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
/// In design units: less room than this between a text and the screen's edge, or the edge of the button that it is
/// written on, looks cramped or cut off.
constexpr float kScreenMargin = 16;
constexpr float kButtonPadding = 24;
/// In design units: how far the letters of two texts may reach into each other before one hides the other.
constexpr float kOverlap = 4;
/// In ems of the text: less than a thin space between an inline sprite and a letter's outline reads as one blot.
constexpr float kSpriteGap = 0.15f;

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

/// What the letters and sprites of a text cover on the screen.
engine::Rect WordsOf(const engine::Node& node, const std::vector<engine::Text::Place>& places) {
  engine::Rect words = places.front().area;
  for (const engine::Text::Place& place : places) {
    words = {glm::min(words.min, place.area.min), glm::max(words.max, place.area.max)};
  }
  return InWorld(node, words);
}

/// A text whose inline sprite touches a letter beside it, or that comes too near an icon of the button that it is in
/// or that button's own edge. Only what lies inside the button counts: a badge, a lock or a pointing hand on its edge
/// is meant to overlap it.
void AddCrowding(const engine::Node& node, engine::Text& text, const std::vector<engine::Text::Place>& places,
                 const std::vector<const engine::Node*>& icons, std::vector<std::string>& flaws) {
  // A letter's outline reaches out from where its place begins.
  const float outline = text.style ? text.style->outline : 0;
  for (size_t i = 1; i < places.size(); ++i) {
    const engine::Rect& before = places[i - 1].area;
    const engine::Rect& after = places[i].area;
    const bool sameLine = std::abs(before.Center().y - after.Center().y) < text.ShownSize() * 0.5f;
    if (places[i - 1].isSprite != places[i].isSprite && sameLine &&
        after.min.x - before.max.x < (kSpriteGap + outline) * text.ShownSize()) {
      flaws.push_back(fmt::format("{}: the sprite in \"{}\" touches a letter", node.Path(), text.GetText()));
      break;
    }
  }
  const engine::Rect words = WordsOf(node, places);
  const engine::Node* button = ButtonOf(node);
  if (button == nullptr || !Holds(engine::WorldRectOf(*button), words)) return;
  const engine::Rect edges = engine::WorldRectOf(*button);
  // The mark on a badge that sticks out over the button's edge belongs to the badge, not to the button's face.
  for (const engine::Node* above = node.Parent(); above != button; above = above->Parent()) {
    if (above->Get<engine::Image>() != nullptr && !Holds(edges, engine::WorldRectOf(*above))) return;
  }
  // Across only: a line's height already holds some room above and below its letters.
  if (const float gap = std::min(words.min.x - edges.min.x, edges.max.x - words.max.x);
      gap < kButtonPadding - kTolerance) {
    flaws.push_back(fmt::format("{}: \"{}\" comes within {:.0f} of the edge of {}", node.Path(), text.GetText(), gap,
                                button->Path()));
  }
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

/// A text that reaches the screen's edge, or comes so near it that it looks cut off. One wholly off the screen, such
/// as a button slid away, shows nothing and counts as well placed.
void AddNearEdge(const engine::Node& node, const engine::Text& text, const engine::Rect& words,
                 std::vector<std::string>& flaws) {
  const engine::Rect screen = engine::DesignScreen();
  if (Gap(words, screen) >= 0) return;
  const engine::Vec2 room = glm::min(words.min - screen.min, screen.max - words.max);
  if (const float gap = std::min(room.x, room.y); gap < kScreenMargin - kTolerance) {
    flaws.push_back(
        fmt::format("{}: \"{}\" comes within {:.0f} of the screen's edge", node.Path(), text.GetText(), gap));
  }
}

/// A framed panel, a sliced sprite, that runs past the screen's edge, where its frame is lost and what it holds sits on
/// the edge. One that reaches across the whole screen that way, as a backdrop does, or lies wholly off it, is meant so.
void AddPanelPastEdge(const engine::Node& node, const engine::Image& image, std::vector<std::string>& flaws) {
  if (!image.sprite || image.keepAspect || image.sprite->slice.Total() == engine::Vec2(0)) return;
  const engine::Rect panel = engine::WorldRectOf(node);
  const engine::Rect screen = engine::DesignScreen();
  if (Gap(panel, screen) >= 0) return;
  for (int axis = 0; axis < 2; ++axis) {
    const bool across =
        panel.min[axis] <= screen.min[axis] + kTolerance && panel.max[axis] >= screen.max[axis] - kTolerance;
    const bool past =
        panel.min[axis] < screen.min[axis] - kTolerance || panel.max[axis] > screen.max[axis] + kTolerance;
    if (past && !across) {
      flaws.push_back(
          fmt::format("{}: runs past the screen's {} edge", node.Path(), axis == 0 ? "side" : "top or bottom"));
    }
  }
}

bool IsPartOfNumber(char32_t character) {
  return (character >= U'0' && character <= U'9') ||
         std::u32string_view(U"+-.,%:/").find(character) != std::u32string_view::npos;
}

/// A wrapped text with a line that holds nothing but a number, cut off from the words that it belongs to, such as the
/// 2 of a name that ends in one, or nothing but one letter, as where a Japanese word runs one character over.
void AddOrphans(const engine::Node& node, engine::Text& text, const std::vector<engine::Text::Place>& places,
                std::vector<std::string>& flaws) {
  if (text.LineCount() < 2) return;
  struct Line {
    float middle;
    int letters = 0;
    bool hasDigit = false;
    bool hasWord = false;
  };
  std::vector<Line> lines;
  for (const engine::Text::Place& place : places) {
    const float middle = place.area.Center().y;
    if (lines.empty() || std::abs(lines.back().middle - middle) > text.ShownSize() * 0.5f) lines.push_back({middle});
    if (place.isSprite) continue;
    ++lines.back().letters;
    if (!IsPartOfNumber(place.character)) lines.back().hasWord = true;
    if (place.character >= U'0' && place.character <= U'9') lines.back().hasDigit = true;
  }
  const bool hasWords = std::ranges::any_of(lines, &Line::hasWord);
  if (hasWords && std::ranges::any_of(lines, [](const Line& line) { return line.hasDigit && !line.hasWord; })) {
    flaws.push_back(fmt::format("{}: a number of \"{}\" stands alone on a line", node.Path(), text.GetText()));
  } else if (std::ranges::any_of(lines, [](const Line& line) { return line.letters == 1; })) {
    flaws.push_back(fmt::format("{}: a letter of \"{}\" stands alone on a line", node.Path(), text.GetText()));
  }
}

/// A text that lies over another one of the same window or display, where neither can be read. A window may cover
/// what is below it, so only texts of one are compared.
void AddOverlaps(const std::vector<std::pair<const engine::Node*, engine::Rect>>& texts,
                 std::vector<std::string>& flaws) {
  const auto windowOf = [](const engine::Node& node) {
    const std::string path = node.Path();
    const size_t first = path.find('/');
    return path.substr(0, first == std::string::npos ? first : path.find('/', first + 1));
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const auto& [one, oneWords] = texts[i];
      const auto& [other, otherWords] = texts[j];
      if (Gap(oneWords, otherWords) < -kOverlap && windowOf(*one) == windowOf(*other)) {
        flaws.push_back(fmt::format("{}: lies over {}", one->Path(), other->Path()));
      }
    }
  }
}

}  // namespace

std::vector<std::string> InterfaceFlaws() {
  std::vector<std::string> flaws;
  const std::vector<engine::Shown> shown = engine::Slot<engine::Interface>().Collect();
  std::vector<const engine::Node*> icons;
  std::vector<std::pair<const engine::Node*, engine::Rect>> texts;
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
      if (const std::vector<engine::Text::Place> places = text->Places(); !places.empty()) {
        AddCrowding(node, *text, places, icons, flaws);
        const engine::Rect words = WordsOf(node, places);
        if (!each.clip) {
          AddNearEdge(node, *text, words, flaws);
          texts.emplace_back(&node, words);
        }
        AddOrphans(node, *text, places, flaws);
      }
    }
    if (const auto* image = node.Get<engine::Image>(); image != nullptr && !each.clip) {
      AddPanelPastEdge(node, *image, flaws);
    }
    if (node.Get<engine::Button>() != nullptr && !each.clip && !IsOnScreen(node)) {
      flaws.push_back(node.Path() + ": is off the screen");
    }
  }
  AddOverlaps(texts, flaws);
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
