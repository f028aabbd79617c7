/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers with what the test last set. A
 * request goes through State::Handle, which records a summary, waits while the server is stalled,
 * checks the signature and then builds the response. The test's thread and the handlers meet in
 * State, under its mutex. The constructor returns once the server runs, and the destructor lets
 * held requests go before it stops.
 */
#include "backend/loopback_server.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/sha.h>

#include "engine/base/text.h"

namespace test {
namespace {

std::string Sha1(const std::string& text) {
  std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
  SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// A request with a token is signed with that token's key and must carry no Authorization header.
// One without a token needs the client's Basic header, and its key is the SHA-1 of ID and secret.
// Names and values are hashed run together, with no separator between the pairs.
bool IsSigned(const httplib::Request& request) {
  const auto value = [&request](const char* name) { return request.get_param_value(name); };
  const std::string middle = "timestamp=" + value("timestamp") + "random_str=" + value("random_str") + "mac_key=";
  if (request.has_param("token")) {
    return !request.has_header("Authorization") &&
           value("mac") == Sha1("token=" + value("token") + middle + LoopbackServer::KeyFor(value("token")));
  }
  const std::string id = LoopbackServer::kClientId;
  const auto basic = httplib::make_basic_authentication_header(id, LoopbackServer::kClientSecret);
  return request.get_header_value("Authorization") == basic.second &&
         value("mac") == Sha1(middle + Sha1(id + LoopbackServer::kClientSecret));
}

LoopbackServer::Received Summarise(const httplib::Request& request) {
  LoopbackServer::Received received{.query = {request.params.begin(), request.params.end()}};
  const std::vector<std::string_view> target = engine::Split(request.target, '?');
  received.summary = fmt::format("{} {}", request.method, target.front());
  // The client's own parameters come first; from token or timestamp on, all names count as
  // signature. So /friendship?page=1&count=5&token=x becomes /friendship?page=1&count=5, with the
  // separator turning from ? to & after its first use.
  char separator = '?';
  for (const std::string_view pair : engine::Split(target.back(), '&')) {
    const std::string_view name = engine::Split(pair, '=').front();
    if (name == "token" || name == "timestamp" || !received.signature.empty()) {
      received.signature.emplace_back(name);
    } else {
      received.summary.append(1, std::exchange(separator, '&')).append(pair);
    }
  }
  const std::string type = request.get_header_value("Content-Type");
  if (type == "application/json") received.summary += " json:";
  if (type == "application/x-www-form-urlencoded") received.summary += " form:";
  received.summary += request.body;
  return received;
}

std::unique_ptr<httplib::Server> MakeSecureServer(const std::filesystem::path& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_set_pubkey(certificate, key.get());
  X509_sign(certificate, key.get(), EVP_sha256());
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
  // The TLS context takes its own references, so both owners may release theirs on return.
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::State {
  void Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recording comes before the wait, so Take also shows a request that is still held back.
    received.push_back(Summarise(request));
    // Waiting gives up the mutex, which Answer needs. Status and body are read afterwards, so a
    // held request gets the newest answer.
    released.wait(lock, [this] { return !stalled; });
    response.status = IsSigned(request) ? status : 401;
    // A client that followed a 302 would turn up with a second request, for this path.
    response.set_header("Location", "/elsewhere");
    std::string content = body;
    if (echo) {
      const std::string authorization = request.get_header_value("Authorization");
      content =
          engine::ReplaceAll(engine::ReplaceAll(content, "{authorization}", authorization), "{target}", request.target);
      // The body goes in last, so a {target} inside it stays as it came.
      content = engine::ReplaceAll(content, "{body}", request.body);
    }
    response.set_content(content, "application/json");
  }

  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::thread listener;

  // Guards the fields that follow it.
  std::mutex mutex;
  std::condition_variable released;
  bool stalled = false;
  int status = 200;
  std::string body;
  bool echo = false;
  std::vector<Received> received;
};

LoopbackServer::LoopbackServer(const std::filesystem::path& certificateFile) : state_(std::make_unique<State>()) {
  setenv("no_proxy", "*", 1);
  state_->server = certificateFile.empty() ? std::make_unique<httplib::Server>() : MakeSecureServer(certificateFile);
  httplib::Server& server = *state_->server;
  const httplib::Server::Handler handle = std::bind_front(&State::Handle, state_.get());
  server.Get(".*", handle).Post(".*", handle).Patch(".*", handle).Delete(".*", handle);
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port < 0) throw std::runtime_error("No port is free on loopback.");
  // listen_after_bind blocks until the server is stopped, so it needs a thread.
  state_->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // A handler still waiting would keep the listener from ending, and join would hang.
  Answer(503, "");
  state_->server->stop();
  state_->listener.join();
}

std::string LoopbackServer::Authorization(const std::string& id, const std::string& secret) {
  return httplib::make_basic_authentication_header(id, secret).second.substr(std::string_view("Basic ").size());
}

int LoopbackServer::Port() const { return state_->port; }

void LoopbackServer::Answer(int status, std::string body) {
  const std::scoped_lock lock(state_->mutex);
  state_->status = status;
  state_->body = std::move(body);
  state_->echo = false;
  state_->stalled = false;
  state_->released.notify_all();
}

void LoopbackServer::Echo(int status, std::string pattern) {
  // Answer locks the same mutex, which is not recursive, so the lock here comes after the call.
  // Answer also clears echo, so the flag has to be set last.
  Answer(status, std::move(pattern));
  const std::scoped_lock lock(state_->mutex);
  state_->echo = true;
}

void LoopbackServer::Stall() {
  const std::scoped_lock lock(state_->mutex);
  state_->stalled = true;
}

std::vector<LoopbackServer::Received> LoopbackServer::Take() {
  const std::scoped_lock lock(state_->mutex);
  return std::exchange(state_->received, {});
}

}  // namespace test
