#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/task.h"

namespace engine {

enum class HttpMethod { GET, POST, PATCH, DELETE };

/// The two halves of HTTP Basic authentication.
struct HttpLogin {
  std::string user;
  std::string password;
};

struct HttpRequest {
  HttpMethod method = HttpMethod::GET;
  std::string address;
  std::optional<HttpLogin> login;
  /// Empty for a request without a body.
  std::string contentType;
  std::string body;
};

struct HttpReply {
  /// 0 unless a whole answer arrived.
  int status = 0;
  std::string body;
  /// Why none arrived, in a few words and in full.
  std::string failure;
  std::string failureDetail;
};

/// What every exchange is held to; a slot.
struct HttpPolicy {
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
  std::chrono::milliseconds totalTimeout = std::chrono::seconds(30);
  size_t maxBodyBytes = size_t{16} << 20;
  /// A PEM file of certificates to trust in place of the system's bundle.
  std::string trustedCertificates;
};

/// Runs the exchange on a thread of its own and ends in a later step, also when no answer comes. Certificates and host
/// names are verified, and redirects are not followed. The end of the `App` breaks it off.
Task<HttpReply> SendHttp(HttpRequest request);

/// Makes a text safe as one segment of a path, or as a name or value in a query or form.
std::string PercentEncode(std::string_view text);
/// Undoes that; a % that two hexadecimal digits do not follow stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace engine
