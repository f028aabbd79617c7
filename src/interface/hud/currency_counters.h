#pragma once

#include <functional>
#include <vector>

#include "core/framework/action.h"
#include "core/framework/custom_event_names.h"
#include "core/framework/singleton.h"
#include "engine/animation/tween.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

/// Base of the two counters: a label that counts to each new balance, and icons that fly into it.
class FloatAreaBase : public engine::Component {
 public:
  static void Describe(engine::Fields<FloatAreaBase>& fields);
  void OnQuit() override;

  virtual void UpdateAmount(const StuDiamondAmountChanging& /*data*/) {}
  virtual void UpdateAmount(const StuDollarAmountChanging& /*data*/) {}
  /// Sends a burst of icons from the middle of the screen.
  void Fly();
  /// An icon that is not in flight.
  engine::Node& GetFlyObj();

 protected:
  /// Takes the place of a count that is still running.
  void Count(double from, double to, std::function<void(double)> show);
  /// Sends one icon from a star to the middle of the screen, and has `reward` follow. A star is earned only once, so
  /// if the game is closed before then, `payAtOnce` runs in its place.
  void FlyStar(const engine::Node& star, Action reward, Action payAtOnce);

  engine::Ref<engine::Text> textAmount;

 private:
  void FlyOne(engine::Vec3 from, engine::Vec3 to, double seconds);

  /// The pattern of the icons; it lies where they land.
  engine::Ref<engine::Node> flyObj;
  std::vector<engine::Ref<engine::Node>> objs;
  engine::Tween textChangeTweener;
  /// Set while a star is in flight.
  Action payStar;
};

/// Shows the diamonds.
class DiamondAreaController : public FloatAreaBase, public HasInstance<DiamondAreaController> {
 public:
  using FloatAreaBase::UpdateAmount;

  static void Describe(engine::Fields<DiamondAreaController>& fields);
  void OnCreate() override;

  void UpdateAmount(const StuDiamondAmountChanging& data) override;
  /// Shows the balance at once.
  void UpdateAmount();
  void UpdateAmount(int after);
  void OnThreeStars(const engine::Node& star);
  /// Adds a random amount, in a debug build.
  void TestAmountChange();

 private:
  void OnDiamondAmountChange(const StuDiamondAmountChanging& data) { UpdateAmount(data); }
};

/// Shows the dollars.
class DollarAreaController : public FloatAreaBase, public HasInstance<DollarAreaController> {
 public:
  using FloatAreaBase::UpdateAmount;

  static void Describe(engine::Fields<DollarAreaController>& fields);
  void OnCreate() override;

  void UpdateAmount(const StuDollarAmountChanging& data) override;
  /// Shows the balance at once.
  void UpdateAmount();
  void UpdateAmount(BigNumber value);
  void OnTwoStars(const engine::Node& star, int64_t dollarAmount);
  /// Adds a random amount, in a debug build.
  void TestAmountChange();

 private:
  void OnDollarAmountChange(const StuDollarAmountChanging& data) { UpdateAmount(data); }
};

enum class FloatType { Dollar, Diamond };

/// Lifts a counter above the full-screen panels that pay into it.
class FloatAreaController : public engine::Component {
 public:
  static void Describe(engine::Fields<FloatAreaController>& fields) {
    fields("floatType", &FloatAreaController::floatType);
  }
  void OnCreate() override;

  FloatType floatType = FloatType::Dollar;

 private:
  void OnShopStatusChanged(bool isOpen);
};

}  // namespace game
