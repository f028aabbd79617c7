#pragma once

#include <map>
#include <string>

#include "core/framework/action.h"
#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace game {

/// Gives the museum and the gas station their colours once they are open.
class LockBuildController : public engine::Component {
 public:
  void OnCreate() override;

  /// Reveals the building that opens on this island, if there is one, and then runs `action`.
  void CheckIsUnlock(const Action& action);
  engine::Task<> SetBuildLock(engine::Ref<engine::Node> building, bool isPlayerAnimation, Action action);

 private:
  std::map<std::string, engine::Ref<engine::Node>> objDic;
};

}  // namespace game
