/*
 * Switches the current language and looks terms up, asking the assets for the language at each
 * lookup.
 */
#include "engine/ui/localization.h"

namespace engine {

void Localization::SetLanguage(std::string_view name) {
  if (name == current_ || !Slot<Assets>().Exists<Language>(name)) return;
  current_ = name;
  // Comes after the change, so that listeners which translate at once get the new language.
  languageChanged.Emit();
}

std::string Localization::Translate(std::string_view term) const {
  for (const std::string_view name : {std::string_view(current_), kFallbackLanguage}) {
    const Asset<Language> language = Slot<Assets>().Get<Language>(name);
    // A term missing from the current language falls through to the next name in the list.
    if (const auto found = language->texts.find(term); found != language->texts.end()) return found->second;
  }
  return std::string(term);
}

}  // namespace engine
