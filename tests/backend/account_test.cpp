/*
 * Drives login, logout, social binding, the wallet and the settings switches against a loopback
 * backend. A test sets the server's answer, runs a call to its end with Finish, then compares the
 * stored login record, the token in memory and the requests the server saw. Those requests build
 * up until TakeRequests empties them, so a list covers what was sent since the previous take.
 */
#include <limits>

#include "backend/auth_login_button.h"
#include "backend/backend_fixture.h"
#include "backend/device_utils.h"
#include "engine/storage/disk.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"

namespace game {
namespace {

using engine::Preferences;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Account : public BackendFixture {
 protected:
  // LoadSystem has to follow the restart, because it loads the platform node and connects the
  // listener that fills errors.
  void Relaunch() {
    Restart();
    LoadSystem();
  }

  void AddLoginButtons() {
    LoadYaml(R"(
- {name: Apple, Button: {}, AuthLoginButton: {authType: Apple, permissions: [email]}}
- {name: Facebook, Button: {}, AuthLoginButton: {authType: Facebook}})");
    for (const std::string name : {"Apple", "Facebook"}) {
      At(name).Get<AuthLoginButton>()->loginResult.Connect({},
                                                           [this, name](const ApiReply&) { bound.push_back(name); });
    }
  }

  std::vector<std::string> bound;
};

TEST_F(Account, TheWalletNeitherOverdrawsNorWraps) {
  constexpr int kMax = std::numeric_limits<int>::max();
  std::vector<int> balances;
  UserManager::coinChanged().Connect({}, [&balances](int balance) { balances.push_back(balance); });
  // 0 and -5 announce nothing, so the first balance heard is 9.
  for (const int coins : {0, -5, 9}) UserManager::AddCoin(coins);
  // With 9 coins, asking for 10 is refused. Taking -1 succeeds yet leaves the balance alone, so
  // the next call can still take all 9.
  EXPECT_FALSE(UserManager::ConsumeCoin(10));
  EXPECT_TRUE(UserManager::ConsumeCoin(-1));
  EXPECT_TRUE(UserManager::ConsumeCoin(9));
  // 3 plus the largest int would overflow; the balance stops at the maximum instead.
  for (const int coins : {3, kMax}) UserManager::AddCoin(coins);
  EXPECT_THAT(balances, ElementsAre(9, 0, 3, kMax));
  Relaunch();
  EXPECT_EQ(UserManager::GetCoin(), kMax);
}

TEST_F(Account, ASwitchKeepsItsValueUnlessItIsGivenOne) {
  // 0 switches music off, -1 leaves sound on, and 2 makes vibration read as off. Given 0 as an
  // argument, IsSoundOn answers off although the stored switch is on.
  UserManager::ChangeGameSettings(0, -1, 2);
  EXPECT_FALSE(UserManager::IsMusicOn());
  EXPECT_TRUE(UserManager::IsSoundOn());
  EXPECT_FALSE(UserManager::IsSoundOn(0));
  EXPECT_FALSE(UserManager::IsVibrationOn());
}

TEST_F(Account, LogsInOnceAndStaysLoggedInUntilReset) {
  server.Answer(200, Record());
  EXPECT_EQ(Finish(UserManager::DeviceLoginInfo()).value().uid, 7);
  const std::string device = DeviceUtils::DeviceId();
  Relaunch();
  EXPECT_EQ(Finish(UserManager::DeviceLoginInfo()).value().token, kToken);
  EXPECT_EQ(Finish(PelloraApi::FetchProps()).status, 200);
  EXPECT_EQ(DeviceUtils::DeviceId(), device);

  // Reset drops the login and the device ID. Both calls after it fail before sending, so the list
  // below ends with the GET.
  PelloraApi::Reset();
  EXPECT_THAT(FailureOf(PelloraApi::FetchProps()), HasSubstr("log the device in"));
  EXPECT_THAT(FailureOf(UserManager::Logout()), HasSubstr("log the device in"));
  EXPECT_NE(DeviceUtils::DeviceId(), device);
  EXPECT_THAT(TakeRequests(), ElementsAre("POST /tokens/device", "GET /props"));
  EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Account, NeitherJunkNorAnErrorBodyBecomesTheLogin) {
  // The last two are JSON objects but no login: one lacks mac_key, the other has a number for its
  // token.
  const std::vector<std::string> junk{"", "<html>", "[]", "{}", R"({"token":"t"})", R"({"token":1,"mac_key":"k"})"};
  for (const std::string& body : junk) {
    server.Answer(200, body);
    EXPECT_THROW(Finish(PelloraApi::DeviceLogin()), engine::DataError) << body;
    EXPECT_FALSE(Finish(UserManager::DeviceLoginInfo())) << body;
  }
  server.Answer(403, Record());
  EXPECT_FALSE(Finish(UserManager::DeviceLoginInfo()));
  EXPECT_EQ(LoginRecord::Read() + PelloraApi::TOKEN(), "");

  LoginRecord::Write(Record());
  for (const std::string& body : junk) {
    server.Answer(200, body);
    EXPECT_THROW(Finish(PelloraApi::BindApple(7, "SECRETsocial")), engine::DataError) << body;
  }
  server.Answer(200, "<html>");
  EXPECT_THROW(Finish(PelloraApi::UpdateUserInfo(7, {})), engine::DataError);
  EXPECT_EQ(LoginRecord::Read(), Record());
}

TEST_F(Account, ANewSocialAccountJoinsThisOneAndAKnownOneReplacesIt) {
  LoginRecord::Write(Record());
  // With is_new in the answer, the stored token stays and the Facebook ID is added to the record.
  server.Answer(200, Record("SECRETother", R"(,"is_new":true,"facebook_id":"f")"));
  Finish(PelloraApi::BindFacebook(7, "SECRETsocial"));
  EXPECT_EQ(PelloraApi::TOKEN(), kToken);

  // The new username is taken from this answer, but uid 8 and ID u8 are not: a profile update must
  // leave identity, token and key alone.
  server.Answer(200, R"({"uid":8,"id":"u8","username":"Bo","city":null})");
  Finish(PelloraApi::UpdateUserInfo(7, {{"username", "Bo"}}));
  const Self self = UserManager::RequireSelfInfo();
  EXPECT_EQ(std::tie(self.uid, self.id, self.username, self.facebookId, self.token, self.macKey),
            std::tuple(7, "u7", "Bo", "f", kToken, server.KeyFor(kToken)));

  // Without is_new the answer replaces the record. FetchProps then gets 200 only if it signs with
  // the new key, as the server derives the key from the token it receives.
  server.Answer(200, Record("SECRETother"));
  Finish(PelloraApi::BindFacebook(7, "SECRETsocial"));
  EXPECT_EQ(LoginRecord::Read(), Record("SECRETother"));
  EXPECT_EQ(PelloraApi::TOKEN(), "SECRETother");
  EXPECT_EQ(Finish(PelloraApi::FetchProps()).status, 200);
}

TEST_F(Account, LogoutForgetsTheAccountWhateverTheBackendSays) {
  LoginRecord::Write(Record(kToken, R"(,"facebook_id":"f","apple_id":"a")"));
  const std::string device = DeviceUtils::DeviceId();
  server.Answer(500, "");
  Finish(UserManager::Logout());
  EXPECT_THAT(TakeRequests(), ElementsAre("DELETE /common/push", "DELETE /tokens/SECRET%2Ftoken%2B1"));
  EXPECT_FALSE(UserManager::SelfInfo());
  EXPECT_NE(DeviceUtils::DeviceId(), device);
  EXPECT_EQ(PelloraApi::TOKEN(), kToken);

  for (const char* social : {R"(,"apple_id":"a")", ""}) {
    LoginRecord::Write(Record(kToken, social));
    Finish(UserManager::Logout(false));
  }
  Step();
  EXPECT_THAT(TakeRequests(), IsEmpty());
  // Three logouts leave two entries: the record with both IDs signs out of Facebook alone, the one
  // with just apple_id signs out of Apple, and the one with neither calls nothing.
  EXPECT_THAT(host.sdk.Texts("gameAuthLogout"), ElementsAre("facebook", "apple"));
}

TEST_F(Account, AButtonBindsOnlyAGoodResultOfItsOwnKind) {
  LoginRecord::Write(Record());
  server.Answer(200, Record());
  AddLoginButtons();
  At("Apple").Get<engine::Button>()->Click();  // The desktop answers with an error.
  for (const char* result : {"junk", R"({"authType":"apple"})", R"({"authType":"apple","token":"t","errorCode":3})"}) {
    host.sdk.Send({PelloraSystem::kNodeName, "NativeAuthLogin", result});
  }
  Step(2);
  EXPECT_THAT(host.sdk.Texts("gameAuthLogin"), ElementsAre(R"({"authType":"apple","permissions":["email"]})"));
  // The log is searched because a request that was only just created might not have reached the
  // server yet.
  EXPECT_THAT(host.TakeLog(engine::LogLevel::Info), Each(Not(HasSubstr("CreateRequest"))));

  host.sdk.socialToken = "social";
  for (const char* name : {"Apple", "Facebook"}) {
    At(name).Get<engine::Button>()->Click();
    StepUntil([&] { return !bound.empty() && bound.back() == name; });
  }
  EXPECT_THAT(bound, ElementsAre("Apple", "Facebook"));
  EXPECT_THAT(TakeRequests(), ElementsAre("POST /users/7/bind_apple form:apple_token=social",
                                          "POST /users/7/bind_facebook form:fb_token=social"));
}

TEST_F(Account, AButtonNeedsALoginButMayGoWhileItBinds) {
  AddLoginButtons();
  const AuthData result{.authType = "apple", .token = "social"};
  AuthLoginButton& button = At("Apple").Require<AuthLoginButton>();
  EXPECT_THAT(FailureOf(button.AuthResult(result)), HasSubstr("log the device in"));

  LoginRecord::Write(Record());
  server.Stall();
  // The task is dropped and the button destroyed while the server holds the request back. The new
  // login is stored all the same, but no listener hears of it.
  button.AuthResult(result);
  engine::Destroy(button.GetNode());
  Step();
  server.Answer(200, Record("SECRETother"));
  StepUntil([] { return PelloraApi::TOKEN() == "SECRETother"; });
  EXPECT_THAT(TakeRequests(), ElementsAre("POST /users/7/bind_apple form:apple_token=social"));
  EXPECT_THAT(bound, IsEmpty());
}

TEST_F(Account, NoCredentialReachesALogAReportOrAFile) {
  Preferences::Set("DeviceLoginUserInfo", Record());
  Relaunch();
  EXPECT_EQ(LoginRecord::Read(), Record());
  EXPECT_FALSE(Preferences::Has("DeviceLoginUserInfo"));

  // The backend repeats the token escaped, then plain, then its signing key, which ends in 14
  // because the token has 14 characters.
  const std::string echo =
      R"({"errcode":1001,"errmsg":"","error_trace":"","request":"","request_params":"SECRET%2Ftoken%2B1 SECRET/token+1 SECRETkey14"})";
  const std::map<int, std::string> answers{{200, Record()}, {400, echo}, {500, Record("SECRETother")}};
  for (const auto& [status, body] : answers) {
    server.Answer(status, body);
    LoginRecord::Write(Record());
    Finish(PelloraApi::BindFacebook(7, "SECRETsocial"));
    Finish(PelloraApi::BindApple(7, "SECRETsocial"));
    Finish(PelloraApi::Logout("SECRET of old"));
    Finish(UserManager::Logout());
    if (status == 400) server.Answer(status, server.kClientSecret);
    Finish(UserManager::DeviceLoginInfo());
  }
  LoginRecord::Write(Record());
  // A host that cannot be parsed makes the logout fail on the client's side, so the report is
  // built from a path that holds the token.
  host.settings["pelloraHost"] = "http://[";
  Finish(PelloraApi::Logout(kToken));
  Step();
  Quit();

  std::vector<std::string> written = host.sdk.Texts("gameReportUnityError");
  // This match and the one on the log prove that there is text to search; without them the last
  // check could pass on nothing.
  EXPECT_THAT(written, Contains(HasSubstr("Request: /tokens/ \n")));
  for (const auto& line : host.log) written.push_back(line.text);
  EXPECT_THAT(written, Contains("CreateRequest Add Param fb_token "));
  engine::Disk disk;
  for (const std::string& name : disk.List(host.saveFolder)) written.push_back(*disk.Read(host.saveFolder / name));
  for (const std::string& text : written) EXPECT_THAT(text, Not(HasSubstr("SECRET")));
}

}  // namespace
}  // namespace game
