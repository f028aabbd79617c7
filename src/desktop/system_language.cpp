/*
 * Maps the locale variables of the environment to a language name from a fixed table. The first
 * variable that is not empty decides, even when the table lacks its language: the result is then
 * "Unknown", and later variables are not asked.
 */
#include "desktop/system_language.h"

#include <cstdlib>
#include <utility>

namespace desktop {
namespace {

/// A language with its region comes before the language alone.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"zh_Hans", "ChineseSimplified"},
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh_Hant", "ChineseTraditional"},
    {"zh", "Chinese"},
    {"de", "German"},
    {"en", "English"},
    {"es", "Spanish"},
    {"fr", "French"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"ru", "Russian"},
    {"C", "English"},
    {"POSIX", "English"},
};

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  for (const auto& [code, name] : kLanguages) {
    // The search for a separator starts at the code's own length, so an underscore within the code
    // is kept. "zh_TW.UTF-8" is cut to "zh_TW" for a code of five letters, but to "zh" for "zh".
    if (locale.substr(0, locale.find_first_of("_.@:", code.size())) == code) return std::string(name);
  }
  return "Unknown";
}

std::string SystemLanguage() {
  // SDL's list of locales overlooks the two LC_ variables.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale != nullptr && *locale != '\0') return LanguageOfLocale(locale);
  }
  return "English";
}

}  // namespace desktop
