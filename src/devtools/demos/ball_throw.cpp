/*
 * Two throwers share the fire button and the launch, and differ in where the ball comes from.
 * `BallThrow` clones its template and destroys the clone after `lifeTime`, while `PoolingThrow`
 * goes round a fixed list and takes back a ball even if it is still flying.
 */
#include "devtools/demos/ball_throw.h"

#include "core/framework/timer.h"
#include "devtools/demos/demo_input.h"
#include "devtools/demos/grass_patch.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

using engine::Node;

bool IsFired() { return DemoInput::WasPressed("Fire1"); }

void Launch(Node& ball, const Node& from, float speed) {
  ball.SetPosition(from.Position());
  ball.SetRotation(from.Rotation());
  ball.SetActive(true);
  // Has to follow the rotation, which `Forward` depends on. Assigning the velocity also wipes out
  // what a reused ball had left.
  ball.Require<engine::RigidBody>().velocity = ball.Forward() * speed;
}

}  // namespace

void BallThrow::Describe(engine::Fields<BallThrow>& fields) {
  fields("ball", &BallThrow::ball)("speed", &BallThrow::speed)("lifeTime", &BallThrow::lifeTime);
}

void BallThrow::OnStep() {
  if (!IsFired()) return;
  const engine::Ref copy = &engine::Instantiate(*ball);
  Launch(*copy, GetNode(), speed);
  Timer::DelayAction(copy.Get(), lifeTime, [copy] { engine::Destroy(*copy); });
}

void PoolingThrow::Describe(engine::Fields<PoolingThrow>& fields) {
  fields("speed", &PoolingThrow::speed)("radius", &PoolingThrow::radius)("balls", &PoolingThrow::balls);
}

void PoolingThrow::OnStep() {
  if (balls.empty() || !IsFired()) return;
  // With three balls the throws use 0, 1, 2 and 0 again. The check for an empty list above
  // prevents a remainder by zero.
  currentBall %= balls.size();
  Node& ball = *balls[currentBall++];
  ball.Require<GrassBender>().radius = radius;
  Launch(ball, GetNode(), speed);
}

}  // namespace game
