#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/net/http.h"

namespace game {

/// One named value of a backend request.
struct ApiParameter {
  /// A number in decimal.
  std::string Text() const;

  std::string name;
  std::variant<std::string, int64_t> value;
};

/// In the order in which they are sent. A list repeats its name.
using ApiParameters = std::vector<ApiParameter>;

/// A request to the backend. Its parameters travel in the query (GET, DELETE), as a form (POST) or as JSON (PATCH).
struct ApiRequest {
  std::string uri;
  engine::HttpMethod method = engine::HttpMethod::GET;
  ApiParameters parameters;
  /// Takes the place of a body made of the parameters.
  std::optional<std::string> jsonBody;
};

}  // namespace game
