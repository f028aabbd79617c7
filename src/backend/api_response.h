#pragma once

#include <optional>

#include "backend/api_request.h"
#include "core/platform_bridge/error_data.h"
#include "core/platform_bridge/json_tool.h"

namespace game {

/// Whatever came of a backend request, be it an answer or the lack of one.
struct ApiReply : engine::HttpReply {
  bool IsSuccessful() const { return status >= 200 && status <= 299; }

  /// With the client's parameters after its own.
  ApiRequest request;
};

using PendingReply = engine::Task<ApiReply>;

/// Tells the backend's errors from its successes, reports them, and reads bodies.
class ApiResponse {
 public:
  /// Whether the body has all the words of the backend's error envelope in it.
  static bool IsApiError(const ApiReply& response);
  static bool IsError(const ApiReply& response);
  /// Holds no credential, so that it can be logged.
  static ErrorData Error(const ApiReply& response);

  /// Passes an error to `PelloraSystem::RequestErrorCallback` or logs a success, and yields the response unchanged.
  static PendingReply ResponsePostProcessing(PendingReply pending);

  /// Nothing unless the body is a `T`.
  template <class T>
  static std::optional<T> Data(const ApiReply& response) {
    return JsonTool::JsonToObject<T>(response.body);
  }
};

}  // namespace game
