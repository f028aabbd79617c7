#pragma once

#include <memory>

namespace engine {

class RigidBody;

/// Moves the rigid bodies. Its world is only built for the first of them, so a scene without any pays nothing.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  /// The body takes part until it is no longer live.
  void Add(RigidBody& body);
  void Step();

 private:
  struct Body;
  struct World;

  std::unique_ptr<World> world_;
};

}  // namespace engine
