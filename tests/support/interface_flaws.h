#pragma once

#include <string>
#include <vector>

namespace test {

/// One line for each thing on the screen that a player could not read or reach: a text that overflows its rectangle,
/// is too small, lies over another text of its window, comes too near the screen's edge or leaves a number or a
/// single letter alone on a line; a text in a button that touches an icon or the edge of that button, or whose inline
/// sprite touches a letter; a framed panel that runs past the screen's edge; or a button that is not wholly on the
/// screen and cannot be scrolled to. Let animations end first.
std::vector<std::string> InterfaceFlaws();

/// The English names of the languages that the game offers, read from its text folder, so that a fit test needs no
/// running game to know them.
std::vector<std::string> OfferedLanguages();

}  // namespace test
