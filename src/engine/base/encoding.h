#pragma once

#include <string>

namespace engine {

inline constexpr const char* kUtf8 = "UTF-8";

/// Converts text between encodings named as in "UTF-16" or "ISO-8859-1". Throws if that cannot be done.
std::string Recode(std::string text, const std::string& from, const std::string& to);

}  // namespace engine
