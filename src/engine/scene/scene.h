#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Owns every node, and calls the components in the phases of a step.
class Scene {
 public:
  Scene();

  /// The unnamed parent of the scene's top nodes.
  Node& Root() { return *root_; }
  /// The parent of prefabs and of whatever is still being built. Nothing below it is ever active.
  Node& Workshop() { return *workshop_; }

  Node& Create(std::string name, Node& parent);
  /// Copies a subtree, field by field. References into it point into the copy; listeners are not copied.
  Node& Clone(const Node& original, Node& parent);
  /// Moves the children of `holder` to the top of the scene together, then creates their components in order.
  void Adopt(Node& holder);
  void DestroyLater(Node& node) { doomed_.emplace_back(&node); }
  void DestroyNow(Node& node);
  /// Destroys everything.
  void Clear();

  /// The first active node, in tree order, that `matches`.
  Node* FindActive(const std::function<bool(Node&)>& matches);
  /// How many nodes are alive, prefabs included. For measuring only.
  int NodeCount() const;
  /// Calls a hook on every live component.
  void Broadcast(const std::function<void(Component&)>& hook);

  void StartComponents();
  void StepComponents();
  void LateStepComponents();
  void FinishStep();

 private:
  friend class Component;
  friend class Node;

  static void RefreshAll(const std::vector<Ref<Component>>& components);
  Node& NewNode();
  Node& CopyTree(const Node& original, CloneMap& clones);
  /// Puts a component on the list of its next phase, if it has one and is not on it yet.
  void Schedule(Component& component);
  void RunHook(bool ComponentType::* has, void (Component::*hook)());

  /// Indexed by the slot of each node's id.
  std::vector<std::unique_ptr<Node>> nodes_;
  Node* root_;
  Node* workshop_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> stepping_;
  std::vector<Ref<Node>> doomed_;
  /// Destroyed nodes are freed when the step ends, so that a method may destroy its own node and run on.
  std::vector<std::unique_ptr<Node>> destroyed_;
};

/// Makes an empty node below `parent`, or at the top of the scene.
Node& CreateNode(std::string name, Node* parent = nullptr);

/// Makes a copy, with the original's local pose, below `parent` or at the top of the scene.
Node& Instantiate(const Node& original, Node* parent = nullptr);

/// Destroys a node and all below it when the step ends.
inline void Destroy(Node& node) { Slot<Scene>().DestroyLater(node); }
inline void DestroyNow(Node& node) { Slot<Scene>().DestroyNow(node); }

/// The first active node at a path that may start at any depth of the scene, or null.
Node* FindNode(std::string_view path);

/// The first `T` on an active node, or null. This walks the scene, so keep the result.
template <class T>
T* FindComponent() {
  Node* node = Slot<Scene>().FindActive([](Node& candidate) { return candidate.Get<T>() != nullptr; });
  return node != nullptr ? node->Get<T>() : nullptr;
}

}  // namespace engine
