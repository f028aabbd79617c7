#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Keeps the `Text` on its node at the translation of a term. A hidden one catches up when it is shown.
class Localize final : public Component {
 public:
  static void Describe(Fields<Localize>& fields) { fields("term", &Localize::term_); }

  void OnCreate() override;
  void OnEnable() override;

  const std::string& Term() const { return term_; }
  void SetTerm(std::string term);

  /// After each time that the text was set.
  Signal<> localized;

 private:
  void Apply();

  std::string term_;
  std::string shownLanguage_;
};

}  // namespace engine
