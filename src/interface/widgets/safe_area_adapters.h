#pragma once

#include "engine/scene/component.h"

namespace game {

enum class UIPositionType { Top, Middle, Bottom };

/// Moves an element clear of notches and rounded corners.
class UIAdapter : public engine::Component {
 public:
  static void Describe(engine::Fields<UIAdapter>& fields);
  void OnCreate() override;
  void OnStart() override;

  /// In design units, as the first adapter of the run has measured them.
  static float TopOffset();
  static float BottomOffset();

 private:
  float designWidth = 1125;
  UIPositionType positionType = UIPositionType::Top;
};

/// Draws the top and bottom edges of a stretched element in by what a `UIAdapter` has measured.
class StretchAdapter : public engine::Component {
 public:
  static void Describe(engine::Fields<StretchAdapter>& fields);
  void OnStart() override;

 private:
  bool adapterTop = true;
  bool adapterBottom = true;
};

/// Raises the bottom edge of a stretched element above the unsafe edge and the banner.
class MaskUIAdapter : public engine::Component {
 public:
  static void Describe(engine::Fields<MaskUIAdapter>& fields) { fields("designWidth", &MaskUIAdapter::designWidth); }
  void OnStart() override;

 private:
  float designWidth = 1125;
};

}  // namespace game
