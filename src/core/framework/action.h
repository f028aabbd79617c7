#pragma once

#include <functional>

namespace game {

/// Something to do later; it may be empty.
using Action = std::function<void()>;

inline void RunIfSet(const Action& action) {
  if (action) action();
}

}  // namespace game
