/*
 * Sorts meshes into a model's shape or its load by climbing from their node to the silhouette's;
 * meeting the load on the way decides it.
 */
#include "engine/render/silhouette.h"

namespace engine {

void Silhouette::Describe(Fields<Silhouette>& fields) {
  fields("color", &Silhouette::color)("load", &Silhouette::load);
}

SightRole SightRole::Of(const Node& node) {
  const Silhouette* silhouette = node.GetAbove<Silhouette>();
  if (silhouette == nullptr) return {};
  for (const Node* above = &node; above != &silhouette->GetNode(); above = above->Parent()) {
    if (above == silhouette->load.Get()) return {Part::Extra, silhouette};
  }
  return {Part::Shape, silhouette};
}

}  // namespace engine
