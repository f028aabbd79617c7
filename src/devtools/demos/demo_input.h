#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/ui/keyboard.h"

namespace game {

/// The named buttons and axes of the demos, as `DemoInput.config.yaml` binds them.
class DemoInput {
 public:
  static constexpr std::array kSuffixes{".config.yaml"};
  static void Describe(engine::Fields<DemoInput>& fields) { fields("bindings", &DemoInput::bindings); }

  static bool WasPressed(const std::string& button);
  /// -1, 0 or 1.
  static float Axis(const std::string& axis);

 private:
  struct Binding {
    static void Describe(engine::Fields<Binding>& fields) {
      fields("keys", &Binding::keys)("opposite", &Binding::opposite)("pointer", &Binding::pointer);
    }

    std::vector<engine::Key> keys;
    /// The keys that push an axis towards -1.
    std::vector<engine::Key> opposite;
    /// Whether a touch presses the button too.
    bool pointer = false;
  };

  static const Binding& Find(const std::string& name);

  std::map<std::string, Binding> bindings;
};

}  // namespace game
