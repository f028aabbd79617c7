// What the native side sends to the running game: messages addressed to its nodes, and the answers to its queries.
// A message that cannot be read may be logged and dropped, but nothing may break.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/platform_bridge/pellora_app_interaction.h"
#include "core/platform_bridge/pellora_remote.h"
#include "engine/base/text.h"
#include "support/test_game.h"

namespace {

using game::PelloraAppInteraction;

/// "i:12", "l:12", "b:1", "s:text" or anything else for null.
engine::JavaValue AnswerOf(std::string_view text) {
  const std::string_view value = text.size() >= 2 ? text.substr(2) : "";
  switch (text.empty() ? 'n' : text[0]) {
    case 'b': return value == "1";
    case 'i': return engine::ParseNumber<int32_t>(value).value_or(0);
    case 'l': return engine::ParseNumber<int64_t>(value).value_or(0);
    case 's': return std::string(value);
    default: return std::monostate{};
  }
}

template <class Query>
void Ask(Query query) {
  try {
    (void)query();
  } catch (const engine::JavaError&) {
    // An answer of the wrong type is the native side's failure, and the caller's to handle.
  }
}

/// Asks everything that the game asks the native side, and takes whatever comes back.
void AskEverything() {
  Ask(game::PelloraRemote::RemoteInterstitialAdInterval);
  Ask([] { return game::PelloraRemote::GetRemoteConfigInt("remote_key", std::string("fallback")); });
  Ask(PelloraAppInteraction::GamePushToken);
  Ask([] { return PelloraAppInteraction::GameCheckAuthValid("google"); });
  Ask(PelloraAppInteraction::GameNotificationState);
  Ask(PelloraAppInteraction::GameIsOrganic);
}

test::TestGame& Game() {
  static test::TestGame game;
  return game;
}

}  // namespace

// Each line is a message, "Node.Method argument", or the answer to a query, "?query i:12".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  test::TestGame& game = Game();
  game.host.sdk.results.clear();
  for (const std::string_view line : engine::Split(std::string_view(reinterpret_cast<const char*>(data), size), '\n')) {
    const size_t space = std::min(line.find(' '), line.size());
    const std::string_view head = line.substr(0, space);
    const std::string_view rest = line.substr(std::min(space + 1, line.size()));
    if (head.starts_with('?')) {
      game.host.sdk.results[std::string(head.substr(1))] = AnswerOf(rest);
    } else if (const size_t dot = head.find('.'); dot != std::string_view::npos) {
      game.host.sdk.Send({std::string(head.substr(0, dot)), std::string(head.substr(dot + 1)), std::string(rest)});
    }
  }
  AskEverything();
  game.App().Step();
  game.host.log.clear();
  game.host.sdk.received.clear();
  return 0;
}
