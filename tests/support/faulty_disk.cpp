/*
 * Passes file operations on to the real disk, unless a planned failure makes them throw. Writes,
 * renames, removals and folder flushes go through FailsNow, which logs the change and counts down
 * to the failures; reads fail by file name alone.
 */
#include "support/faulty_disk.h"

#include <system_error>
#include <thread>

namespace test {
namespace {

[[noreturn]] void ThrowDiskFull() { throw std::system_error(std::make_error_code(std::errc::no_space_on_device)); }

}  // namespace

void FaultyDisk::Fail(int after, int times) {
  untilFailure_ = after;
  failuresLeft_ = times;
}

std::optional<std::string> FaultyDisk::Read(const Path& file) {
  if (unreadable.contains(file.filename().string()) && std::filesystem::exists(file)) {
    throw std::system_error(std::make_error_code(std::errc::permission_denied), file.string());
  }
  return Disk::Read(file);
}

void FaultyDisk::Write(const Path& file, std::string_view bytes) {
  CheckNotStuck(file);
  // Read before FailsNow raises the count, so that a write is torn at the first failure and later
  // ones leave the file untouched. Of 101 bytes, 50 get written.
  const bool afterFailure = failures > 0;
  if (!FailsNow("write " + file.filename().string())) return Disk::Write(file, bytes);
  if (!afterFailure) Disk::Write(file, bytes.substr(0, bytes.size() / 2));
  ThrowDiskFull();
}

void FaultyDisk::Rename(const Path& from, const Path& to) {
  CheckNotStuck(from);
  CheckNotStuck(to);
  Check("rename " + from.filename().string());
  Disk::Rename(from, to);
}

void FaultyDisk::Remove(const Path& file) {
  CheckNotStuck(file);
  Check("remove " + file.filename().string());
  Disk::Remove(file);
}

void FaultyDisk::FlushFolder(const Path& folder) {
  Check("flush");
  std::this_thread::sleep_for(flushTime);
  Disk::FlushFolder(folder);
}

bool FaultyDisk::FailsNow(std::string change) {
  changes.push_back(std::move(change));
  // After Fail(2, 1) two changes pass, the third fails and the fourth passes again.
  if (untilFailure_-- > 0 || failuresLeft_ == 0) return false;
  --failuresLeft_;
  ++failures;
  return true;
}

void FaultyDisk::CheckNotStuck(const Path& file) const {
  // Callers check this before logging, so a refused change neither appears in `changes` nor uses
  // up a planned failure.
  if (stuck.contains(file.filename().string())) {
    throw std::system_error(std::make_error_code(std::errc::operation_not_permitted), file.string());
  }
}

void FaultyDisk::Check(std::string change) {
  if (FailsNow(std::move(change))) ThrowDiskFull();
}

}  // namespace test
