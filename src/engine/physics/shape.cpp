#include "engine/physics/shape.h"

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// Bullet's tolerances are made for things the size of a crate, and ours are as small as a stem.
constexpr float kMagnification = 100;

btVector3 Magnified(Vec3 vector) { return btVector3(vector.x, vector.y, vector.z) * kMagnification; }

/// A shape as Bullet measures it: a core, and a margin around that. A sphere is all margin, the others have none.
class BulletShape {
 public:
  BulletShape(const Shape& shape, Vec3 origin)
      : pose(btQuaternion(shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w),
             Magnified(shape.center - origin)) {
    const btVector3 halfSize = Magnified(shape.halfSize);
    switch (shape.kind) {
      case Shape::Kind::Box: core = &storage_.emplace<btBoxShape>(halfSize); break;
      case Shape::Kind::Sphere: core = &storage_.emplace<btSphereShape>(halfSize.x()); break;
      case Shape::Kind::Cylinder: core = &storage_.emplace<btCylinderShape>(halfSize); break;
    }
    if (shape.kind != Shape::Kind::Sphere) core->setMargin(0);
  }

  btTransform pose;
  btConvexShape* core = nullptr;

 private:
  std::variant<std::monostate, btBoxShape, btSphereShape, btCylinderShape> storage_;
};

}  // namespace

Bounds Shape::WorldBounds() const {
  if (kind == Kind::Sphere) return {center - halfSize, center + halfSize};
  return Bounds{-halfSize, halfSize}.Transformed(Compose(center, rotation, Vec3(1)));
}

bool Shape::Overlaps(const Shape& other) const {
  // Measuring from one of the two keeps the answer exact far from the world's origin.
  const BulletShape a(*this, center);
  const BulletShape b(other, center);
  btGjkEpaSolver2::sResults gap;
  const bool coresApart = btGjkEpaSolver2::Distance(a.core, a.pose, b.core, b.pose, -b.pose.getOrigin(), gap);
  return !coresApart || gap.distance <= a.core->getMargin() + b.core->getMargin();
}

}  // namespace engine
