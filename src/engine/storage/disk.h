#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The file operations that saving is made of; tests override them to make them fail. Each throws `std::system_error`.
class Disk {
 public:
  using Path = std::filesystem::path;

  virtual ~Disk() = default;

  /// The names in a folder, sorted; none if there is no such folder.
  virtual std::vector<std::string> List(const Path& folder);
  /// Whether a plain file lies there, and not a folder, a link or anything else.
  virtual bool IsPlainFile(const Path& path);
  /// Nothing if there is no such file.
  virtual std::optional<std::string> Read(const Path& file);
  /// Returns once the bytes are on the medium. Makes the folder if need be.
  virtual void Write(const Path& file, std::string_view bytes);
  virtual void Rename(const Path& from, const Path& to);
  virtual void Remove(const Path& file);
  /// Returns once the folder's own changes (files made, renamed or removed) are on the medium.
  virtual void FlushFolder(const Path& folder);
};

}  // namespace engine
