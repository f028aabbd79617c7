/*
 * Gives a harness the window size and language to be pictured, before the harness is driven
 * anywhere.
 */
#include "screenshots/screens.h"

#include "engine/ui/localization.h"

namespace screenshots {

void Setup::ApplyTo(test::TestApp& app) const {
  app.host.screen = {size};
  app.host.systemLanguage = language;
  // The cast gives null for a plain TestApp, which then skips this step.
  if (auto* game = dynamic_cast<test::TestGame*>(&app)) game->language = language;
  engine::Slot<engine::Localization>().SetLanguage(language);
}

}  // namespace screenshots
