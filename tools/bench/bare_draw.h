#pragma once

#include "support/test_app.h"

namespace bench {

/// What the plants in view cost when they are drawn as plainly as can be, at the size of the game's screen: one
/// instanced call for each of their meshes, with depth and nothing else. The game's frame over this is a figure that
/// holds on any machine.
double BareDrawMilliseconds(test::TestApp& app);

}  // namespace bench
