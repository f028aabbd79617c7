#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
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
  /// Returns once the bytes are on the medium. Makes the folder if need be, for the user alone.
  virtual void Write(const Path& file, std::string_view bytes);
  virtual void Rename(const Path& from, const Path& to);
  virtual void Remove(const Path& file);
  /// Leaves a file readable and writable by the user alone, whatever it was before; nothing if there is no such file.
  virtual void MakePrivate(const Path& file);
  /// Returns once the folder's own changes (files made, renamed or removed) are on the medium.
  virtual void FlushFolder(const Path& folder);
};

/// Makes a folder and those of its parents that are missing, as std::filesystem::create_directories does, but each
/// open to the user alone. A folder that is already there keeps its permissions.
void CreatePrivateFolders(const std::filesystem::path& folder, std::error_code& error);

}  // namespace engine
