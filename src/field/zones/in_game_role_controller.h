#pragma once

#include "core/save/tree_data.h"
#include "field/zones/base_store.h"

namespace game {

class SeedController;

enum class InGameRoleType { DrugRV, Smoker };

/// A character by the roadside. None of them trades at present, so each hides itself.
class InGameRoleController : public BaseStore {
 public:
  static void Describe(engine::Fields<InGameRoleController>& fields) { fields("type", &InGameRoleController::type); }
  void OnCreate() override { GetNode().SetActive(false); }

  /// Marks a plant as sold, and gives a loose piece of it beside the player.
  static SeedController& GetSeedController(const TreeRecord& treeData);

  InGameRoleType type = InGameRoleType::DrugRV;

 protected:
  Entry GetEntry() const override { return Entry::PassThrough; }
};

}  // namespace game
