#pragma once

#include <array>
#include <concepts>
#include <deque>
#include <functional>
#include <optional>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Small conveniences for numbers, nodes, vectors and labels.
class ExtensionTools {
 public:
  /// Entry k stands for 1000 to the power k + 1.
  static constexpr std::array shortUnits{"K", "M", "B", "T", "AA", "AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI"};

  /// At most one decimal and, from 1000 on, a unit: "999", "1.3K", "-2M".
  static std::string ToShortString(double number);
  static std::string ToShortString(std::integral auto number) { return ToShortString(static_cast<double>(number)); }
  /// Rounds to one decimal, halves away from zero; then keeps at most `decimals`, and no trailing zero.
  static std::string CutDecimalWithN(double number, int decimals);

  /// The text of a term in the current language.
  static std::string Translation(std::string_view itemKey);
  /// Leaves the label alone if it shows that text already.
  static void AssignText(engine::Ref<engine::Text> text, std::string content);
  /// Makes `action` the only listener of the button, if there is such a button. It ends with `owner`.
  static void SetOnClick(engine::Ref<engine::Button> button, std::function<void()> action, engine::Owner owner = {});

  /// Does nothing if there is no such node.
  static void TrySetActive(engine::Ref<engine::Node> node, bool isActive);
  /// Activates one child, which may be null, and deactivates the others.
  static void ShowOnly(const engine::Node& parent, const engine::Node* child);
  /// The first active node at a path, which has to be there.
  static engine::Node& RequireNode(std::string_view path);

  template <class T>
  static T& GetOrAddComponent(engine::Node& node) {
    T* component = node.Get<T>();
    return component != nullptr ? *component : node.Add<T>();
  }

  /// The components that `With` replaces.
  struct Coordinates {
    std::optional<float> x, y, z;
  };
  static engine::Vec3 With(engine::Vec3 original, Coordinates changes) {
    return {changes.x.value_or(original.x), changes.y.value_or(original.y), changes.z.value_or(original.z)};
  }
  static engine::Vec3 Offset(engine::Vec3 original, float x, float y, float z) {
    return original + engine::Vec3(x, y, z);
  }
  static float Cross(engine::Vec2 p1, engine::Vec2 p2) { return p1.x * p2.y - p1.y * p2.x; }

  /// Hooks for a developer's notes; both are silent.
  static void DebugLog(std::string_view /*note*/) {}
  static void DebugLogError(std::string_view /*note*/) {}

  /// The last element ends on top.
  template <class T>
  static std::stack<T> List2Stack(const std::vector<T>& list) {
    return std::stack<T>(std::deque<T>(list.begin(), list.end()));
  }
  /// The top comes first.
  template <class T>
  static std::vector<T> Stack2List(std::stack<T> stack) {
    std::vector<T> list;
    for (; !stack.empty(); stack.pop()) list.push_back(std::move(stack.top()));
    return list;
  }
};

}  // namespace game
