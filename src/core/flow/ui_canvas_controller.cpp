/*
 * Instantiates the interface one piece after another, behind a flag that is raised before the
 * first wait, so that overlapping calls build nothing twice.
 */
#include "core/flow/ui_canvas_controller.h"

#include "core/services/addressable_system.h"
#include "engine/scene/node.h"

namespace game {
namespace {

struct InterfaceRoots {
  bool initialized = false;
};

}  // namespace

engine::Task<> UICanvasController::Initialize() {
  if (std::exchange(engine::Slot<InterfaceRoots>().initialized, true)) co_return;
  const auto canvas = co_await AddressableSystem::Instantiate("UICanvas");
  co_await AddressableSystem::Instantiate("RockerCanvas");
  co_await AddressableSystem::Instantiate("UIHome", canvas);
}

}  // namespace game
