#include "support/interface_flaws.h"

#include <algorithm>
#include <filesystem>

#include "desktop/folders.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/design_space.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace test {
namespace {

constexpr float kSmallestText = 30;
constexpr float kTolerance = 0.1f;

bool IsOnScreen(const engine::Node& node) {
  const engine::Rect rect = engine::WorldRectOf(node);
  const engine::Rect screen = engine::DesignScreen();
  return screen.Contains(rect.min + kTolerance) && screen.Contains(rect.max - kTolerance);
}

}  // namespace

std::vector<std::string> InterfaceFlaws() {
  std::vector<std::string> flaws;
  for (const engine::Shown& shown : engine::Slot<engine::Interface>().Collect()) {
    if (shown.space != engine::CanvasSpace::Screen) continue;
    const engine::Node& node = *shown.node;
    if (auto* text = node.Get<engine::Text>(); text != nullptr && !text->GetText().empty()) {
      if (text->Overflows()) flaws.push_back(fmt::format("{}: \"{}\" overflows", node.Path(), text->GetText()));
      const float size = text->ShownSize() * node.WorldScale().y;
      if (size < kSmallestText - kTolerance) flaws.push_back(fmt::format("{}: is of size {:.0f}", node.Path(), size));
    }
    if (node.Get<engine::Button>() != nullptr && !shown.clip && !IsOnScreen(node)) {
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
