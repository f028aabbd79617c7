/*
 * Starts from the save that `SaveFullBarge` writes, parks near `Home` and lets two seconds pass
 * before measuring frames.
 */
#include "bench/figures.h"
#include "support/production_setup.h"
#include "support/test_game.h"

namespace bench {

FrameCost MeasureBarge() {
  test::TestGame game([](test::TestGame&) { test::SaveFullBarge(); });
  game.DriveTo(game.At("Home").Position() + engine::Vec3(0.8f, 0, -4.6f));
  game.Wait(2s);
  return MeasureFrames(game);
}

}  // namespace bench
