/*
 * Turns numbers into short texts and wraps a few node, button and label operations with checks.
 * ToShortString picks the unit and scales the number, CutDecimalWithN splits off the tenths, and
 * DigitsOfTenths does the rounding beneath both.
 */
#include "core/framework/extension_tools.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr int kSignificantDigits = 15;

/// The digits of ten times `magnitude`, rounded to a whole number. The rounding is done on the decimal form, because
/// the double nearest to 1.15 lies just below it and would round down.
std::string DigitsOfTenths(double magnitude) {
  const std::string scientific = fmt::format("{:.{}e}", magnitude, kSignificantDigits - 1);
  const size_t exponentAt = scientific.find('e');
  const int exponent = std::stoi(scientific.substr(exponentAt + 1));
  std::string digits = scientific.front() + scientific.substr(2, exponentAt - 2);

  // The digits before the decimal point, plus one for the tenths. For 1.15 the exponent is 0, so
  // two digits, 11, are kept and the 5 after them raises the result to 12, read as 1.2.
  const int wanted = exponent + 2;
  // Below 0.01 even ten times the number rounds to 0. From 0.01 up to 0.1 no digit is kept and the
  // first one decides the rounding, so 0.05 gives 1.
  if (wanted < 0) return "0";
  if (wanted >= kSignificantDigits) return digits.append(wanted - kSignificantDigits, '0');
  return std::to_string(std::stoll("0" + digits.substr(0, wanted)) + (digits[wanted] >= '5' ? 1 : 0));
}

}  // namespace

std::string ExtensionTools::ToShortString(double number) {
  // Written out, because repeated multiplication drifts from the exact powers.
  static constexpr std::array kPowers{1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e27, 1e30, 1e33, 1e36, 1e39, 1e42};
  if (number < 0) return "-" + ToShortString(-number);
  for (size_t unit = 0; unit < shortUnits.size() && number >= kPowers[unit]; ++unit) {
    // 1250 is divided by 1e3 and becomes "1.3K". The table has one power more than there are
    // units, so unit + 1 stays in range; from 1e42 on no unit fits and the plain digits are
    // written.
    if (number < kPowers[unit + 1]) return CutDecimalWithN(number / kPowers[unit], 1) + shortUnits[unit];
  }
  return CutDecimalWithN(number, 1);
}

std::string ExtensionTools::CutDecimalWithN(double number, int decimals) {
  if (!std::isfinite(number)) return engine::ToText(number);
  std::string text = DigitsOfTenths(std::abs(number));
  const char tenths = text.back();
  text.pop_back();
  if (text.empty()) text = "0";
  if (decimals > 0 && tenths != '0') text += {'.', tenths};
  // -0.04 rounds to "0" and so loses its sign.
  return number < 0 && text != "0" ? "-" + text : text;
}

std::string ExtensionTools::Translation(std::string_view itemKey) { return engine::Translate(itemKey); }

void ExtensionTools::AssignText(engine::Ref<engine::Text> text, std::string content) {
  if (text->GetText() != content) text->SetText(std::move(content));
}

void ExtensionTools::SetOnClick(engine::Ref<engine::Button> button, std::function<void()> action, engine::Owner owner) {
  if (!button) return;
  button->clicked.Clear();
  button->clicked.Connect(owner, std::move(action));
}

void ExtensionTools::ShowOnly(const engine::Node& parent, const engine::Node* child) {
  for (engine::Node* each : parent.Children()) each->SetActive(each == child);
}

engine::Node& ExtensionTools::RequireNode(std::string_view path) {
  engine::Node* node = engine::FindNode(path);
  if (node == nullptr) throw std::runtime_error(fmt::format("The scene has no '{}'.", path));
  return *node;
}

void ExtensionTools::TrySetActive(engine::Ref<engine::Node> node, bool isActive) {
  if (node && node->IsActiveSelf() != isActive) node->SetActive(isActive);
}

}  // namespace game
