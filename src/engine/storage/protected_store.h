#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Texts that are saved encrypted, under a random key of this installation. docs/backend.md says what that is worth.
class ProtectedStore {
 public:
  static constexpr const char* kSaveFile = "PROTECTED";
  static constexpr const char* kKeyFile = "PROTECTED.key";

  /// Empty if there is none, if it was tampered with, or if the key is lost.
  static std::string Get(std::string_view name);
  /// Saved at once. Throws if there is no key yet and none can be written.
  static void Set(std::string_view name, std::string_view text);
  static void Delete(std::string_view name);
};

}  // namespace engine
