/*
 * Carries out file operations, with std::filesystem for names and folders and a POSIX descriptor
 * where contents, permissions or flushing matter. Descriptor sends its calls through Checked,
 * which turns failures into exceptions, and closes the file when it goes out of scope. Write
 * flushes only the file, so a caller that needs a new or changed name to last must call
 * FlushFolder too.
 */
#include "engine/storage/disk.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Applies only when a file is made; one that exists keeps its permissions until MakePrivate.
constexpr mode_t kOwnerOnly = 0600;
// A folder needs the execute bit as well, or its owner could not enter it.
constexpr mode_t kOwnerOnlyFolder = 0700;

/// An open file or folder, whose operations throw when they fail.
class Descriptor {
 public:
  Descriptor(fs::path path, int flags) : path_(std::move(path)) {
    number_ = Checked([&] { return open(path_.c_str(), flags | O_CLOEXEC, kOwnerOnly); });
  }
  ~Descriptor() { close(number_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  // The caller sizes `bytes` to what it expects.
  void ReadExactly(std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t count = Checked([&] { return read(number_, bytes.data() + done, bytes.size() - done); });
      // The file ended early, so the text is cut to what was read, which also ends the loop.
      if (count == 0) bytes.resize(done);
      done += count;
    }
  }

  // A write may take only a part: if 4 of 10 bytes are taken, the next turn offers the other 6.
  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) bytes.remove_prefix(Checked([&] { return write(number_, bytes.data(), bytes.size()); }));
  }

  void MakePrivate() {
    Checked([this] { return fchmod(number_, kOwnerOnly); });
  }

  void Flush() {
    // Some file systems cannot flush a folder; that is no reason never to save on them.
    Checked([this] { return fsync(number_) == 0 || errno == EINVAL ? 0 : -1; });
  }

 private:
  template <class Call>
  std::invoke_result_t<Call> Checked(Call call) const {
    while (true) {
      const auto result = call();
      if (result >= 0) return result;
      // A call that a signal interrupted is simply made again.
      if (const int error = errno; error != EINTR) throw std::system_error(error, std::generic_category(), path_);
    }
  }

  fs::path path_;
  int number_;
};

}  // namespace

std::vector<std::string> Disk::List(const Path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Directory iteration has no fixed order.
  std::ranges::sort(names);
  return names;
}

// Looks at the link itself, not at its target.
bool Disk::IsPlainFile(const Path& path) { return fs::is_regular_file(fs::symlink_status(path)); }

std::optional<std::string> Disk::Read(const Path& file) {
  if (!fs::exists(file)) return std::nullopt;
  std::string bytes(fs::file_size(file), '\0');
  Descriptor(file, O_RDONLY).ReadExactly(bytes);
  return bytes;
}

void Disk::Write(const Path& file, std::string_view bytes) {
  std::error_code error;
  CreatePrivateFolders(file.parent_path(), error);
  if (error) throw std::system_error(error, file.parent_path().string());
  Descriptor descriptor(file, O_WRONLY | O_CREAT | O_TRUNC);
  descriptor.WriteAll(bytes);
  descriptor.Flush();
}

void Disk::Rename(const Path& from, const Path& to) { fs::rename(from, to); }

void Disk::Remove(const Path& file) { fs::remove(file); }

void Disk::MakePrivate(const Path& file) {
  if (fs::exists(file)) Descriptor(file, O_RDONLY).MakePrivate();
}

void Disk::FlushFolder(const Path& folder) { Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush(); }

// For a/b/c it climbs to the nearest folder that exists, then makes the missing ones on the way
// back. The parent of a relative "a" is empty, which counts as done.
void CreatePrivateFolders(const fs::path& folder, std::error_code& error) {
  // The status of a missing folder can leave an error behind; the call for its parent clears it
  // here, so only real failures stop the climb.
  error.clear();
  if (folder.empty()) return;
  const fs::file_type type = fs::status(folder, error).type();
  if (type == fs::file_type::directory) return;
  if (type != fs::file_type::not_found) {
    // An error from status itself, such as a denied access, is kept.
    if (!error) error = std::make_error_code(std::errc::not_a_directory);
    return;
  }
  if (const fs::path parent = folder.parent_path(); parent != folder) {
    CreatePrivateFolders(parent, error);
    if (error) return;
  }
  // Another program may have made it meanwhile.
  if (mkdir(folder.c_str(), kOwnerOnlyFolder) != 0 && errno != EEXIST) error.assign(errno, std::generic_category());
}

}  // namespace engine
