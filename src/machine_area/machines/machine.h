#pragma once

#include <vector>

#include "engine/animation/timeline.h"
#include "engine/base/signal.h"
#include "engine/render/mesh_renderer.h"

namespace game {

/// Sits on a machine's model, and passes the three signals of its timeline on.
class Machine : public engine::Component {
 public:
  static void Describe(engine::Fields<Machine>& fields) {
    fields("weedMatMeshRenderers", &Machine::weedMatMeshRenderers)("director", &Machine::director);
    fields.Method("OnPush", &Machine::OnPush).Method("OnPop", &Machine::OnPop);
    fields.Method("OnFinished", &Machine::OnFinished);
  }

  void OnPush() { OnMachinePush.Emit(*director); }
  void OnPop() { OnMachinePop.Emit(*director); }
  void OnFinished() { OnMachineFinished.Emit(*director); }

  /// The parts that take the colour of the item in work.
  std::vector<engine::Ref<engine::MeshRenderer>> weedMatMeshRenderers;
  engine::Ref<engine::Timeline> director;
  engine::Signal<engine::Timeline&> OnMachinePush;
  engine::Signal<engine::Timeline&> OnMachinePop;
  engine::Signal<engine::Timeline&> OnMachineFinished;
};

}  // namespace game
