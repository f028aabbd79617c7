/*
 * Sets the game's starting language and dresses a label in the style that matches its font and
 * outline. The language is chosen without any node. For a label, OnCreate first finds the text and
 * subscribes to its localizer, then OnLocalized loads the style, both at start and on the
 * localizer's signal.
 */
#include "core/flow/text_material_controller.h"

#include <algorithm>
#include <array>

#include "core/services/addressable_system.h"
#include "engine/base/host.h"
#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"

namespace game {
namespace {

/// Any other system starts in English.
constexpr std::array kSystemLanguages{
    "French", "German", "Japanese", "Korean", "Spanish", "ChineseSimplified", "ChineseTraditional",
};

}  // namespace

void TextMaterialController::Describe(engine::Fields<TextMaterialController>& fields) {
  fields("outlineType", &TextMaterialController::outlineType);
}

void TextMaterialController::Initialize() {
  AddressableSystem::PreloadAssets<engine::TextStyle>("FontMaterial");
  const engine::Host& host = engine::CurrentHost();
  if (host.debugBuild) return;
  const bool isOffered = std::ranges::count(kSystemLanguages, host.systemLanguage) > 0;
  engine::Slot<engine::Localization>().SetLanguage(isOffered ? host.systemLanguage : "English");
}

void TextMaterialController::OnCreate() {
  textLabel = GetNode().Get<engine::Text>();
  if (auto* localize = GetNode().Get<engine::Localize>()) localize->localized.Connect(this, [this] { OnLocalized(); });
}

engine::Task<> TextMaterialController::OnLocalized() {
  if (!textLabel || outlineType == OutlineType::none) co_return;
  // The font is read anew at each call, so a label whose font has changed gets an address for the
  // new one.
  const std::string address = fmt::format("{}_{}", textLabel->GetFont().Name(), engine::NameOf(outlineType));
  textLabel->style = co_await AddressableSystem::LoadAsset<engine::TextStyle>(address);
}

}  // namespace game
