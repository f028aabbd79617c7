#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace test {

/// Long enough for a sanitized program on a busy machine.
inline constexpr std::chrono::seconds kPatience{90};

/// Waits in real time until `done`; false if that takes longer than `limit`.
bool Eventually(const std::function<bool()>& done, std::chrono::seconds limit = kPatience);

/// Another program, running beside the test. It does not outlive this object, nor the test's process.
class Process {
 public:
  /// The command runs in an empty folder of its own, which is also its home. It inherits no display, sound card or
  /// language; `environment` has further settings such as "DISPLAY=:1".
  explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
  ~Process();

  void Signal(int signal);
  bool IsRunning();
  pid_t Id() const { return id_; }
  /// The exit status, or minus the signal that killed it. Throws if it does not end.
  int Wait();

  /// What it has written so far.
  std::string Output() const;
  std::string Errors() const;
  const std::filesystem::path& Home() const { return home_.Path(); }
  /// The processor time that it has used.
  std::chrono::nanoseconds CpuTime() const;

 private:
  TempFolder home_;
  pid_t id_;
  std::optional<int> status_;
};

}  // namespace test
