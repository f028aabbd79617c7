/*
 * Sends HTTP requests through a libcurl that is loaded at run time, and encodes and decodes
 * percent codes. `SendHttp` starts a thread that builds an `Exchange` and runs it, while the
 * coroutine looks once a step whether the reply is there. A transfer that fails comes back as a
 * reply with status 0 and a reason; an exception on the thread, such as a missing library, travels
 * through the future and fails the task.
 */
#include "engine/net/http.h"

#include <array>
#include <charconv>
#include <future>
#include <memory>
#include <stdexcept>
#include <stop_token>
#include <thread>

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include "engine/base/names.h"

namespace engine {
namespace {

/// The functions of libcurl. It is loaded at the first request: linked in, it and the thirty libraries behind it would
/// add some 9 ms to every start of a game that seldom needs them.
class Curl {
 public:
  static const Curl& Get() {
    // If the constructor throws, the static stays unmade and the next request tries again. Threads
    // that arrive together wait for one initialization.
    static const Curl kLoaded;
    return kLoaded;
  }

 private:
  static constexpr const char* kLibrary = "libcurl.so.4";

  Curl() {
    if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not be started.");
  }

  void* Find(const char* name) const {
    // A library that did not load and a function that it lacks end in the same message.
    void* function = library_ != nullptr ? dlsym(library_, name) : nullptr;
    if (function == nullptr) throw std::runtime_error(fmt::format("{} is missing or too old; install it.", kLibrary));
    return function;
  }

  // Must stay above the function pointers: members are initialized in order of declaration, and
  // each pointer is looked up in this library. The constructor's body runs after all of them, so
  // it can already call `global_init`.
  void* library_ = dlopen(kLibrary, RTLD_NOW);

 public:
// `decltype` takes only the signature from the header and leaves nothing to link. `easy_init`, for
// example, gets the type of `&curl_easy_init` and the address found under "curl_easy_init".
#define CURL_FUNCTION(name) decltype(&curl_##name) name = reinterpret_cast<decltype(name)>(Find("curl_" #name))
  CURL_FUNCTION(global_init);
  CURL_FUNCTION(easy_init);
  CURL_FUNCTION(easy_setopt);
  CURL_FUNCTION(easy_getinfo);
  CURL_FUNCTION(easy_strerror);
  CURL_FUNCTION(easy_cleanup);
  CURL_FUNCTION(multi_init);
  CURL_FUNCTION(multi_add_handle);
  CURL_FUNCTION(multi_perform);
  CURL_FUNCTION(multi_poll);
  CURL_FUNCTION(multi_wakeup);
  CURL_FUNCTION(multi_info_read);
  CURL_FUNCTION(multi_cleanup);
  CURL_FUNCTION(slist_append);
  CURL_FUNCTION(slist_free_all);
#undef CURL_FUNCTION
};

/// One request and its answer. It blocks, so it belongs on a worker thread.
class Exchange {
 public:
  Exchange(const HttpRequest& request, const HttpPolicy& policy) : maxBodyBytes_(policy.maxBodyBytes) {
    if (!multi_ || !easy_) throw std::bad_alloc();
    Apply(policy);
    Describe(request);
    // libcurl keeps this pointer and `this`, so the object must stay where it is until the
    // transfer is over.
    Set(CURLOPT_ERRORBUFFER, detail_.data());
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
  }

  HttpReply Run(const std::stop_token& stop) {
    if (const CURLcode result = Transfer(stop); result != CURLE_OK) {
      return {.failure = curl_.easy_strerror(result),
              .failureDetail = fmt::format("libcurl error {}: {}", static_cast<int>(result), detail_.data())};
    }
    long status = 0;
    curl_.easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body_)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    const CURLcode result = curl_.easy_setopt(easy_.get(), option, value);
    if (result != CURLE_OK) throw std::runtime_error(fmt::format("libcurl: {}", curl_.easy_strerror(result)));
  }

  void Apply(const HttpPolicy& policy) {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!policy.trustedCertificates.empty()) Set(CURLOPT_CAINFO, policy.trustedCertificates.c_str());
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(policy.connectTimeout.count()));
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(policy.totalTimeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // A name look-up that hangs must not hold up quitting.
  }

  void Describe(const HttpRequest& request) {
    Set(CURLOPT_URL, request.address.c_str());
    Set(CURLOPT_PATH_AS_IS, 1L);  // A value such as ".." must not lead to another resource.
    // libcurl copies string options, so this temporary may go at once.
    Set(CURLOPT_CUSTOMREQUEST, std::string(NameOf(request.method)).c_str());
    if (request.login) {
      Set(CURLOPT_USERNAME, request.login->user.c_str());
      Set(CURLOPT_PASSWORD, request.login->password.c_str());
    }
    if (request.method == HttpMethod::GET || request.method == HttpMethod::DELETE) return;
    // The size goes first, because the next option copies that many bytes; without it the body
    // would end at its first zero byte.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    // A header without a value is left out.
    headers_.reset(curl_.slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
    // Unlike strings, a header list is not copied, which is why `headers_` holds it.
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  CURLcode Transfer(const std::stop_token& stop) {
    constexpr int kPollMilliseconds = 1000;
    // `multi_wakeup` may be called from another thread. It ends a poll early, so that a stop does
    // not wait out the full second.
    const std::stop_callback wake(stop, [this] { curl_.multi_wakeup(multi_.get()); });
    curl_.multi_add_handle(multi_.get(), easy_.get());
    int count = 0;
    // `count` is the number of transfers still running, so the loop ends when it drops to 0.
    while (!stop.stop_requested() && curl_.multi_perform(multi_.get(), &count) == CURLM_OK && count > 0) {
      curl_.multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* done = curl_.multi_info_read(multi_.get(), &count);
    // A transfer that was stopped halfway has left no message, and is reported as aborted.
    return done != nullptr ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    // Returning fewer bytes than were offered makes libcurl fail the transfer. With a limit of 10
    // and 8 bytes held, 2 more are taken, but 3 break it off, and `Run` then returns no part of
    // the body.
    if (self.body_.size() + count > self.maxBodyBytes_) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  const Curl& curl_ = Curl::Get();
  size_t maxBodyBytes_;
  std::string body_;
  std::array<char, CURL_ERROR_SIZE> detail_{};
  // Members are destroyed from the last to the first, so the easy handle goes before the multi
  // handle and the headers that it uses.
  std::unique_ptr<curl_slist, decltype(Curl::slist_free_all)> headers_{nullptr, curl_.slist_free_all};
  std::unique_ptr<CURLM, decltype(Curl::multi_cleanup)> multi_{curl_.multi_init(), curl_.multi_cleanup};
  std::unique_ptr<CURL, decltype(Curl::easy_cleanup)> easy_{curl_.easy_init(), curl_.easy_cleanup};
};

}  // namespace

Task<HttpReply> SendHttp(HttpRequest request) {
  // The policy is copied here, on the calling thread, because the worker must not touch a slot.
  std::packaged_task<HttpReply(std::stop_token)> exchange(
      [request = std::move(request), policy = Slot<HttpPolicy>()](const std::stop_token& stop) {
        return Exchange(request, policy).Run(stop);
      });
  std::future<HttpReply> reply = exchange.get_future();
  // Stopped and joined when this coroutine ends, in whichever way.
  const std::jthread thread(std::move(exchange));
  // Waits at least one step, even for an answer that comes at once, and never blocks the game.
  do {
    co_await NextStep();
  } while (reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  co_return reply.get();
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
  std::string encoded;
  for (const char letter : text) {
    if (kPlain.find(letter) != std::string_view::npos) {
      encoded += letter;
    } else {
      // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9". The cast keeps bytes above 127 from
      // being formatted as negative numbers.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  constexpr size_t kCodeLength = 3;
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char value = 0;
    if (text[i] == '%' && i + kCodeLength <= text.size()) {
      const char* digits = text.data() + i + 1;
      const auto [end, error] = std::from_chars(digits, digits + 2, value, 16);
      // Both digits must have been read: "%4G" stops after the 4 and stays as it is.
      if (error == std::errc() && end == digits + 2) {
        decoded += static_cast<char>(value);
        // The loop's own increment skips the third character.
        i += kCodeLength - 1;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

}  // namespace engine
