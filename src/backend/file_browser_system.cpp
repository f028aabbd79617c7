#include "backend/file_browser_system.h"

#include "core/platform_bridge/json_tool.h"
#include "engine/base/log.h"

namespace game {

void FileSelectResult::Describe(engine::Fields<FileSelectResult>& fields) {
  fields("path", &FileSelectResult::path)("mimeType", &FileSelectResult::mimeType);
  fields("height", &FileSelectResult::height)("width", &FileSelectResult::width);
}

void FileBrowserSystem::Describe(engine::Fields<FileBrowserSystem>& fields) {
  fields.Inherit<SingletonComponent>();
  fields.Method("NativeFileSelect", &FileBrowserSystem::NativeFileSelect);
  fields.Method("NativeFileSelectCancel", &FileBrowserSystem::NativeFileSelectCancel);
}

void FileBrowserSystem::NativeFileSelect(const std::string& data) {
  engine::LogInfo("NativeFileSelect: {}", data);
  FileSelectCallback.Emit(JsonTool::JsonToObject<std::vector<FileSelectResult>>(data));
}

void FileBrowserSystem::NativeFileSelectCancel(const std::string& /*data*/) {
  engine::LogInfo("NativeFileSelectCancel");
  FileSelectCancelCallback.Emit();
}

}  // namespace game
