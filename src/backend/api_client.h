#pragma once

#include <optional>
#include <string>

#include "backend/api_request.h"
#include "backend/api_response.h"

namespace game {

/// The address, authentication and signature for one request.
struct ApiClient {
  PendingReply Execute(ApiRequest request) const;

  std::string baseUrl;
  std::optional<engine::HttpLogin> basicAuth;
  /// These end the query, whatever the method.
  ApiParameters defaultParameters;
  /// What the signature was made with. It is not sent.
  std::string macKey;
};

}  // namespace game
