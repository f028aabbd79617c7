#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// What a node keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in the scene's tree, with a pose and components. The scene owns it; see scene.h to make one.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  // The tree

  /// Null for a node at the top of the scene.
  Node* Parent() const { return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr; }
  /// Makes this the last child of `parent`, or of the scene if that is null.
  void SetParent(Node* parent, Keep keep = Keep::WorldPose);
  /// Puts this behind its siblings in order, which in an interface is in front of them.
  void MoveToLast();
  int SiblingIndex() const;
  int ChildCount() const { return childCount_; }
  /// Throws if there is no such child.
  Node& Child(int index) const;
  /// A copy of the list, so the tree may change while it is walked.
  std::vector<Node*> Children() const;
  Node* FirstChild() const { return firstChild_; }
  Node* NextSibling() const { return next_; }
  /// Follows a path such as "che/Seeds/Pos" or "../Sibling", through inactive nodes too. Null if it leads nowhere.
  Node* Find(std::string_view path) const;
  /// The same for a node that has to be there: throws, naming the path.
  Node& At(std::string_view path) const;
  /// The names from the top of the scene down to here.
  std::string Path() const;

  // Activity

  /// True if this node and all above it are switched on.
  bool IsActive() const { return active_; }
  bool IsActiveSelf() const { return activeSelf_; }
  void SetActive(bool active);

  // Pose

  Vec3 LocalPosition() const { return position_; }
  const Quat& LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(const Quat& rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  /// The product of the scales down to here, axis by axis.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(const Quat& rotation);
  /// Turns the forward axis towards a point; does nothing if the node is at that point.
  void LookAt(Vec3 point);
  /// Turns about one of the node's own axes.
  void Rotate(Vec3 axis, float degrees) { SetLocalRotation(glm::normalize(rotation_ * AngleAxis(degrees, axis))); }

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// On an active node the component is created before this returns.
  Component& Add(const ComponentType& type);
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(ComponentTypeOf<T>()));
  }

  /// The first component that is a `T`, which may also be an interface; null if there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// The same for a component that has to be there: throws, naming the node.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (component == nullptr) ThrowMissing(TypeName<T>());
    return *component;
  }

  /// The nearest `T` on this node or above it.
  template <class T>
  T* GetAbove() const {
    T* component = Get<T>();
    return component != nullptr || parent_ == nullptr ? component : parent_->GetAbove<T>();
  }

  /// Every `T` on this node and below it, in tree order, whether active or not.
  template <class T>
  std::vector<T*> GetAllBelow() {
    std::vector<T*> found;
    Visit([&found](Node& node) {
      if (T* component = node.Get<T>()) found.push_back(component);
      return true;
    });
    return found;
  }

  /// Calls `visit` on this node and, as long as that answers true, on those below. It must not change the tree.
  template <class Visitor>
  void Visit(const Visitor& visit) {
    if (!visit(*this)) return;
    for (Node* child = firstChild_; child != nullptr; child = child->next_) child->Visit(visit);
  }

  /// Calls a method by name on each component that lists it in `Describe`; false if none does.
  bool Send(std::string_view method, const std::string& argument = "");
  /// The nearest component on this node or above it that lists the method, or null.
  Component* FindReceiver(std::string_view method) const;

 private:
  friend class Component;
  friend class Scene;

  Node() = default;

  Component& Attach(const ComponentType& type);
  void Link(Node& parent);
  void Unlink();
  /// Brings the activity of this subtree up to date and notes the components that this concerns.
  void MarkActivity(std::vector<Ref<Component>>& changed);
  void RefreshActivity();
  void NotifyAttached(Keep keep);
  void PoseChanged();
  void NotifyWatchers();
  void CountWatchers(int change);
  [[noreturn]] void ThrowMissing(std::string_view what) const;

  // Siblings are a linked list because pools move children in and out of parents that have thousands.
  Node* parent_ = nullptr;
  Node* firstChild_ = nullptr;
  Node* lastChild_ = nullptr;
  Node* previous_ = nullptr;
  Node* next_ = nullptr;
  int childCount_ = 0;
  /// How many components here and below want to hear of moves; a subtree without any is not walked.
  int watchers_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dying_ = false;

  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  // The world matrix is checked against the parent's when it is asked for, so moving a node costs the same however
  // much hangs below it.
  mutable bool stale_ = true;
  mutable uint32_t version_ = 0;
  mutable uint32_t parentVersion_ = 0;
  mutable Mat4 world_;

  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
