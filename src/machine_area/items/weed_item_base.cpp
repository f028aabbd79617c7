/*
 * Gives an item its kind, colour and price. The base price is looked up once in Init and kept,
 * while the factors for bagging, finishing and the packer are applied whenever a price is asked
 * for. PriceOf and GetMyPrice share one formula and differ only in where the base price comes
 * from.
 */
#include "machine_area/items/weed_item_base.h"

#include "core/config/game_config_manager.h"
#include "core/save/archive_system.h"
#include "engine/render/mesh_renderer.h"
#include "field/plants/data_controller.h"
#include "machine_area/machine_area_manager.h"

namespace game {
namespace {

int64_t BasePrice(const std::string& colorId) {
  return DataController::PriceOf(ArchiveSystem::CurrentLevel(), colorId);
}

double SalePrice(int64_t basePrice, WeedType kind, float machineFactor) {
  // The comparisons rely on the order of WeedType, so a box gets the bagging factor as well. With
  // a base price of 100, a bagging factor of 0.5 and a machine factor of 0.2, a box fetches 100 *
  // 1.5 * 1.2 = 180 without the packer.
  const float bagging =
      kind >= WeedType::BagItem ? 1 + MachineAreaManager::Instance()->CurrentClipMachinePriceFactor : 1;
  const float finishing = kind >= WeedType::BoxItem ? 1 + machineFactor : 1;
  const float packer = ArchiveSystem::IsBoughtMachinePacker() ? 1 + MachineAreaManager::Config().PackerpriceFactor : 1;
  return static_cast<double>(basePrice) * (bagging * finishing) * packer;
}

}  // namespace

void WeedItemBase::Describe(engine::Fields<WeedItemBase>& fields) {
  fields("myWeedItemData", &WeedItemBase::myWeedItemData)("myMeshRenderer", &WeedItemBase::myMeshRenderer);
}

double WeedItemBase::PriceOf(WeedType kind, const std::string& colorId, float machineFactor) {
  return SalePrice(BasePrice(colorId), kind, machineFactor);
}

void WeedItemBase::Init(WeedType entryWeedType, const std::string& entryColorId) {
  myWeedItemData = {entryWeedType, entryColorId};
  myBasePrice = BasePrice(entryColorId);
  // A colour without a material makes `at` throw.
  if (myMeshRenderer) myMeshRenderer->SetMaterial(GameConfigManager::Instance()->WeedItemMaterials.at(entryColorId));
}

double WeedItemBase::GetMyPrice(float entryMachineFactor) const {
  return SalePrice(myBasePrice, GetWeedType(), entryMachineFactor);
}

}  // namespace game
