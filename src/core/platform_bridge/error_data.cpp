/*
 * Names the fields of a failed request for the serializer, builds such a record and renders it as
 * text.
 */
#include "core/platform_bridge/error_data.h"

#include <utility>

#include <fmt/core.h>

namespace game {
namespace {

// IsHttpError tests for less than this, so 404 and the 0 of a request without a response count as
// HTTP errors, while 1000 does not.
constexpr int kFirstBackendCode = 1000;

}  // namespace

void ErrorData::Describe(engine::Fields<ErrorData>& fields) {
  fields("errcode", &ErrorData::ErrorCode)("request", &ErrorData::Request)("errmsg", &ErrorData::Errmsg);
  fields("error_trace", &ErrorData::ErrorTrace)("request_params", &ErrorData::RequestParams);
}

ErrorData ErrorData::HttpError(int errorCode, std::string request, std::string errmsg, std::string errorTrace,
                               std::string requestParams) {
  // Aggregate initialization goes by position, so these must keep the order in which the struct
  // declares its fields.
  return {errorCode, std::move(request), std::move(errmsg), std::move(errorTrace), std::move(requestParams)};
}

bool ErrorData::IsHttpError() const { return ErrorCode < kFirstBackendCode; }

std::string ErrorData::ToString() const {
  return fmt::format("Pellora Api Request Error {} \nErrmsg: {} \nRequest: {} \nRequestParams: {} \nErrorTrace: {} \n",
                     ErrorCode, Errmsg, Request, RequestParams, ErrorTrace);
}

}  // namespace game
