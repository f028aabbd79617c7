#include "devtools/components.h"

#include "devtools/plant_bed.h"

namespace game {

void RegisterDevtoolsComponents(engine::ComponentTypes& types) { types.Add<PlantBed>(); }

}  // namespace game
