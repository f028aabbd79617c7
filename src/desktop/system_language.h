#pragma once

#include <string>
#include <string_view>

namespace desktop {

/// The English name of the language of a locale such as "zh_TW.UTF-8"; "Unknown" for one that the game has no name for.
std::string LanguageOfLocale(std::string_view locale);

/// The language in which the user wants programs to speak.
std::string SystemLanguage();

}  // namespace desktop
