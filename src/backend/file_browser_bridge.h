#pragma once

#include "backend/browser_param.h"
#include "core/platform_bridge/json_tool.h"
#include "core/platform_bridge/native_bridge.h"
#include "core/platform_bridge/pellora_singleton.h"

namespace game {

/// Opens the native file picker, whose answer reaches `FileBrowserSystem`.
class FileBrowserBridge : public PelloraSingleton<FileBrowserBridge> {
 public:
  void OpenFileBrowser(const BrowserParam& param) {
    bridge.CallStatic("openFileBrowser", {JsonTool::ObjectToJson(param)});
  }

 private:
  NativeBridge bridge{"com.pellora.file.browser.FileBrowserDelegate", ""};
};

}  // namespace game
