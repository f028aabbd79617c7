#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on 127.0.0.1 that plays the backend. It checks every signature, and answers a bad one with 401.
class LoopbackServer {
 public:
  static constexpr const char* kClientId = "TheClient";
  static constexpr const char* kClientSecret = "SECRETofTheClient";

  struct Received {
    /// "METHOD /path?own=parameters", then " form:BODY" or " json:BODY" if there is one. Nothing is decoded.
    std::string summary;
    /// The names of the parameters that the client added, in order.
    std::vector<std::string> signature;
    std::map<std::string, std::string> query;
  };

  /// With a file, it speaks HTTPS under a new self-signed certificate for "localhost", which it writes there.
  explicit LoopbackServer(const std::filesystem::path& certificateFile = {});
  ~LoopbackServer();

  /// The signing key that goes with a token.
  static std::string KeyFor(const std::string& token) { return "SECRETkey" + std::to_string(token.size()); }

  /// What a Basic authorization header carries after "Basic ".
  static std::string Authorization(const std::string& id, const std::string& secret);

  int Port() const;
  /// How every request is answered from now on.
  void Answer(int status, std::string body);
  /// Answers as `Answer` does, with "{authorization}", "{target}" and "{body}" in `pattern` standing for the
  /// request's Authorization header, its path with the query, and its body, as they came.
  void Echo(int status, std::string pattern);
  /// Leaves requests unanswered from now on.
  void Stall();
  /// The requests since the last call.
  std::vector<Received> Take();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace test
