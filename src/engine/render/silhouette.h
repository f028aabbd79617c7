#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace engine {

/// Keeps a model in sight, as the one that the player steers has to be. Where anything hides the meshes on and below
/// its node, they show through: as a soft tint, and through the model's own load in their own colours. Text in the
/// world that the model stands behind stays on top of it.
class Silhouette final : public Component {
 public:
  static void Describe(Fields<Silhouette>& fields);

  /// The tint's alpha is how strongly it shows at the middle of a shape; towards the outline it is stronger.
  Color color{0.133f, 0.188f, 0.29f, 0.55f};
  /// What the model carries, which may hide it and has no tint of its own, but still belongs to it.
  Ref<Node> load;
};

/// What a mesh is to a model that a `Silhouette` keeps in sight.
struct SightRole {
  /// The model's shape carries a tint. Its load, and what it gives off, belong to it without one.
  enum class Part { None, Shape, Extra };

  friend bool operator==(const SightRole&, const SightRole&) = default;

  Part part = Part::None;
  const Silhouette* silhouette = nullptr;

  /// The role of the meshes on `node`.
  static SightRole Of(const Node& node);
};

}  // namespace engine
