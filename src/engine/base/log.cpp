#include "engine/base/log.h"

#include "engine/base/host.h"

namespace engine {

void Logger::Write(LogLevel level, const std::string& text) {
  if (!Passes(level)) return;
  const std::string shown = mask_ != nullptr ? mask_(text) : text;
  CurrentHost().WriteLog(level, shown);
  if (std::exchange(notifying_, true)) return;
  Guarded([&] { written.Emit(level, shown); });
  notifying_ = false;
}

void LogException(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    Slot<Logger>().Write(LogLevel::Exception, exception.what());
  } catch (...) {
    Slot<Logger>().Write(LogLevel::Exception, "An exception of an unknown type was thrown.");
  }
}

}  // namespace engine
