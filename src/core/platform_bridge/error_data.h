#pragma once

#include <string>

#include "engine/base/fields.h"

namespace game {

/// One failed backend request, in the shape of the backend's error envelope.
struct ErrorData {
  static void Describe(engine::Fields<ErrorData>& fields);
  static ErrorData HttpError(int errorCode, std::string request, std::string errmsg, std::string errorTrace,
                             std::string requestParams);

  /// Whether `ErrorCode` is an HTTP status rather than one of the backend's own codes.
  bool IsHttpError() const;
  /// A report of five lines.
  std::string ToString() const;

  /// 0 when no response arrived.
  int ErrorCode = 0;
  std::string Request;
  std::string Errmsg;
  std::string ErrorTrace;
  std::string RequestParams;
};

}  // namespace game
