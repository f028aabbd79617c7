#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A point of view that looks along its node's forward axis.
class Camera : public Component {
 public:
  static void Describe(Fields<Camera>& fields);

  /// The camera that the world is drawn through: the first live one that draws it. Null if there is none.
  static Camera* Main();
  /// Every live camera, the oldest first.
  static std::vector<Camera*> All();

  void OnEnable() override;
  void OnDisable() override;

  /// x and y run from 0 to 1 across the screen, from its bottom-left corner; z is the distance in front of the camera.
  Vec3 WorldToViewport(Vec3 point) const;
  /// The same with x and y in pixels.
  Vec3 WorldToScreen(Vec3 point) const;
  /// Takes a point relative to the camera's position to clip space. Subtracting that position first keeps the picture
  /// steady far from the origin.
  Mat4 RelativeViewProjection() const;
  /// Half the width and height that are seen at a distance of 1.
  Vec2 HalfExtent() const;

  /// From bottom to top of a 9:16 window. A window of another shape shows all of that and more.
  float fieldOfView = 40;
  float nearPlane = 0.5f;
  float farPlane = 100;
  Color background{0.08f, 0.51f, 0.71f};
  /// False for a camera that only stands for the interface.
  bool drawsWorld = true;
};

}  // namespace engine
