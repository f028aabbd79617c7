#pragma once

#include <exception>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/base/signal.h"

namespace engine {

enum class LogLevel {
  Info,
  Warning,
  Error,
  Assertion,
  Exception,
  /// Something that the player has to be told, such as a failed save. No filter holds it back.
  Alert,
};

/// Passes log lines on to the host and to whoever listens.
class Logger {
 public:
  void Write(LogLevel level, const std::string& text);
  /// Drops every line below `level` from now on.
  void SetLowestLevel(LogLevel level) { lowest_ = level; }
  bool Passes(LogLevel level) const { return level >= lowest_; }
  /// Every line passes through `mask` before the host or a listener sees it, so that what it takes out reaches
  /// neither.
  void SetMask(std::string (*mask)(std::string text)) { mask_ = mask; }

  /// Hears every line that passes the filter, except those written by a listener itself.
  Signal<LogLevel, const std::string&> written;

 private:
  LogLevel lowest_ = LogLevel::Info;
  std::string (*mask_)(std::string text) = nullptr;
  bool notifying_ = false;
};

template <class... Args>
void Log(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
  auto& logger = Slot<Logger>();
  if (logger.Passes(level)) logger.Write(level, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogAlert(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Alert, format, std::forward<Args>(args)...);
}

void LogException(const std::exception_ptr& error);

/// Runs a callback of the game; what it throws is logged, so that the step can go on.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
  } catch (...) {
    LogException(std::current_exception());
  }
}

}  // namespace engine
