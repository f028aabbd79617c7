/*
 * Gives a test the real assets, a save folder of its own, and a speaker and SDK that live inside
 * the host. An opened address is only noted down, and its task is already finished when it is
 * returned.
 */
#include "support/test_host.h"

#include "desktop/folders.h"

namespace test {

TestHost::TestHost() {
  assetFolder = desktop::AssetFolder();
  saveFolder = saves_.Path();
  audio = &speaker;
  java = &sdk;
}

engine::Task<bool> TestHost::OpenAddress(std::string address) {
  openedAddresses.push_back(std::move(address));
  const engine::Completion<bool> answer;
  answer.Finish(opensAddresses);
  return answer.GetTask();
}

std::vector<std::string> TestHost::TakeLog(engine::LogLevel level) {
  std::vector<std::string> taken;
  for (const LogLine& line : log) {
    if (line.level == level) taken.push_back(line.text);
  }
  // The lines of other levels stay, in their order.
  std::erase_if(log, [level](const LogLine& line) { return line.level == level; });
  return taken;
}

}  // namespace test
