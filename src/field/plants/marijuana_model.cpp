/*
 * Keeps one shared pair of dictionaries, from colour key to plant material and to piece material.
 * LoadMaterial has to fill them first: until then the lookups throw and GetMaterialKeys comes back
 * empty.
 */
#include "field/plants/marijuana_model.h"

#include <map>

#include "core/services/addressable_system.h"

namespace game {
namespace {

using engine::Asset;
using engine::Material;

struct Materials {
  std::map<std::string, Asset<Material>> treeMaterialDic;
  std::map<std::string, Asset<Material>> seedMatrialDic;
};

Materials& Loaded() { return engine::Slot<Materials>(); }

}  // namespace

void MarijuanaModel::LoadMaterial() {
  for (const std::string key : strList) {
    Loaded().treeMaterialDic[key] = AddressableSystem::LoadAssetSync<Material>(key);
    // Both dictionaries use the plain colour key; only the asset's name has the prefix, so a
    // lookup must not add it.
    Loaded().seedMatrialDic[key] = AddressableSystem::LoadAssetSync<Material>("Seed" + key);
  }
}

const Asset<Material>& MarijuanaModel::StrToMaterial(const std::string& key) {
  return Loaded().treeMaterialDic.at(key);
}

const Asset<Material>& MarijuanaModel::SeedStrToMaterial(const std::string& key) {
  return Loaded().seedMatrialDic.at(key);
}

std::vector<std::string> MarijuanaModel::GetMaterialKeys() {
  std::vector<std::string> keys(strList.begin(), strList.end());
  // Erasing keeps the order of strList, which the sorted dictionary would lose.
  std::erase_if(keys, [](const std::string& key) { return !CheckIsMaterialDic(key); });
  return keys;
}

bool MarijuanaModel::CheckIsMaterialDic(const std::string& key) { return Loaded().treeMaterialDic.contains(key); }

Asset<Material> MarijuanaModel::GetPlayerSkin(const std::string& name) {
  return AddressableSystem::LoadAssetSync<Material>(name);
}

}  // namespace game
