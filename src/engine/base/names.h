#pragma once

// The names of types and enumerators, taken from the compiler so that no list of them has to be kept by hand.

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T>
concept Enum = std::is_enum_v<T>;

namespace detail {

/// Enumerators are looked for among the values from 0 to just below this.
inline constexpr int kEnumLimit = 112;

/// Cuts "Name" out of a signature that ends in "[T = game::Name]". Empty for an unnamed value: "[V = (game::E)7]".
constexpr std::string_view LastName(std::string_view signature) {
  signature.remove_suffix(1);
  signature.remove_prefix(signature.find_last_of(": )") + 1);
  return signature.front() >= '0' && signature.front() <= '9' ? std::string_view() : signature;
}

template <class T>
constexpr const char* TypeSignature() {
  return __PRETTY_FUNCTION__;
}

template <auto Value>
constexpr const char* ValueSignature() {
  return __PRETTY_FUNCTION__;
}

template <Enum E>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
  return std::array{LastName(ValueSignature<static_cast<E>(Values)>())...};
}(std::make_integer_sequence<int, kEnumLimit>());

}  // namespace detail

/// A class's name without its namespace.
template <class T>
constexpr std::string_view TypeName() {
  return detail::LastName(detail::TypeSignature<T>());
}

/// An enumerator's name; empty for a value that has none.
template <Enum E>
constexpr std::string_view NameOf(E value) {
  const auto index = static_cast<size_t>(value);
  return index < detail::kEnumLimit ? detail::kEnumNames<E>[index] : std::string_view();
}

/// Every enumerator, in the order of their values.
template <Enum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (int value = 0; value < detail::kEnumLimit; ++value) {
    if (!detail::kEnumNames<E>[value].empty()) values.push_back(static_cast<E>(value));
  }
  return values;
}

template <Enum E>
std::optional<E> ParseEnum(std::string_view name) {
  for (int value = 0; value < detail::kEnumLimit && !name.empty(); ++value) {
    if (detail::kEnumNames<E>[value] == name) return static_cast<E>(value);
  }
  return std::nullopt;
}

}  // namespace engine
