#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/ref.h"
#include "engine/base/routine.h"

namespace engine {

class Component;
class Node;

/// What the engine knows of a class of components.
struct ComponentType {
  std::string_view name;
  const FieldTable* fields;
  std::unique_ptr<Component> (*make)();
  bool hasStart;
  bool hasStep;
  bool hasLateStep;
};

/// A piece of behaviour or appearance on a `Node`.
///
/// Overrides of the hooks are public, because the engine looks at which of them a class has: a component is only
/// visited in the phases that it takes part in.
class Component : public Object {
 public:
  static void Describe(Fields<Component>&) {}

  /// Once, the first time the node is active, after every field of the whole instance is set.
  virtual void OnCreate() {}
  /// Whenever the component becomes enabled on an active node, and whenever that ends.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, early in the first step in which the component is enabled.
  virtual void OnStart() {}
  virtual void OnStep() {}
  /// After routines, animations and tweens.
  virtual void OnLateStep() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}
  /// A collider on this node has begun or ceased to overlap a collider on `other`, one of the two being a trigger.
  virtual void OnTriggerEnter(Node& /*other*/) {}
  virtual void OnTriggerExit(Node& /*other*/) {}
  /// The node or one above it has moved; see `WatchMoves`. It must not change the scene.
  virtual void OnMoved() {}
  /// The node or one above it has taken a new place in the running scene, active or not; this comes before `OnCreate`.
  /// `keptWorldPose` is true for the one node that was told to stay where it was. It must not change the tree.
  virtual void OnAttached(bool /*keptWorldPose*/) {}
  virtual void OnBackground(bool /*inBackground*/) {}
  virtual void OnQuit() {}

  Node& GetNode() const { return *node_; }
  const ComponentType& Type() const { return *type_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Created, enabled and on an active node.
  bool IsLive() const { return live_; }

  /// Runs a routine up to its first wait. It ends when the node is deactivated, and does not start on an inactive one.
  Routine StartRoutine(Routine routine);
  void StopRoutines();

  /// Calls a method named in `Describe` after `delay` and then every `interval`, in game time, active or not.
  void RepeatCall(std::string_view method, double delay, double interval);
  void CancelRepeatedCall(std::string_view method);

  /// Calls a method named in `Describe`; false if there is none.
  bool Call(std::string_view method, const std::string& argument = "");

  /// The whole object, as its field table addresses it.
  void* Record() { return dynamic_cast<void*>(this); }

 protected:
  /// Switches `OnStep` and `OnLateStep` off while there is nothing to do, so that the component costs nothing.
  void SetStepping(bool stepping);
  void WatchMoves(bool watch);

 private:
  friend class Node;
  friend class Scene;

  /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` are due.
  void Refresh();

  Node* node_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::vector<Routine> routines_;
  bool enabled_ = true;
  bool created_ = false;
  bool creating_ = false;
  bool live_ = false;
  bool started_ = false;
  bool stepping_ = true;
  bool scheduled_ = false;
  bool watchesMoves_ = false;
};

template <class T>
const ComponentType& ComponentTypeOf() {
  using Inherited = void (Component::*)();
  static const ComponentType type{
      .name = TypeName<T>(),
      .fields = &FieldsOf<T>(),
      .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      .hasStart = !std::is_same_v<decltype(&T::OnStart), Inherited>,
      .hasStep = !std::is_same_v<decltype(&T::OnStep), Inherited>,
      .hasLateStep = !std::is_same_v<decltype(&T::OnLateStep), Inherited>,
  };
  return type;
}

/// The classes that scenes and prefabs may name.
class ComponentTypes {
 public:
  template <class... Ts>
  void Add() {
    (types_.emplace(TypeName<Ts>(), &ComponentTypeOf<Ts>()), ...);
  }

  const ComponentType* Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found != types_.end() ? found->second : nullptr;
  }

 private:
  std::map<std::string_view, const ComponentType*> types_;
};

}  // namespace engine
