#include "backend/browser_param.h"

namespace game {

void CropParam::Describe(engine::Fields<CropParam>& fields) {
  fields("aspectRatioX", &CropParam::aspectRatioX)("aspectRatioY", &CropParam::aspectRatioY);
  fields("circleDimmedLayer", &CropParam::circleDimmedLayer);
}

void BrowserParam::Describe(engine::Fields<BrowserParam>& fields) {
  fields("mimeType", &BrowserParam::mimeType)("selectCount", &BrowserParam::selectCount);
  fields("cropParam", &BrowserParam::cropParam)("compress", &BrowserParam::compress);
  fields("displayCamera", &BrowserParam::displayCamera);
  fields("fileMinKbSize", &BrowserParam::fileMinKbSize)("fileMaxKbSize", &BrowserParam::fileMaxKbSize);
}

BrowserParam BrowserParam::OfImage(int selectCount, std::optional<CropParam> cropParam, bool compress,
                                   bool displayCamera, int64_t fileMinKbSize, int64_t fileMaxKbSize) {
  return {Kind::Image, selectCount, cropParam, compress, displayCamera, fileMinKbSize, fileMaxKbSize};
}

BrowserParam BrowserParam::OfFile(int selectCount, int64_t fileMinKbSize, int64_t fileMaxKbSize) {
  return {.mimeType = Kind::Document,
          .selectCount = selectCount,
          .fileMinKbSize = fileMinKbSize,
          .fileMaxKbSize = fileMaxKbSize};
}

}  // namespace game
