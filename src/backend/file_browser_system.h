#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/framework/singleton.h"
#include "engine/base/signal.h"

namespace game {

/// One picked file.
struct FileSelectResult {
  static void Describe(engine::Fields<FileSelectResult>& fields);

  std::string path;
  std::string mimeType;
  int height = 0;
  int width = 0;
};

/// Receives the native file picker's answers.
class FileBrowserSystem : public SingletonComponent<FileBrowserSystem> {
 public:
  /// The picker addresses its messages to a node of this name.
  static constexpr const char* kNodeName = "FileBrowserSystem";

  static void Describe(engine::Fields<FileBrowserSystem>& fields);

  void NativeFileSelect(const std::string& data);
  void NativeFileSelectCancel(const std::string& data);

  /// Gets nothing if the picker's answer could not be read.
  engine::Signal<const std::optional<std::vector<FileSelectResult>>&> FileSelectCallback;
  engine::Signal<> FileSelectCancelCallback;
};

}  // namespace game
