#pragma once

#include <set>
#include <string>

#include "backend/api_request.h"

namespace game {

/// Keeps the backend's secrets out of every log line and error report, whatever repeats them: the client secrets of
/// both builds as they are configured, with the Basic authorization that each makes, and every credential that a
/// request of this run has carried, each also as it travels percent-encoded. Credentials in JSON are emptied as well.
class SecretMask {
 public:
  /// Hides a secret for the rest of the run.
  static void Add(const std::string& secret);
  /// Hides the values of those parameters that are credentials.
  static void AddCredentials(const ApiParameters& parameters);
  /// Hides the login's secret and the authorization that it is sent as.
  static void AddLogin(const engine::HttpLogin& login);

  /// A copy of `text` that is safe to log or report.
  static std::string Masked(std::string text);
  /// Sends every line of the engine's log through `Masked`.
  static void Install();

 private:
  std::set<std::string> secrets_;
};

}  // namespace game
