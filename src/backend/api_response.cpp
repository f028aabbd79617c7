#include "backend/api_response.h"

#include <algorithm>
#include <array>

#include "backend/secret_mask.h"
#include "core/platform_bridge/pellora_system.h"
#include "engine/base/log.h"

namespace game {
namespace {

constexpr std::array kEnvelopeWords{"errcode", "error_trace", "errmsg", "request_params", "request"};

ErrorData ErrorFromStatus(const ApiReply& response) {
  std::string parameters;
  for (const ApiParameter& parameter : response.request.parameters) {
    parameters += fmt::format("{}{}={}", parameters.empty() ? "" : "&", parameter.name, parameter.Text());
  }
  return ErrorData::HttpError(response.status, response.request.uri, response.failure, response.failureDetail,
                              parameters);
}

}  // namespace

bool ApiResponse::IsApiError(const ApiReply& response) {
  return std::ranges::all_of(kEnvelopeWords,
                             [&response](const char* word) { return response.body.find(word) != std::string::npos; });
}

bool ApiResponse::IsError(const ApiReply& response) { return !response.IsSuccessful() || IsApiError(response); }

ErrorData ApiResponse::Error(const ApiReply& response) {
  const std::optional<ErrorData> envelope = IsApiError(response) ? Data<ErrorData>(response) : std::nullopt;
  ErrorData error = envelope ? *envelope : ErrorFromStatus(response);
  for (std::string* text : {&error.Request, &error.Errmsg, &error.ErrorTrace, &error.RequestParams}) {
    *text = SecretMask::Masked(*text);
  }
  return error;
}

PendingReply ApiResponse::ResponsePostProcessing(PendingReply pending) {
  ApiReply response = co_await pending;
  if (IsError(response)) {
    PelloraSystem::Instance()->RequestErrorCallback.Emit(Error(response));
  } else {
    engine::LogInfo("Request: {}, Response: {}", response.request.uri, response.body);
  }
  co_return response;
}

}  // namespace game
