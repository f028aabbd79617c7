/*
 * Runs the rigid bodies through a Bullet world that is created with the first of them. Each step
 * drops the bodies that are gone, copies poses and velocities from the nodes into Bullet,
 * simulates, and copies the results back. The nodes and `RigidBody::velocity` therefore hold the
 * state between steps, and Bullet's copy is overwritten each time.
 */
#include "engine/physics/dynamics.h"

#include <list>

#include <btBulletDynamicsCommon.h>

#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
/// Our bodies are small and quick, and would pass through each other in a whole step.
constexpr int kSubsteps = 4;

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
  if (shape.kind == Shape::Kind::Sphere) return std::make_unique<btSphereShape>(shape.halfSize.x);
  if (shape.kind == Shape::Kind::Cylinder) return std::make_unique<btCylinderShape>(ToBullet(shape.halfSize));
  return std::make_unique<btBoxShape>(ToBullet(shape.halfSize));
}

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
  btVector3 inertia;
  shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

}  // namespace

/// Bullet's double of a rigid body. The node has the last word on the pose, so scripts may move it between steps.
struct Dynamics::Body {
  // The shape is measured here once, so a later change of scale or size does not reach Bullet.
  // `shape` must stay declared before `solid`, which is built from it.
  Body(RigidBody& original, btDynamicsWorld& home)
      : owner(&original),
        collider(&original.GetNode().Require<Collider>()),
        world(home),
        shape(MakeShape(collider->WorldShape())),
        solid(original.mass_, nullptr, shape.get(), InertiaOf(*shape, original.mass_)) {
    solid.setRestitution(original.bounce_);
    solid.setDamping(original.drag_, original.drag_);
    // A sleeping body would ignore a velocity that a script gives it.
    solid.setActivationState(DISABLE_DEACTIVATION);
    ReadNode();
    world.addRigidBody(&solid);
  }
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body() { world.removeRigidBody(&solid); }

  void ReadNode() {
    const Shape placed = collider->WorldShape();
    const Quat& turn = placed.rotation;
    solid.setCenterOfMassTransform(btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(placed.center)));
    solid.setLinearVelocity(ToBullet(owner->velocity));
  }

  void WriteNode() const {
    if (solid.isStaticObject()) return;
    Node& node = owner->GetNode();
    const btQuaternion turn = solid.getOrientation();
    // The rotation goes first, because the collider's centre may lie off the node and swing with
    // it. The node is then moved by whatever still separates that centre from Bullet's.
    node.SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
    node.SetPosition(node.Position() + FromBullet(solid.getCenterOfMassPosition()) - collider->WorldShape().center);
    owner->velocity = FromBullet(solid.getLinearVelocity());
  }

  Ref<RigidBody> owner;
  Ref<Collider> collider;
  btDynamicsWorld& world;
  std::unique_ptr<btCollisionShape> shape;
  btRigidBody solid;
};

struct Dynamics::World {
  World() {
    simulation.setGravity({0, -kGravity, 0});
    // Bullet multiplies the restitutions of the two bodies, so with 1 here a body's own bounce
    // decides: 0.5 stays 0.5.
    ground.setRestitution(1);
    simulation.addRigidBody(&ground);
  }

  btStaticPlaneShape plane{{0, 1, 0}, 0};
  btRigidBody ground{0, nullptr, &plane};
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};
  // Declared last so that the bodies are destroyed first, while the world they remove themselves
  // from still exists.
  std::list<Body> bodies;
};

Dynamics::Dynamics() = default;
Dynamics::~Dynamics() = default;

void Dynamics::Add(RigidBody& body) {
  if (!world_) world_ = std::make_unique<World>();
  // A body switched off and on again between two steps still has its old double here.
  world_->bodies.remove_if([&body](const Body& known) { return known.owner.Get() == &body; });
  world_->bodies.emplace_back(body, world_->simulation);
}

void Dynamics::Step() {
  if (!world_ || DeltaTime() <= 0) return;
  // Must come before the poses are read, which needs the owner.
  world_->bodies.remove_if([](const Body& body) { return !body.owner || !body.owner->IsLive(); });
  for (Body& body : world_->bodies) body.ReadNode();
  // With 0 as the most substeps, Bullet advances by exactly the time given: a frame of 0.02 s
  // becomes four steps of 0.005 s.
  for (int i = 0; i < kSubsteps; ++i) world_->simulation.stepSimulation(DeltaTime() / kSubsteps, 0);
  for (const Body& body : world_->bodies) body.WriteNode();
}

}  // namespace engine
