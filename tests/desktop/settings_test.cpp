/*
 * Loads settings from a file written into a test host's save folder, then reads both the resulting
 * values and the host's log. A missing file or entry is accepted silently, while one mistake
 * discards the values and logs a single alert. Environment variables win over the file and pass
 * through checks of their own.
 */
#include "desktop/settings.h"

#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>

#include "support/test_host.h"

namespace desktop {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

Settings LoadFrom(test::TestHost& host, const std::string& text) {
  std::ofstream(host.saveFolder / Settings::kFileName) << text;
  return Settings::Load(host);
}

TEST(Settings, AreOptional) {
  test::TestHost host;
  EXPECT_THAT(Settings::Load(host).values, IsEmpty());
  EXPECT_THAT(LoadFrom(host, "# nothing yet\n").values, IsEmpty());
  // The number inside remoteConfig comes out as the text "0", and the nested map stays apart from
  // the plain values.
  const Settings settings = LoadFrom(host, "termsPage: https://example.org\nremoteConfig: {remote_show_mrec: 0}");
  EXPECT_THAT(settings.values, ElementsAre(Pair("termsPage", "https://example.org")));
  EXPECT_THAT(settings.remoteConfig, ElementsAre(Pair("remote_show_mrec", "0")));
  EXPECT_THAT(host.log, IsEmpty());
}

TEST(Settings, AFileWithAMistakeIsIgnoredWithOneLineThatSaysWhere) {
  for (const std::string mistake :
       {"privacyPage: [", "privacyPaje: https://example.org", "privacyPage: /bin/sh",
        "feedbackMailbox: a@example.org?bcc=b", "remoteConfig: 3", "pelloraHost: http://example.org"}) {
    test::TestHost host;
    EXPECT_THAT(LoadFrom(host, "termsPage: https://example.org\n" + mistake).values, IsEmpty()) << mistake;
    EXPECT_THAT(host.TakeLog(engine::LogLevel::Alert),
                ElementsAre(AllOf(HasSubstr("settings.yaml:2"), Not(HasSubstr("\n")))));
  }
}

TEST(Settings, TheEnvironmentHoldsOverTheFileAndIsCheckedToo) {
  test::TestHost host;
  setenv("LEAFHARROW_DEBUG_CLIENT_ID", "outer", 1);
  // The same value is refused in the file test above. Here the alert names the variable, and the
  // other settings stay in force.
  setenv("LEAFHARROW_PELLORA_HOST", "http://example.org", 1);
  // The secret looks like a number but must stay text, or its leading zero would be lost.
  const Settings settings = LoadFrom(host, "debugClientId: inner\nclientSecret: 0123");
  unsetenv("LEAFHARROW_DEBUG_CLIENT_ID");
  unsetenv("LEAFHARROW_PELLORA_HOST");
  EXPECT_THAT(settings.values, ElementsAre(Pair("clientSecret", "0123"), Pair("debugClientId", "outer")));
  EXPECT_THAT(host.TakeLog(engine::LogLevel::Alert), ElementsAre(HasSubstr("LEAFHARROW_PELLORA_HOST")));
}

}  // namespace
}  // namespace desktop
