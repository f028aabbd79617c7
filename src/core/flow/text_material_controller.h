#pragma once

#include "engine/base/task.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// The name of a variant ends the address of its text style, as in "Title_outline_1".
enum class OutlineType { none, outline_1, outline_2 };

/// Gives the text on its node an outline that suits its font. It also chooses the language at start-up.
class TextMaterialController : public engine::Component {
 public:
  static void Describe(engine::Fields<TextMaterialController>& fields);

  /// Starts loading the text styles and, except in a debug build, takes on the system's language.
  static void Initialize();

  void OnCreate() override;
  void OnStart() override { OnLocalized(); }

  /// If the style cannot be loaded, the text keeps the one it has.
  engine::Task<> OnLocalized();

  OutlineType outlineType = OutlineType::outline_1;

 private:
  engine::Ref<engine::Text> textLabel;
};

}  // namespace game
