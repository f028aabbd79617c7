// What the backend answers: a status and a body, which may be a record, an error envelope or anything else. The
// client tells errors from successes, reads records and makes reports that are safe to log.

#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "backend/api_response.h"
#include "backend/secret_mask.h"
#include "backend/user.h"
#include "support/test_app.h"

namespace {

constexpr std::string_view kSecret = "tok-5f2a";

game::ApiReply ReplyFrom(FuzzedDataProvider& input) {
  game::ApiReply reply;
  reply.status = input.ConsumeIntegralInRange(0, 599);
  reply.failure = input.ConsumeRandomLengthString();
  reply.request.uri = "users/7/profile";
  reply.request.parameters = {{"token", std::string(kSecret)}, {"page", int64_t{1}}};
  reply.body = input.ConsumeRemainingBytesAsString();
  return reply;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const test::TestApp app;  // What the mask hides belongs to the running game.
  FuzzedDataProvider input(data, size);
  const game::ApiReply reply = ReplyFrom(input);
  game::SecretMask::AddCredentials(reply.request.parameters);
  if (game::ApiResponse::IsError(reply)) {
    const std::string report = game::ApiResponse::Error(reply).ToString();
    // A report is logged, so the request's credential must never be in it.
    if (report.find(kSecret) != std::string::npos) __builtin_trap();
  }
  (void)game::ApiResponse::Data<game::Self>(reply);
  (void)game::ApiResponse::Data<game::User>(reply);
  (void)game::ApiResponse::Data<game::ErrorData>(reply);
  if (game::SecretMask::Masked(reply.body).find(kSecret) != std::string::npos) __builtin_trap();
  (void)game::JsonTool::WithoutSecret(reply.body, "token");
  return 0;
}
