#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/base/signal.h"

namespace engine {

/// The texts of one language by term. Its address is the language's English name.
struct Language {
  static constexpr std::array kSuffixes{".lang.yaml"};
  static Language Load(const AssetFile& file) { return {ReadAs<decltype(texts)>(file.Yaml())}; }

  std::map<std::string, std::string, std::less<>> texts;
};

/// Knows the current language and looks terms up in it.
class Localization {
 public:
  static constexpr std::string_view kFallbackLanguage = "English";

  const std::string& CurrentLanguage() const { return current_; }
  /// A name for which there is no language file changes nothing.
  void SetLanguage(std::string_view name);
  /// The term's text in the current language, or else in English, or else the term itself.
  std::string Translate(std::string_view term) const;

  Signal<> languageChanged;

 private:
  std::string current_{kFallbackLanguage};
};

inline std::string Translate(std::string_view term) { return Slot<Localization>().Translate(term); }

}  // namespace engine
