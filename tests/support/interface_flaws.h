#pragma once

#include <string>
#include <vector>

namespace test {

/// One line for each thing on the screen that a player could not read or reach: a text that overflows its rectangle or
/// is too small, or a button that is not wholly on the screen and cannot be scrolled to. Let animations end first.
std::vector<std::string> InterfaceFlaws();

}  // namespace test
