/*
 * Points the canvas at the interface camera when the component starts; its node needs to have a
 * canvas.
 */
#include "core/flow/canvas_camera_controller.h"

#include "core/framework/helper.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace game {

void CanvasCameraController::OnStart() { GetNode().Require<engine::Canvas>().camera = Helper::GetCameraUI(); }

}  // namespace game
