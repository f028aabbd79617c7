/*
 * Sets the node's text when the term changes, when the language changes while this is live, and on
 * enabling if the language shown is no longer the current one.
 */
#include "engine/ui/localize.h"

#include "engine/scene/node.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"

namespace engine {

void Localize::OnCreate() {
  Slot<Localization>().languageChanged.Connect(this, [this] {
    if (IsLive()) Apply();
  });
}

void Localize::OnEnable() {
  if (shownLanguage_ != Slot<Localization>().CurrentLanguage()) Apply();
}

void Localize::SetTerm(std::string term) {
  term_ = std::move(term);
  Apply();
}

void Localize::Apply() {
  // Without a term the text stays as it is, and no signal is sent.
  if (term_.empty()) return;
  shownLanguage_ = Slot<Localization>().CurrentLanguage();
  GetNode().Require<Text>().SetText(Translate(term_));
  localized.Emit();
}

}  // namespace engine
