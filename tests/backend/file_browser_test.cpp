#include <gmock/gmock.h>

#include "backend/file_browser_bridge.h"
#include "backend/file_browser_system.h"
#include "support/test_game.h"

namespace game {
namespace {

TEST(FileBrowser, SendsTheRequestAsJson) {
  test::TestApp app;
  const auto sent = [&app](const BrowserParam& param) {
    FileBrowserBridge::Instance().OpenFileBrowser(param);
    std::string json = app.host.sdk.Texts("openFileBrowser").back();
    // Dropping spaces, line breaks and quotes makes the comparison independent of layout, though
    // not of the order of the fields.
    std::erase_if(json, [](char letter) { return letter == ' ' || letter == '\n' || letter == '"'; });
    return json;
  };
  EXPECT_EQ(sent(BrowserParam::OfFile(2)),
            "{mimeType:4,selectCount:2,cropParam:null,compress:false,displayCamera:false,fileMinKbSize:50,"
            "fileMaxKbSize:102400}");
  EXPECT_EQ(sent(BrowserParam::OfImage(1, CropParam::Rectangle(1.5, 2.5))),
            "{mimeType:1,selectCount:1,cropParam:{aspectRatioX:1.5,aspectRatioY:2.5,circleDimmedLayer:false},"
            "compress:true,displayCamera:false,fileMinKbSize:50,fileMaxKbSize:10240}");
  EXPECT_EQ(app.host.sdk.received.back().target, "com.pellora.file.browser.FileBrowserDelegate");
}

TEST(FileBrowser, TheGameHearsACancelASelectionAndJunk) {
  test::TestGame game;
  std::vector<std::string> heard;
  FileBrowserSystem::Instance()->FileSelectCancelCallback.Connect({}, [&heard] { heard.emplace_back("cancel"); });
  FileBrowserSystem::Instance()->FileSelectCallback.Connect(
      {}, [&heard](const auto& files) { heard.push_back(engine::ToJson(files)); });
  const std::string files = R"([{"path":"a.png","mimeType":"image/png","height":2,"width":3}])";
  // No value counts as a cancel, and the array comes back unchanged as a selection. An object
  // where an array belongs still fires the selection callback, with files that serialise to null.
  for (const auto& answer : std::vector<std::optional<std::string>>{std::nullopt, files, R"({"path":"a.png"})"}) {
    game.host.sdk.pickedFiles = answer;
    FileBrowserBridge::Instance().OpenFileBrowser(BrowserParam::OfAll());
    game.Step();
  }
  EXPECT_THAT(heard, testing::ElementsAre("cancel", files, "null"));
}

}  // namespace
}  // namespace game
