/*
 * Checks the traffic between the game and the native SDK, in both directions, against a fake SDK
 * in the test host. Outgoing calls are recorded there with target, method and arguments, and most
 * of the tests need a Step before they look, because commands are queued. Answers come back as
 * messages to the PelloraSystem node, which passes them to stored callbacks and signals. Ad
 * timing, remote settings, logging, screenshots and scheduled tasks run on the same fixture; the
 * JSON and hash helpers at the end need no app.
 */
#include <gmock/gmock.h>

#include "core/framework/product.h"
#include "core/platform_bridge/config.h"
#include "core/platform_bridge/json_tool.h"
#include "core/platform_bridge/native_bridge.h"
#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/platform_bridge/pellora_remote.h"
#include "core/platform_bridge/pellora_singleton.h"
#include "core/platform_bridge/pellora_system.h"
#include "core/platform_bridge/screen_utils.h"
#include "core/platform_bridge/shortcut_extensions.h"
#include "core/platform_bridge/vibrator_amplitude_data.h"
#include "support/test_app.h"

namespace game {
namespace {

using engine::JavaArguments;
using engine::LogLevel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;
using Sdk = PelloraAppInteraction;
using Command = std::pair<std::string, JavaArguments>;

// TestApp is a base class, so the app is running before the constructor body adds the
// PelloraSystem node and steps once to bring it up. Each test gets a new fixture and with it a new
// host.
class PlatformBridge : public testing::Test, public test::TestApp {
 protected:
  PlatformBridge() {
    LoadYaml("- {name: PelloraSystem, PelloraSystem: {}}");
    Step();
  }

  static PelloraSystem& System() { return *PelloraSystem::Instance(); }

  // Plays the SDK's part: the message is addressed to the node by name, and the step lets it be
  // handled before the caller checks.
  void Receive(const std::string& method, const std::string& argument) {
    host.sdk.Send({PelloraSystem::kNodeName, method, argument});
    Step();
  }

  std::vector<Command> TakeCommands() {
    Step();
    std::vector<Command> commands;
    // Taking the record empties it, so a later call returns just what has arrived since.
    for (const auto& call : std::exchange(host.sdk.received, {})) commands.emplace_back(call.method, call.arguments);
    return commands;
  }
};

TEST_F(PlatformBridge, CommandsArriveLaterInOrderAndInTheirAgreedShape) {
  Sdk::GameInitCompleted();
  Sdk::ToggleNative(1, 0.5f, "a \"place\"");
  Sdk::GameLogEvent("plain");
  Sdk::GameScreenViewEvent("Shop");
  Sdk::GameCompleteLevel(3, true, "");
  Sdk::GameVibrator(20);
  // The number does not fit into 32 bits. A single one is sent as a JSON list too, and an empty
  // list is refused with an exception before anything is queued.
  Sdk::GameOpenZendesk(9'000'000'000, {"save"});
  EXPECT_THROW(Sdk::GameOpenZendesk(std::vector<int64_t>(), {}), std::invalid_argument);
  Sdk::GameOpenAppRate();
  // Before any step just the first command has arrived; the step in TakeCommands brings the
  // others. The full list below still begins with gameInitCompleted, so the order of the calls is
  // kept.
  ASSERT_THAT(host.sdk.received, SizeIs(1));
  EXPECT_EQ(host.sdk.received[0].target, "com.pellora.sdk.App.mUnityPlayerDelegate");

  const std::vector<Command> expected{
      {"gameInitCompleted", {}},
      {"gameToggleNativeAd", {R"({"status":1,"channel":"a \"place\"","position":0.5})"}},
      {"gameLogEvent", {"plain", "", R"(["umeng","firebase"])"}},
      {"gameLogEvent", {"screen_view", R"({"screen_name":"Shop","screen_class":"MainPage"})", R"(["firebase"])"}},
      {"gameCompleteLevel", {3, true, ""}},
      {"gameVibrator", {int64_t{20}}},
      {"gameShowZendesk", {"[9000000000]", R"(["save"])"}},
      {"gameOpenAppRate", {}},
  };
  EXPECT_EQ(TakeCommands(), expected);
}

TEST_F(PlatformBridge, AFailingCommandGoesUnnoticedButAFailingQueryThrows) {
  // Commands are sent without waiting, so the failure of gameEnterLevel does not reach the caller
  // and does not hold up gameExitLevel. A query needs its answer at once and throws, both when the
  // SDK fails and when it answers with "yes" where that cannot be used.
  host.sdk.failing = {"gameEnterLevel", "gamePushToken"};
  host.sdk.results = {{"gameIsOrganic", 1}, {"gameNotificationState", "yes"}};
  Sdk::GameEnterLevel(1);
  Sdk::GameExitLevel(1);
  Step(2);
  EXPECT_THAT(host.sdk.Calls("gameExitLevel"), SizeIs(1));
  EXPECT_THROW(Sdk::GamePushToken(), engine::JavaError);
  EXPECT_THROW(Sdk::GameNotificationState(), engine::JavaError);
  EXPECT_EQ(Sdk::GameIsOrganic(), 1);
}

TEST_F(PlatformBridge, ReachesTheSystemsOwnServices) {
  Sdk::GameShowToast("Saved");
  Sdk::GameRefreshAlbum("/pictures/a.png");
  Sdk::FeedBack("team@example.org");
  Step();
  EXPECT_EQ(host.sdk.Calls("makeText").at(0).at(1), engine::JavaValue("Saved"));
  EXPECT_THAT(host.sdk.Calls("show"), SizeIs(1));
  EXPECT_THAT(host.sdk.Texts("parse"), ElementsAre("file:///pictures/a.png"));
  EXPECT_THAT(host.sdk.Calls("sendBroadcast"), SizeIs(1));
  EXPECT_THAT(host.openedAddresses,
              ElementsAre(engine::Fill("mailto:team@example.org?subject=Leafharrow-Android-{0}-Feedbacks", Version())));
}

TEST_F(PlatformBridge, ABridgeWithoutAFieldMakesStaticCallsOnly) {
  NativeBridge bridge("org.example.Picker", "");
  // A static call goes to the bare class name and arrives without a step. CallNative needs the
  // field that holds the object, so an empty field name makes it throw.
  bridge.CallStatic("open", {"{}"});
  EXPECT_EQ(host.sdk.received.back().target, "org.example.Picker");
  EXPECT_THAT([&] { bridge.CallNative("open"); }, ThrowsMessage<std::exception>("fieldName must not null"));
}

TEST_F(PlatformBridge, OnlyTheLatestVideoCallbackHearsTheAnswers) {
  std::vector<std::string> heard;
  System().GameShowRewardVideoAd("first", [&](int, const std::string&) { heard.emplace_back("replaced"); });
  // Replaces the first callback before any answer has come. Both answers then go to this one,
  // which is why it hears the channel "first" as well.
  System().GameShowRewardVideoAd("second", [&](int, const std::string& channel) { heard.push_back(channel); });
  EXPECT_THAT(heard, IsEmpty());
  Step();
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  EXPECT_TRUE(System().LastVideoDateTime);

  Receive("NativeShowRewardVideoAd", "{broken");
  EXPECT_THAT(host.TakeLog(LogLevel::Exception), SizeIs(1));
  EXPECT_THAT(heard, SizeIs(2));
}

TEST_F(PlatformBridge, ACallbackMayMakeTheNextRequest) {
  std::string trail;
  // The inner request replaces the callback that is still running. Sixty-four characters are too
  // long for a string's inline buffer in the common libraries, so mark lives on the heap, and
  // reading it afterwards shows that the running callback is kept alive until it returns.
  System().GameShowInterstitialVideoAd("first", [&trail, mark = std::string(64, 'x')](int) {
    System().GameShowInterstitialVideoAd("second", [&trail](int) { trail += "!"; });
    trail += mark.front();
  });
  Step(3);
  EXPECT_EQ(trail, "x!");
}

TEST_F(PlatformBridge, AnInterstitialAnswerThatIsNoNumberCountsAsNotShown) {
  // Keeps the fake from answering by itself, so the three messages below are the only answers.
  // "yes" and the empty text count as 0, and none of them sets the time of the last interstitial.
  host.sdk.interstitial.never = true;
  std::vector<int> results;
  System().GameShowInterstitialVideoAd("here", [&](int result) { results.push_back(result); });
  for (const char* answer : {"0", "yes", ""}) Receive("NativeCloseInterstitialVideoAd", answer);
  EXPECT_THAT(results, ElementsAre(0, 0, 0));
  EXPECT_FALSE(System().LastInterDateTime);
}

TEST_F(PlatformBridge, WithoutAnSdkAVideoSucceedsAtOnce) {
  host.java = nullptr;
  int result = 0;
  System().GameShowRewardVideoAd("here", [&](int isSuccess, const std::string&) { result = isSuccess; });
  // No step comes before this check: without Java the callback runs inside the call itself.
  EXPECT_EQ(result, kAdSuccess);
  EXPECT_EQ(PelloraRemote::RemoteShowBanner(), 1);
}

TEST_F(PlatformBridge, GatedInterstitialsKeepTheirDistance) {
  const auto shown = [this] {
    Step();
    return host.sdk.Calls("gameShowInterstitialAd").size();
  };
  host.sdk.remoteConfig["remote_game_interstitial_until_level"] = "2";
  // Level 2 is still held back by the remote setting. The first request at level 3 shows nothing
  // but starts the clock, the next one is shown, and the one after it comes too soon, so the count
  // is 0 and then 1.
  System().GamePlayInterstitialAd(2, "too early in the game");
  System().GameShowInterstitialAd(3, "only starts the clock");
  EXPECT_EQ(shown(), 0);
  System().GameShowInterstitialAd(3, "due");
  System().GamePlayInterstitialAdIgnoreRewardAd(3, "too soon");
  EXPECT_EQ(shown(), 1);

  host.utcNow = host.utcNow + 301s;
  // The video is reported after the clock was moved, so it counts as just seen. It blocks
  // GamePlayInterstitialAd, while the variant that ignores reward ads looks at the last
  // interstitial, 301 seconds ago, and goes through.
  Receive("NativeShowRewardVideoAd", R"({"isSuccess": 1, "channel": "here"})");
  System().GamePlayInterstitialAd(3, "too soon after a video");
  EXPECT_EQ(shown(), 1);
  System().GamePlayInterstitialAdIgnoreRewardAd(3, "due");
  EXPECT_EQ(shown(), 2);
}

TEST_F(PlatformBridge, RemoteValuesFallBackToTheirDefault) {
  // Blanks around a number are accepted. An empty answer, a fraction and a number too large for
  // int each give the default 7.
  const std::pair<const char*, int> cases[] = {{"600", 600}, {" -5 ", -5}, {"", 7}, {"1.5", 7}, {"99999999999", 7}};
  for (const auto& [answer, expected] : cases) {
    host.sdk.remoteConfig["key"] = answer;
    EXPECT_EQ(PelloraRemote::GetRemoteConfigInt("key", 7), expected) << answer;
  }
  EXPECT_EQ(PelloraRemote::GetRemoteConfigInt("unset", "usual"), "usual");

  // At "0" this setting stops ToggleNative, while ToggleMrec still sends its command.
  host.sdk.remoteConfig["remote_unity_show_mrec"] = "0";
  System().ToggleNative(1, 0, "here");
  System().ToggleMrec(1, "here");
  Step();
  EXPECT_THAT(host.sdk.Calls("gameToggleNativeAd"), IsEmpty());
  EXPECT_THAT(host.sdk.Calls("gameToggleMrec"), SizeIs(1));
}

TEST_F(PlatformBridge, MessagesReachTheirListenersAndNoTokenReachesTheLog) {
  // By default lower levels are dropped, as the next test shows, and a token in them would go
  // unnoticed. Lowering the level makes the search through the log at the end mean something.
  engine::Slot<engine::Logger>().SetLowestLevel(LogLevel::Info);
  std::vector<std::string> heard;
  System().PushDataCallback.Connect({}, [&](const std::string& data) { heard.push_back(data); });
  System().ApplicationStopCallback.Connect({}, [&] { heard.emplace_back("stop"); });
  System().AuthLoginCallback.Connect({}, [&](const auto& login) { heard.push_back(login ? login->token : "none"); });
  Receive("NativePushData", "");
  Receive("NativePushData", "news");
  Receive("OnApplicationStop", "");
  // The blank before the colon and the escaped quote must not let the token slip into the log; the
  // listener gets it unescaped. The message below breaks off inside the token, so the listener
  // hears of a login without data, and the fragment stays out of the log too.
  Receive("NativeAuthLogin", R"({"authType": "token", "token" : "a\"secret", "errorCode": 0})");
  Receive("NativeAuthLogin", R"({"token":"secret cut sh)");
  EXPECT_THAT(heard, ElementsAre("news", "stop", "a\"secret", "none"));
  for (const auto& line : host.log) EXPECT_THAT(line.text, testing::Not(HasSubstr("secret")));
}

TEST_F(PlatformBridge, OnlyExceptionsAndAlertsPassTheLogAndOnlyExceptionsAreReported) {
  // Removes what the start has logged, since the log must be empty once the two expected lines are
  // taken.
  host.log.clear();
  engine::LogError("dropped");
  engine::Guarded([] { throw std::runtime_error("broke"); });
  engine::LogAlert("kept");
  EXPECT_THAT(host.TakeLog(LogLevel::Exception), ElementsAre("broke"));
  EXPECT_THAT(host.TakeLog(LogLevel::Alert), ElementsAre("kept"));
  EXPECT_THAT(host.log, IsEmpty());
  Step();
  EXPECT_THAT(host.sdk.Texts("gameReportUnityError"), ElementsAre("LogType:Exception, broke \n "));
}

TEST_F(PlatformBridge, CapturesARectangleCountedFromTheBottomLeft) {
  std::filesystem::path saved;
  const engine::Vec2 screen = host.screen.size;
  // Four pixels wide and three high, with y counted upwards, so the top row lies above the screen.
  // Bitmap rows count downwards: Row(0) of the capture is therefore blank, and Row(1) is the
  // frame's Row(0), starting at column 10.
  const engine::Rect overTheTop{{10, screen.y - 2}, {14, screen.y + 1}};
  System().StartRoutine(ScreenUtils::ScreenCapture(overTheTop, [&](const auto& path) { saved = path; }));
  const engine::Bitmap frame = Picture();
  Step(2);
  EXPECT_EQ(saved.parent_path(), host.saveFolder);
  const auto part = engine::Bitmap::LoadPng(saved);
  EXPECT_EQ(std::pair(part.Width(), part.Height()), std::pair(4, 3));
  EXPECT_EQ(part.Row(0)[0], engine::Pixel());
  EXPECT_EQ(part.Row(1)[0], frame.Row(0)[10]);
}

TEST_F(PlatformBridge, AScheduledTaskEndsWithItsComponent) {
  int runs = 0;
  ShortcutExtensions::Schedule(System(), 1, [&] { ++runs; });
  ShortcutExtensions::Schedule(System(), 2, [&] { ++runs; });
  Wait(1.5s);
  // The task due after 1 s has run; the one due after 2 s belongs to a component that is now gone
  // and must not fire.
  engine::DestroyNow(System().GetNode());
  Wait(1s);
  EXPECT_EQ(runs, 1);
}

TEST_F(PlatformBridge, APlainSingletonIsInitialisedOnceAndRefusesATwin) {
  struct Counter : PelloraSingleton<Counter> {
    void Init() override { ++inits; }
    int inits = 0;
  };
  Counter::Instance();
  EXPECT_EQ(Counter::Instance().inits, 1);
  EXPECT_THROW(Counter(), SingletonException);
}

TEST(JsonTool, FailuresGiveEmptyResults) {
  // Blank text, a JSON null, cut-off JSON, a list instead of an object and a field of the wrong
  // type all end as an empty result, not as an exception.
  for (const char* json : {"", " \n", "null", "{", "[1]", R"({"errcode": "many"})"}) {
    EXPECT_FALSE(JsonTool::JsonToObject<ErrorData>(json)) << json;
  }
  const test::TempFolder folder;
  EXPECT_EQ(JsonTool::ObjectToJson(std::optional<AuthData>()), "");
  EXPECT_FALSE(JsonTool::JsonFileToObject(folder.Path() / "missing.json"));
  EXPECT_FALSE(JsonTool::JsonFileToObject(folder.Path()));
  EXPECT_FALSE(JsonTool::ObjectToJsonFile(AuthData(), " "));
  // On Linux this device can be opened, but writing to it fails for lack of space, so success must
  // be judged after the data is flushed and not by the opening.
  EXPECT_FALSE(JsonTool::ObjectToJsonFile(AuthData(), "/dev/full"));
  EXPECT_FALSE(JsonTool::ObjectToJsonFile(AuthData(), folder.Path() / "a.json", "no such encoding"));
}

TEST(JsonTool, WritesIndentedAndReadsFilesInTheirEncoding) {
  EXPECT_EQ(JsonTool::ObjectToJson(VibratorAmplitudeData::BuildCancelData()),
            "{\n  \"timings\": [\n    100\n  ],\n  \"amplitudes\": [\n    0\n  ],\n  \"repeat\": -1\n}");
  EXPECT_EQ(JsonTool::ObjectToJson(engine::DateTime(2026, 3, 4, 5, 6, 7) + 8ms), R"("2026-03-04 05:06:07")");

  const test::TempFolder folder;
  const std::filesystem::path path = folder.Path() / "new" / "error.json";
  // The folder "new" does not exist yet and is made by the call. The same file read in the default
  // encoding gives nothing, so reader and writer must name the same one.
  ASSERT_TRUE(JsonTool::ObjectToJsonFile(ErrorData::HttpError(404, "/a", "没有", "", "b=1"), path, "UTF-16"));
  EXPECT_FALSE(JsonTool::JsonFileToObject<ErrorData>(path));
  EXPECT_EQ(JsonTool::JsonFileToObject<ErrorData>(path, "UTF-16").value().ToString(),
            "Pellora Api Request Error 404 \nErrmsg: 没有 \nRequest: /a \nRequestParams: b=1 \nErrorTrace:  \n");
}

TEST(ShortcutExtensions, Sha1IsInUpperCase) {
  EXPECT_EQ(ShortcutExtensions::Sha1(""), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
}

}  // namespace
}  // namespace game
