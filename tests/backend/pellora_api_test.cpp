/*
 * Checks what PelloraApi puts on the wire and what it makes of the reply. Most tests let the
 * loopback server answer, finish a call, and compare the server's record of the request or the
 * ErrorData that the platform system hands to errors. Others change the settings, the HTTP policy
 * or the certificate, to see how a call fails and that nothing is sent when it must not be. Tests
 * on credentials search the log and the reports as well.
 */
#include "backend/backend_fixture.h"
#include "core/framework/product.h"

namespace game {
namespace {

using engine::LogLevel;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;
using Api = PelloraApi;

class BackendApi : public BackendFixture {
 protected:
  // The stored login gives the calls a token to sign with; the base class has loaded the platform
  // system by now.
  BackendApi() { LoginRecord::Write(Record()); }

  // The server gives 401 to a bad signature, so status 200 also proves the signing. The list must
  // hold this request and no other.
  void ExpectSends(const PendingReply& pending, const std::string& summary) {
    EXPECT_EQ(Finish(pending).status, 200) << summary;
    EXPECT_THAT(TakeRequests(), ElementsAre(summary));
  }

  // Clearing first makes the count of one mean this request, so a failure reported twice is
  // caught.
  ErrorData ErrorOfARequest() {
    errors.clear();
    EXPECT_TRUE(ApiResponse::IsError(Finish(Api::GetFriends(5))));
    EXPECT_EQ(errors.size(), 1);
    return errors.at(0);
  }
};

TEST_F(BackendApi, EveryOperationSendsItsOwnSignedRequest) {
  server.Answer(200, Record());
  const auto get = [](const std::string& rest) { return "GET /corvane/designer/" + rest; };
  const auto post = [](const std::string& rest) { return "POST /corvane/designer/" + rest; };
  // Does not fit in 32 bits, which shows that IDs and coin amounts are not cut.
  constexpr int64_t kBig = 5'000'000'000;

  ExpectSends(Api::DeviceLogin(), "POST /tokens/device");
  ExpectSends(Api::BindFacebook(7, "f&b"), "POST /users/7/bind_facebook form:fb_token=f%26b");
  ExpectSends(Api::BindApple(7, "ap"), "POST /users/7/bind_apple form:apple_token=ap");
  // Strings are quoted and escaped while numbers are not, so 2 and "9" keep their types. The empty
  // list below sends no body at all.
  ExpectSends(Api::UpdateUserInfo(7, {{"username", "B\""}, {"gender", 2}, {"city", "9"}}),
              R"(PATCH /users/7 json:{"username":"B\"","gender":2,"city":"9"})");
  ExpectSends(Api::UpdateUserInfo(7, {}), "PATCH /users/7");
  ExpectSends(Api::RegisterPush("r"), "POST /common/push form:reg_id=r");
  ExpectSends(Api::DeletePushToken(), "DELETE /common/push");
  // The slash, question mark and hash are escaped, so a token can neither change the path nor
  // start a query.
  ExpectSends(Api::Logout("../a?b#"), "DELETE /tokens/..%2Fa%3Fb%23");
  ExpectSends(Api::Logout(""), "DELETE /tokens/");
  ExpectSends(Api::UploadArchive("é ="), "POST /corvane/archives form:archive_type=all&archive_string=%C3%A9%20%3D");
  ExpectSends(Api::FetchArchive(kBig), "GET /corvane/archives/5000000000?archive_type=all");
  // Text that is JSON goes out untouched, spaces included; text that is not goes out as one JSON
  // string.
  ExpectSends(Api::UploadProps(" [1] "), "POST /props json: [1] ");
  ExpectSends(Api::UploadProps("{1]"), R"(POST /props json:"{1]")");
  ExpectSends(Api::FetchProps(), "GET /props");
  // A list repeats its name with escaped brackets. An empty list still asks for /props/list,
  // unlike the call without an argument.
  ExpectSends(Api::FetchProps({1, 2}), "GET /props/list?uids%5B%5D=1&uids%5B%5D=2");
  ExpectSends(Api::FetchProps({}), "GET /props/list");
  ExpectSends(Api::FetchAttackUser(3), get("attack/get_target?attacked_uid=3"));
  ExpectSends(Api::FetchAttackUser(), get("attack/get_target"));
  ExpectSends(Api::UploadClean("a"), post("attack/clear_area form:attacked_area_id=a"));
  ExpectSends(Api::UploadSteal(1, kBig), post("steal/upload_result form:stolen_uid=1&stolen_coin=5000000000"));
  ExpectSends(Api::NewInvitations(1), post("invitations form:from_uid=1"));
  ExpectSends(Api::ReceiveInvitations(2), post("invitations/receive form:reward_success_count=2"));
  ExpectSends(Api::GetInvitationStatus(), get("invitations"));
  ExpectSends(Api::SendFriendRequest(1, "c"), "POST /friendship/requests form:friend_uid=1&channel=c");
  ExpectSends(Api::DeleteFriend(1), "DELETE /friendship/1");
  ExpectSends(Api::AcceptNewFriend(2), "PATCH /friendship/requests/2");
  ExpectSends(Api::DeleteNewFriend(3), "DELETE /friendship/new_friends/3");
  ExpectSends(Api::GetFriends(5), "GET /friendship?page=1&count=5");
  ExpectSends(Api::GetFriendsHash(), "GET /friendship/hash");
  ExpectSends(Api::GetNewFriends(5, 2), "GET /friendship/new_friends?page=2&count=5");
  ExpectSends(Api::FetchStealUser(), get("steal/get_target"));
  ExpectSends(Api::FetchNews(5), get("events?page=1&count=5"));
  // The parameters go out in another order than the arguments: the result, 2, comes before the
  // area.
  ExpectSends(Api::UploadAttackResult(1, "a", 2),
              post("attack/upload_result form:attacked_uid=1&attacked_result=2&attacked_area_id=a"));
  ExpectSends(Api::PostComment("s", 1, "c"), post("comments form:stage=s&stage_id=1&comment_content=c"));
  ExpectSends(Api::FetchComments("s", 1), get("comments?stage=s&stage_id=1&count=100"));
  ExpectSends(Api::HandleNews({1, 2}), post("events/dealt form:event_ids%5B%5D=1&event_ids%5B%5D=2"));
  ExpectSends(Api::FetchGivings("g"), get("givings?give_type=g"));
  ExpectSends(Api::FetchGivingCards(), get("cards/givings"));
  ExpectSends(Api::ObtainGivingCards(1, "c"), post("cards/givings/receive form:from_uid=1&give_cards%5B%5D=c"));
  // Two receivers and one count: the lists are sent as they are, without being matched up.
  ExpectSends(Api::Give("g", {7, 9}, {1}),
              post("givings/give form:give_type=g&to_uids%5B%5D=7&to_uids%5B%5D=9&give_counts%5B%5D=1"));
  ExpectSends(Api::GiveCards(1, {"c"}, {"n"}),
              post("cards/givings/give form:to_uid=1&give_cards%5B%5D=c&give_card_names%5B%5D=n"));
  ExpectSends(Api::Receive("g", {1}), post("givings/receive form:give_type=g&from_uids%5B%5D=1"));
  EXPECT_THAT(errors, IsEmpty());

  server.Answer(500, "");
  // The test holds no reply to wait for here, so an error status is used to make the end of the
  // call show up in errors.
  Api::SchedulePush("p", 9);
  StepUntil([this] { return !errors.empty(); });
  EXPECT_EQ(errors[0].ErrorCode, 500);
  EXPECT_THAT(TakeRequests(), ElementsAre(post("schedule_push form:push_content=p&push_at=9")));
}

TEST_F(BackendApi, RequestsInFlightTogetherShareTheDeviceButNotTheSignature) {
  const std::string now = engine::ToText(host.utcNow.UnixSeconds());
  // The list is built before the loop starts, so both requests are under way when the first is
  // awaited.
  for (const PendingReply& pending : {Api::FetchProps(), Api::FetchProps()}) Finish(pending);
  auto seen = server.Take();
  ASSERT_EQ(seen.size(), 2);
  EXPECT_THAT(seen[0].signature, ElementsAre("token", "timestamp", "random_str", "device_id", "mac", "app_channel",
                                             "app_gridlume", "app_version", "platform"));
  EXPECT_THAT(seen[0].query,
              IsSupersetOf(std::map<std::string, std::string>{{"token", kToken},
                                                              {"timestamp", now},
                                                              {"device_id", seen[1].query["device_id"]},
                                                              {"app_channel", "googleplay_lite_us_brunvolt"},
                                                              {"app_gridlume", "grid"},
                                                              {"app_version", std::string(Version())},
                                                              {"platform", "ios"}}));
  // Token and timestamp can be the same in both; the random_str that goes into the mac is what
  // sets them apart.
  EXPECT_NE(seen[0].query["mac"], seen[1].query["mac"]);
  EXPECT_THAT(host.TakeLog(LogLevel::Info), Contains("Request: /props, Response: "));
}

TEST_F(BackendApi, AsksForTheSettingsOfItsBackendAndBuildByName) {
  server.Answer(200, Record());
  struct Case {
    PelloraApiType type;
    bool debug;
    std::array<std::string, 3> names;
  };
  for (const auto& [type, debug, names] : {
           Case{PelloraApiType::PELLORA, false, {"pelloraHost", "clientId", "clientSecret"}},
           Case{PelloraApiType::GRIDLUME, false, {"gridlumeHost", "clientId", "clientSecret"}},
           Case{PelloraApiType::PELLORA, true, {"debugPelloraHost", "debugClientId", "debugClientSecret"}},
           Case{PelloraApiType::GRIDLUME, true, {"debugGridlumeHost", "debugClientId", "debugClientSecret"}},
       }) {
    PelloraSystem::Instance()->apiType = type;
    host.debugBuild = debug;
    host.settings.clear();
    // The slash at the end of the host must not be doubled when the path is joined on.
    const std::array<std::string, 3> values{Address() + "/v1/", server.kClientId, server.kClientSecret};
    // The settings are supplied one at a time, and an attempt must name the next absent one: host,
    // then ID, then secret. The single request seen afterwards shows that the three failed
    // attempts sent nothing.
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_THAT(FailureOf(Api::DeviceLogin()), HasSubstr("'" + names[i] + "'"));
      host.settings[names[i]] = values[i];
    }
    ExpectSends(Api::DeviceLogin(), "POST /v1/tokens/device");
  }
}

TEST_F(BackendApi, SendsNothingWithoutThePlatformSystem) {
  engine::Destroy(At("PelloraSystem"));
  Step();
  EXPECT_NE(FailureOf(Api::FetchProps()), "no failure");
  EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(BackendApi, ReportsErrorStatusesAndEnvelopesOnce) {
  const std::string envelope = R"({"errcode":1001,"errmsg":"m","error_trace":"t","request":"r","request_params":"p"})";
  // The envelope's own code, 1001, wins over the status, even when that is 200.
  for (const int status : {200, 400}) {
    server.Answer(status, envelope);
    const ErrorData error = ErrorOfARequest();
    EXPECT_FALSE(error.IsHttpError());
    EXPECT_EQ(error.ToString(),
              "Pellora Api Request Error 1001 \nErrmsg: m \nRequest: r \nRequestParams: p \nErrorTrace: t \n");
  }
  // Without its first brace the envelope is not JSON, so 200 itself becomes the error code. The
  // 302 is not followed, and the last body is not valid UTF-8.
  const std::map<int, std::string> others{{200, envelope.substr(1)}, {302, ""}, {404, "{}"}, {500, "<html>\xff"}};
  for (const auto& [status, body] : others) {
    server.Answer(status, body);
    const ErrorData error = ErrorOfARequest();
    EXPECT_EQ(error.ErrorCode, status);
    EXPECT_EQ(error.Request, "/friendship");
    EXPECT_THAT(error.RequestParams, StartsWith("page=1&count=5&token=&timestamp="));
  }
  server.Answer(200, R"({"errcode":0,"errmsg":"fine"})");
  EXPECT_FALSE(ApiResponse::IsError(Finish(Api::FetchProps())));
}

TEST_F(BackendApi, NoSecretReachesALogOrAReportThoughTheServerRepeatsIt) {
  const std::string debugId = "TheDebugClient";
  const std::string debugSecret = "SECRETofTheDebugClient";
  host.settings.insert(
      {{"debugPelloraHost", Address()}, {"debugClientId", debugId}, {"debugClientSecret", debugSecret}});
  // The server repeats what each request carried, and both builds' client secrets, whichever build asks.
  const std::string repeated =
      fmt::format("{{authorization}} {{target}} {{body}} {} {}", server.kClientSecret, debugSecret);
  // The repeated text goes in as an argument, so its braces are not read as format fields and
  // reach the server's echo intact.
  const std::string envelope =
      fmt::format(R"({{"errcode":1001,"errmsg":"{}","error_trace":"","request":"","request_params":""}})", repeated);
  const std::string plain = fmt::format(R"({{"echo":"{}"}})", repeated);
  // Two builds, two bodies, two statuses and four calls make 32 requests. FailureOf takes in the
  // exceptions, since a 200 that holds no login makes DeviceLogin throw.
  for (const bool debug : {false, true}) {
    host.debugBuild = debug;
    for (const std::string& body : {envelope, plain}) {
      for (const int status : {200, 500}) {
        server.Echo(status, body);
        for (const PendingReply& pending :
             {Api::FetchProps(), Api::BindFacebook(7, "SECRETsocial"), Api::Logout("SECRETold"), Api::DeviceLogin()}) {
          FailureOf(pending);
        }
      }
    }
  }
  Step();

  std::vector<std::string> written = host.sdk.Texts("gameReportUnityError");
  // The two spaces after Basic are where the credential was cut out. The match also proves that
  // the echo got as far as the report.
  EXPECT_THAT(written, Contains(HasSubstr("Errmsg: Basic  /tokens/device?timestamp=")));
  for (const ErrorData& error : errors) written.push_back(error.ToString());
  for (const auto& line : host.log) written.push_back(line.text);
  EXPECT_THAT(written, Contains(HasSubstr(R"(Response: {"echo":"Basic  /tokens/device?timestamp=)")));
  for (const std::string& text : written) {
    EXPECT_THAT(text, Not(HasSubstr("SECRET")));
    for (const auto& [id, secret] : {std::pair(std::string(server.kClientId), std::string(server.kClientSecret)),
                                     std::pair(debugId, debugSecret)}) {
      // Base64 would hide the word SECRET, so the encoded ID and secret are searched for on their
      // own.
      EXPECT_THAT(text, Not(HasSubstr(test::LoopbackServer::Authorization(id, secret))));
    }
  }
}

TEST_F(BackendApi, ARequestWithoutAWholeAnswerIsAnErrorWithStatusZero) {
  const auto expectFailure = [this](const std::string& words) {
    const ErrorData error = ErrorOfARequest();
    EXPECT_EQ(error.ErrorCode, 0);
    EXPECT_THAT(engine::ToLower(error.Errmsg), HasSubstr(words));
    EXPECT_NE(error.ErrorTrace, "");
  };
  auto& policy = engine::Slot<engine::HttpPolicy>();
  policy.maxBodyBytes = 10;
  // Eleven bytes against a limit of ten.
  server.Answer(200, "eleven long");
  expectFailure("received data");

  policy.totalTimeout = 100ms;
  server.Stall();
  expectFailure("timeout");

  policy = {};
  // The temporary server is gone at the end of the statement, which leaves a port with no
  // listener.
  host.settings["pelloraHost"] = fmt::format("http://127.0.0.1:{}", test::LoopbackServer().Port());
  expectFailure("connect");
}

TEST_F(BackendApi, TellsNothingToAServerWithAnUntrustedCertificateOrAnotherName) {
  const test::TempFolder folder;
  test::LoopbackServer secure(folder.Path() / "certificate.pem");
  const auto statusAt = [&](const char* name) {
    host.settings["pelloraHost"] = fmt::format("https://{}:{}", name, secure.Port());
    return Finish(Api::FetchProps()).status;
  };
  EXPECT_EQ(statusAt("localhost"), 0);
  engine::Slot<engine::HttpPolicy>().trustedCertificates = folder.Path() / "certificate.pem";
  EXPECT_EQ(statusAt("127.0.0.1"), 0);
  EXPECT_THAT(secure.Take(), IsEmpty());
  EXPECT_EQ(statusAt("localhost"), 200);
}

TEST_F(BackendApi, QuittingDoesNotWaitForAnAnswer) {
  server.Stall();
  Api::FetchProps();
  // The server records a request before holding it back, so this waits until the call is really
  // under way.
  StepUntil([this] { return !server.Take().empty(); });
  const auto start = std::chrono::steady_clock::now();
  Quit();
  // Measured in real time, as the app's clock is turned by the tests. Giving up the request must
  // not count as an error either.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
  EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace game
