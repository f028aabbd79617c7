#pragma once

// Prefabs and scenes: trees of nodes written in YAML. docs/content.md describes the format.

#include <array>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/scene/scene.h"

namespace engine {

/// A tree of nodes that is read once and then copied. The tree itself is never active.
struct Prefab {
  static constexpr std::array kSuffixes{".prefab.yaml"};
  static Prefab Load(const AssetFile& file);

  Ref<Node> root;
};

/// The top nodes of a scene, built but not yet part of the running one.
struct SceneFile {
  static constexpr std::array kSuffixes{".scene.yaml"};
  static SceneFile Load(const AssetFile& file);

  Ref<Node> holder;
};

inline Node& Instantiate(const Prefab& prefab, Node* parent = nullptr) { return Instantiate(*prefab.root, parent); }

/// Adds the nodes of a scene file to the running scene, and creates their components in the order of the file.
void LoadScene(std::string_view address);

}  // namespace engine
