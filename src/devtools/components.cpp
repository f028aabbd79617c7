#include "devtools/components.h"

#include "devtools/kit_gallery.h"
#include "devtools/plant_bed.h"

namespace game {

void RegisterDevtoolsComponents(engine::ComponentTypes& types) { types.Add<KitGallery, PlantBed>(); }

}  // namespace game
