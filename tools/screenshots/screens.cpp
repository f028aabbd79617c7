#include "screenshots/screens.h"

#include "engine/ui/localization.h"

namespace screenshots {

void Setup::ApplyTo(test::TestApp& app) const {
  app.host.screen = {size};
  app.host.systemLanguage = language;
  engine::Slot<engine::Localization>().SetLanguage(language);
}

}  // namespace screenshots
