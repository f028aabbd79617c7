#pragma once

#include "engine/scene/component.h"

namespace game {

/// What a developer's buttons call to skip ahead in production.
class TestManager : public engine::Component {
 public:
  static void Describe(engine::Fields<TestManager>& fields);

  void AddWeedItem();
  void AddDollar();
};

}  // namespace game
