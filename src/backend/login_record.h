#pragma once

#include <string>

namespace game {

/// The stored JSON of the logged-in `Self`, kept in the protected store.
class LoginRecord {
 public:
  /// Empty when nobody is logged in. A record among the plain preferences is moved to the protected store first.
  static std::string Read();
  static void Write(const std::string& json);
  static void Delete();
};

}  // namespace game
