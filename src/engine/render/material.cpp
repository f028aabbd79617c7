/*
 * Ties names to the material's members, including those inherited from `Surface`; `picture` and
 * `roundness` are not listed, so they cannot be reached by name here.
 */
#include "engine/render/material.h"

namespace engine {

void Material::Describe(Fields<Material>& fields) {
  fields("shading", &Material::shading)("tint", &Material::tint)("grey", &Material::grey);
  fields("transparent", &Material::transparent)("twoSided", &Material::twoSided);
  fields("sway", &Material::sway)("variation", &Material::variation)("accent", &Material::accent);
  fields("stripeLength", &Material::stripeLength)("scrollSpeed", &Material::scrollSpeed);
  fields("textureOffset", &Material::textureOffset);
}

}  // namespace engine
