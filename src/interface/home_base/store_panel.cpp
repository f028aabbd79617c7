/*
 * Fills a tabbed shop of cars and skins with cells, and lets a press take an item at once.
 * InitUnits hands each row to a cell and sets the press; the press marks the item as owned, stores
 * it as the tab's choice and calls ShowTab, which redraws the cells of that tab. Ownership lives
 * in the save under the row's name, and the choice lives in the profile by id.
 */
#include "interface/home_base/store_panel.h"

#include "core/framework/extension_tools.h"
#include "core/save/player_data.h"
#include "engine/assets/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interface/home_base/base_build_ui_manager.h"
#include "interface/widgets/custom_button.h"

namespace game {

void BaseStoreUnit::Init(const Row& newRow) {
  row = newRow;
  // The item with id 0 belongs to the player from the start, so Refresh hides its price.
  if (row.id == 0) SetIsBought(true);
  GetNode().At("Price").Require<engine::Text>().SetText(std::to_string(row.price));
  ShowLook(row.look);
}

void BaseStoreUnit::Refresh(int selectedID) const {
  GetNode().At("Price").SetActive(!IsBought());
  GetNode().At("Selected").SetActive(row.id == selectedID);
}

// Rows with the same name share one entry, and a renamed row loses its ownership.
bool BaseStoreUnit::IsBought() const { return PlayerData::Storage().Load("Store_" + row.name, false); }

void BaseStoreUnit::SetIsBought(bool value) const { PlayerData::Storage().Save("Store_" + row.name, value); }

void ObjectUnit::ShowLook(const std::string& look) {
  GetNode().At("Icon").Require<engine::Image>().sprite = engine::Slot<engine::Assets>().Get<engine::Sprite>(look);
}

void ColorUnit::ShowLook(const std::string& look) {
  // "#ff8800" and "ff8800" read the same, and text that is no colour gives white.
  const auto color = engine::Color::FromHex(look.substr(look.starts_with('#') ? 1 : 0));
  GetNode().At("Icon").Require<engine::Image>().color = color.value_or(engine::kWhite);
}

void StorePanel::Describe(engine::Fields<StorePanel>& fields) {
  fields("tabs", &StorePanel::tabs)("sheets", &StorePanel::sheets)("title", &StorePanel::title);
  fields("BtnSprites", &StorePanel::BtnSprites);
}

void StorePanel::OnCreate() {
  SingletonScene::OnCreate();
  for (const StoreItem tab : {StoreItem::Car, StoreItem::Skin}) {
    auto& button = tabs->Child(static_cast<int>(tab)).Require<engine::Button>();
    CustomButtonSystem::AddListener(button, [this, tab] { ShowTab(tab); });
  }
}

void StorePanel::InitUnits(StoreItem tab, const std::vector<BaseStoreUnit::Row>& rows) {
  engine::Node& sheet = sheets->Child(static_cast<int>(tab));
  while (sheet.ChildCount() < std::ssize(rows)) engine::Instantiate(sheet.Child(0), &sheet);
  for (int i = 0; const BaseStoreUnit::Row& row : rows) {
    auto& unit = sheet.Child(i++).Require<BaseStoreUnit>();
    unit.Init(row);
    // The id is copied, as the caller's rows may be gone by the time of a press. The cell is held
    // by reference and has to outlive the listener.
    CustomButtonSystem::SetListener(unit.GetNode().Require<engine::Button>(), [this, &unit, tab, id = row.id] {
      unit.SetIsBought(true);
      PlayerData::SetStoreItem(static_cast<int>(tab), id);
      ShowTab(tab);
    });
  }
}

void StorePanel::ShowTab(StoreItem tab) const {
  const int index = static_cast<int>(tab);
  title->Require<engine::Text>().SetText(std::string(engine::NameOf(tab)));
  BaseBuildUIManager::SetBtnState(*tabs, index, BtnSprites);
  ExtensionTools::ShowOnly(*sheets, &sheets->Child(index));
  for (const engine::Node* cell : sheets->Child(index).Children()) {
    cell->Require<BaseStoreUnit>().Refresh(PlayerData::GetStoreItem(index));
  }
}

}  // namespace game
