#include "machine_area/machine_area_guide_controller.h"

#include "core/framework/extension_tools.h"
#include "core/framework/helper.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "field/plants/data_controller.h"

namespace game {

void MachineAreaGuideController::Describe(engine::Fields<MachineAreaGuideController>& fields) {
  using Self = MachineAreaGuideController;
  fields.Inherit<SingletonComponent>()("dialogArea", &Self::dialogArea)("dialogText", &Self::dialogText);
  fields("canvas", &Self::canvas);
}

void MachineAreaGuideController::ShowGuide(const std::string& entryKey, bool haveText) {
  canvas->camera = Helper::GetCameraUI();
  SetGuide(entryKey);
  if (!haveText) return;
  dialogText->SetText(ExtensionTools::Translation("Guide_" + entryKey));
  dialogArea->SetActive(true);
}

void MachineAreaGuideController::SetGuide(const std::string& entryKey) {
  DataController::Instance().SetMachineAreaGuidanceDic(entryKey);
}

}  // namespace game
