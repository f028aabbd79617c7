#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "interface/home_base/base_build_panel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class MachineAreaManager;
struct MachineAreaConfigSo;
struct MachineData;

/// Base of the panels that sell something of the machine areas. They are filled anew at every showing, and their
/// buttons follow the balance.
class ProductionPanel : public BaseBuildPanel {
 public:
  void OnCreate() override;
  void OnEnable() override { SetShowState(); }

 protected:
  static constexpr const char* kMax = "MAX";

  virtual void SetShowState() = 0;
  virtual void SetButtonState() = 0;

  static MachineAreaManager& Manager();
  static const MachineAreaConfigSo& Config();
  /// A saved level may lie beyond the table.
  template <class Row>
  static const Row& RowOf(const std::vector<Row>& rows, int level) {
    return rows.at(std::clamp<int>(level, 1, rows.size()) - 1);
  }
  static const MachineData& MachineRow(int machineID, int level);

  static std::string MachineName(int machineID);
  static std::string LevelText(int level);
  static std::string DollarText(double amount);
  /// What a machine earns in a minute, and the seconds that it takes over one item.
  static std::string IncomeText(int machineID, float speedFactor);
  static std::string TimeText(int machineID, float speedFactor);

  static void SetAvailable(const engine::Button& button, bool isAvailable);
  static engine::Task<> ShowIcon(engine::Ref<engine::Image> image, std::string atlas, std::string name);
  /// Runs the bar up, and leaves it full only if there is no further level.
  void PlayProgress(engine::Ref<engine::Image> bar, bool isLast);
  void ResetProgress(engine::Image& bar, bool isLast);

 private:
  engine::Tween filling;
};

}  // namespace game
