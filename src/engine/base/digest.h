#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Forty lower-case hexadecimal digits.
std::string Sha1Hex(std::string_view bytes);

/// Standard base64, with padding, as HTTP Basic authentication sends a login.
std::string Base64(std::string_view bytes);

/// A random identifier such as "3f2b8c1e-9d4a-4c6f-8b1a-2e7d5f0c9a34", from the system's own randomness.
std::string NewGuid();

}  // namespace engine
