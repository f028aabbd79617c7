#pragma once

#include <string>
#include <vector>

#include "desktop/sdk_stand_in.h"
#include "engine/base/host.h"
#include "engine/base/log.h"
#include "support/temp_folder.h"
#include "support/test_speaker.h"

namespace test {

/// A machine without a window, whose clock only moves when it is turned. It outlives the runs of a test.
class TestHost : public engine::Host {
 public:
  struct LogLine {
    engine::LogLevel level;
    std::string text;
  };

  TestHost();

  engine::DateTime UtcNow() const override { return utcNow; }
  engine::Duration UtcOffset(engine::DateTime) const override { return utcOffset; }
  void WriteLog(engine::LogLevel level, std::string_view text) override { log.push_back({level, std::string(text)}); }
  engine::Task<bool> OpenAddress(std::string address) override;

  /// Takes the lines of one level out of the log.
  std::vector<std::string> TakeLog(engine::LogLevel level);

  engine::DateTime utcNow{2026, 3, 10, 9};
  engine::Duration utcOffset = std::chrono::hours(2);
  std::vector<LogLine> log;
  std::vector<std::string> openedAddresses;
  /// Whether the programs that would show those addresses start.
  bool opensAddresses = true;
  TestSpeaker speaker;
  desktop::SdkStandIn sdk;

 private:
  TempFolder saves_;
};

}  // namespace test
