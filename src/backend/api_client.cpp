#include "backend/api_client.h"

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "backend/secret_mask.h"

namespace game {
namespace {

using engine::HttpMethod;

std::string AsForm(const ApiParameters& parameters) {
  std::string form;
  for (const ApiParameter& parameter : parameters) {
    if (!form.empty()) form += '&';
    form += engine::PercentEncode(parameter.name) + '=' + engine::PercentEncode(parameter.Text());
  }
  return form;
}

std::string AsJson(const ApiParameters& parameters) {
  engine::JsonWriter json;
  json.BeginObject();
  for (const ApiParameter& parameter : parameters) {
    json.Key(parameter.name);
    std::visit([&json](const auto& value) { engine::WriteValue(json, value); }, parameter.value);
  }
  json.EndObject();
  return json.Take();
}

std::string JoinAddress(std::string_view base, std::string_view path, const ApiParameters& query) {
  if (base.ends_with('/')) base.remove_suffix(1);
  if (path.starts_with('/')) path.remove_prefix(1);
  return fmt::format("{}/{}?{}", base, path, AsForm(query));
}

engine::HttpRequest ToHttp(const ApiRequest& request, const ApiClient& client) {
  engine::HttpRequest http{.method = request.method, .login = client.basicAuth};
  ApiParameters query = client.defaultParameters;
  const bool hasParameters = !request.parameters.empty();
  if (request.jsonBody || (hasParameters && request.method == HttpMethod::PATCH)) {
    http.contentType = "application/json";
    http.body = request.jsonBody ? *request.jsonBody : AsJson(request.parameters);
  } else if (hasParameters && request.method == HttpMethod::POST) {
    http.contentType = "application/x-www-form-urlencoded";
    http.body = AsForm(request.parameters);
  } else {
    query.insert(query.begin(), request.parameters.begin(), request.parameters.end());
  }
  http.address = JoinAddress(client.baseUrl, request.uri, query);
  return http;
}

PendingReply AwaitReply(engine::Task<engine::HttpReply> pending, ApiRequest request) {
  co_return ApiReply{co_await pending, std::move(request)};
}

}  // namespace

PendingReply ApiClient::Execute(ApiRequest request) const {
  engine::Task<engine::HttpReply> pending = engine::SendHttp(ToHttp(request, *this));
  request.parameters.insert(request.parameters.end(), defaultParameters.begin(), defaultParameters.end());
  SecretMask::AddCredentials(defaultParameters);
  SecretMask::Add(macKey);
  if (basicAuth) SecretMask::AddLogin(*basicAuth);
  return AwaitReply(std::move(pending), std::move(request));
}

}  // namespace game
