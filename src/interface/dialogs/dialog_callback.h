#pragma once

#include <concepts>
#include <functional>
#include <vector>

namespace game {

class DialogsBase;

/// The name of a dialog is also the address of its prefab.
enum class DialogsNames {
  DialogSetting = 0,
  DialogMultiDiamond = 1,
  DialogSmokerTalking = 3,
  DialogNextLevel = 4,
  DialogOfflineReward = 6,
  DialogMaps = 9,
  DialogSign = 10,
  DialogLockTip = 11,
  /// Says that the game cannot save.
  DialogSaveTrouble = 12,
  DialogDrugRV = 101,
  DialogBooster = 102,
  DialogSmoker = 103,
  DialogMenuAdSpeedUpController = 105,
  DialogHamalUpgradeController = 106,
};

/// What to do when a dialog opens or closes: any number of steps, joined with +.
struct DialogCallback {
  DialogCallback() = default;
  template <std::invocable<> Step>
  DialogCallback(Step step) : steps{[step](DialogsBase&) { step(); }} {}

  /// A step that is given the dialog.
  template <class Dialog, class Step>
  static DialogCallback With(Step step) {
    DialogCallback callback;
    callback.steps.emplace_back([step](DialogsBase& dialog) { std::invoke(step, dynamic_cast<Dialog&>(dialog)); });
    return callback;
  }

  friend DialogCallback operator+(DialogCallback first, const DialogCallback& second) {
    first.steps.insert(first.steps.end(), second.steps.begin(), second.steps.end());
    return first;
  }

  std::vector<std::function<void(DialogsBase&)>> steps;
};

}  // namespace game
