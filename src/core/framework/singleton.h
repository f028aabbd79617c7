#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace game {

/// Base of a plain object of which each run has one, made on first use.
template <class T>
class Singleton {
 public:
  static T& Instance() { return engine::Slot<T>(); }
};

/// For a component that announces itself when it is created. The instance is null before that, and once it is gone.
template <class T>
class HasInstance {
 public:
  static engine::Ref<T>& instance() { return engine::Slot<engine::Ref<T>>(); }
};

namespace detail {

/// Every component of one singleton class. They enrol when they are constructed, so that the instance can be found
/// before its creation step, and without a walk through the scene.
template <class T>
struct Candidates {
  void Enrol(engine::Component& component) {
    std::erase_if(all, [](engine::Ref<engine::Component> other) { return !other; });
    all.emplace_back(&component);
  }

  /// The instance. If there is none, the oldest candidate whose node `fits` becomes it.
  T* Elect(bool (*fits)(const engine::Node&)) {
    for (size_t i = 0; !instance && i < all.size(); ++i) {
      if (all[i] && fits(all[i]->GetNode())) instance = all[i];
    }
    return static_cast<T*>(instance.Get());
  }

  engine::Ref<engine::Component> instance;
  std::vector<engine::Ref<engine::Component>> all;
};

inline bool IsActive(const engine::Node& node) { return node.IsActive(); }

/// False for the nodes of a prefab.
inline bool IsInScene(const engine::Node& node) {
  if (node.Parent() != nullptr) return IsInScene(*node.Parent());
  const engine::Node* top = engine::Slot<engine::Scene>().Root().FirstChild();
  while (top != nullptr && top != &node) top = top->NextSibling();
  return top != nullptr;
}

}  // namespace detail

/// Base of a component that is made on demand if the scene has none. An override of `OnCreate` calls this one first.
template <class T>
class SingletonScene : public engine::Component {
 public:
  SingletonScene() { Candidates().Enrol(*this); }

  static T& Instance() {
    if (T* active = Candidates().Elect(detail::IsActive)) return *active;
    if (T* hidden = Candidates().Elect(detail::IsInScene)) return *hidden;
    return engine::CreateNode(std::string(engine::TypeName<T>())).template Add<T>();
  }

  void OnCreate() override {
    if (!Candidates().instance) Candidates().instance = this;
  }

 private:
  static detail::Candidates<T>& Candidates() { return engine::Slot<detail::Candidates<T>>(); }
};

/// Base of a component that is placed in the scene once; a second one destroys itself and its node. An override of
/// `OnCreate` calls this one first.
template <class T>
class SingletonComponent : public engine::Component {
 public:
  SingletonComponent() { Candidates().Enrol(*this); }

  static void Describe(engine::Fields<SingletonComponent>& fields) {
    fields("isDontDestroy", &SingletonComponent::isDontDestroy);
  }

  /// Null until the scene has an active one.
  static engine::Ref<T> Instance() { return Candidates().Elect(detail::IsActive); }

  void OnCreate() override { CheckInstance(); }

  /// True if this is the instance; otherwise its node is destroyed.
  bool CheckInstance() {
    if (Instance().Id() == Id()) return true;
    engine::Destroy(GetNode());
    destroyOnAwake = true;
    return false;
  }

  /// Whether this has found itself to be a duplicate.
  bool DestroyOnAwake() const { return destroyOnAwake; }
  void SetDestroyOnAwake(bool duplicate) { destroyOnAwake = duplicate; }

  /// Marks an instance that has to outlive scene loads. Loading a scene only adds nodes, so all of them do.
  bool isDontDestroy = false;

 private:
  static detail::Candidates<T>& Candidates() { return engine::Slot<detail::Candidates<T>>(); }

  bool destroyOnAwake = false;
};

}  // namespace game
