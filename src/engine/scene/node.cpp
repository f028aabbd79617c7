/*
 * Keeps the tree of nodes and what depends on a place in it: world pose, activity and the number
 * of components that watch for moves. World matrices are worked out when asked for, by comparing
 * versions with the parent, while activity and watcher counts are carried through the tree as soon
 * as something changes. A new parent is set through `Unlink` and `Link`, then pose, attachment and
 * activity follow in that order.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace engine {
namespace {

/// An axis of no size maps everything to 0 rather than to infinity.
Vec3 Unscale(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
  return value;
}

}  // namespace

void Node::SetParent(Node* parent, Keep keep) {
  Node& target = parent != nullptr ? *parent : Slot<Scene>().Root();
  if (IsDestroyed() || target.IsDestroyed()) throw std::logic_error("A destroyed node cannot be a parent or a child.");
  // The walk starts at the target itself, so a node is also refused as its own parent.
  for (const Node* above = &target; above != nullptr; above = above->parent_) {
    if (above == this) throw std::logic_error(fmt::format("'{}' cannot be put below itself.", Path()));
  }
  if (keep == Keep::WorldPose && &target != parent_) {
    // The world pose is read while the node still hangs under its old parent. A world scale of 6
    // below a target of scale 3 becomes a local scale of 2.
    const Vec3 position = target.ToLocal(Position());
    const Quat rotation = glm::inverse(target.Rotation()) * Rotation();
    scale_ = Unscale(WorldScale(), target.WorldScale());
    position_ = position;
    rotation_ = rotation;
  }
  Unlink();
  Link(target);
  // Needed even if the local pose is unchanged: the new parent's version may happen to equal the
  // stored one, and the old matrix would then pass as current.
  PoseChanged();
  NotifyAttached(keep);
  RefreshActivity();
}

void Node::MoveToLast() {
  // `Unlink` clears `parent_`, so the parent is held here first. The world matrix stays valid, as
  // the parent is the same.
  Node& parent = *parent_;
  Unlink();
  Link(parent);
  NotifyAttached(Keep::LocalPose);
}

int Node::SiblingIndex() const {
  int index = 0;
  for (const Node* sibling = previous_; sibling != nullptr; sibling = sibling->previous_) ++index;
  return index;
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= childCount_) ThrowMissing(fmt::format("child {}", index));
  Node* child = firstChild_;
  while (index-- > 0) child = child->next_;
  return *child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(childCount_);
  for (Node* child = firstChild_; child != nullptr; child = child->next_) children.push_back(child);
  return children;
}

Node* Node::Find(std::string_view path) const {
  // "a/b" splits into "a" and "b". For "a" alone the slash is taken to be at the end, the rest is
  // empty, and the next call returns the child itself.
  const size_t slash = std::min(path.find('/'), path.size());
  const std::string_view step = path.substr(0, slash);
  const std::string_view rest = path.substr(std::min(slash + 1, path.size()));
  if (path.empty()) return const_cast<Node*>(this);
  if (step == ".") return Find(rest);
  if (step == "..") return parent_ != nullptr ? parent_->Find(rest) : nullptr;
  for (const Node* child = firstChild_; child != nullptr; child = child->next_) {
    if (child->name != step) continue;
    // Siblings may share a name, so a dead end below one goes on to the next.
    if (Node* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Node& Node::At(std::string_view path) const {
  Node* found = Find(path);
  if (found == nullptr) ThrowMissing(fmt::format("'{}'", path));
  return *found;
}

std::string Node::Path() const { return Parent() != nullptr ? Parent()->Path() + "/" + name : name; }

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  PoseChanged();
}

void Node::SetLocalRotation(const Quat& rotation) {
  rotation_ = rotation;
  PoseChanged();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  PoseChanged();
}

Quat Node::Rotation() const { return parent_ != nullptr ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Node::WorldScale() const { return parent_ != nullptr ? parent_->WorldScale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ != nullptr ? parent_->ToLocal(position) : position); }

void Node::SetRotation(const Quat& rotation) {
  SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

const Mat4& Node::WorldMatrix() const {
  if (parent_ == nullptr) return world_;
  // Asking the parent first brings everything above up to date. If a grandparent moved, the
  // parent's version goes from, say, 4 to 5, and this node, which noted 4, composes its matrix
  // again.
  const Mat4& above = parent_->WorldMatrix();
  if (stale_ || parentVersion_ != parent_->version_) {
    world_ = above * Compose(position_, rotation_, scale_);
    parentVersion_ = parent_->version_;
    stale_ = false;
    ++version_;
  }
  return world_;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  if (parent_ == nullptr) return worldPoint;
  // Undoes the pose from the root downwards: position, then rotation, then scale. Without
  // rotation, at position 10 and scale 2, the point 14 becomes 2. The conjugate is the inverse
  // only for a rotation of unit length.
  return Unscale(glm::conjugate(rotation_) * (parent_->ToLocal(worldPoint) - position_), scale_);
}

Component& Node::Add(const ComponentType& type) {
  Component& component = Attach(type);
  component.Refresh();
  return component;
}

bool Node::Send(std::string_view method, const std::string& argument) {
  // The count is taken once, so components added by the method do not get this call.
  bool received = false;
  // The method may add components, so the list is walked by index.
  for (size_t i = 0, count = components_.size(); i < count; ++i) received |= components_[i]->Call(method, argument);
  return received;
}

Component* Node::FindReceiver(std::string_view method) const {
  for (const auto& component : components_) {
    if (component->Type().fields->FindMethod(method) != nullptr) return component.get();
  }
  return parent_ != nullptr ? parent_->FindReceiver(method) : nullptr;
}

Component& Node::Attach(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.make());
  component.node_ = this;
  component.type_ = &type;
  return component;
}

void Node::Link(Node& parent) {
  parent_ = &parent;
  previous_ = std::exchange(parent.lastChild_, this);
  (previous_ != nullptr ? previous_->next_ : parent.firstChild_) = this;
  ++parent.childCount_;
  // Every node above counts the watchers of the whole subtree, so one with 3 watchers adds 3 all
  // the way up. `Unlink` takes the same number off while `parent_` is still set.
  parent.CountWatchers(watchers_);
}

void Node::Unlink() {
  if (parent_ == nullptr) return;
  (previous_ != nullptr ? previous_->next_ : parent_->firstChild_) = next_;
  (next_ != nullptr ? next_->previous_ : parent_->lastChild_) = previous_;
  --parent_->childCount_;
  parent_->CountWatchers(-watchers_);
  parent_ = previous_ = next_ = nullptr;
}

void Node::MarkActivity(std::vector<Ref<Component>>& changed) {
  Visit([&changed](Node& node) {
    const bool active = node.activeSelf_ && node.parent_ != nullptr && node.parent_->active_;
    // Where the activity stays the same, nothing below can change either, and the walk stops. A
    // child that is itself switched off thus stays untouched when its parent is switched on.
    if (std::exchange(node.active_, active) == active) return false;
    for (const auto& component : node.components_) {
      if (!active) component->StopRoutines();
      changed.emplace_back(component.get());
    }
    return true;
  });
}

void Node::RefreshActivity() {
  // The whole subtree is marked before any hook runs, so that the first hook already finds the last node.
  std::vector<Ref<Component>> changed;
  MarkActivity(changed);
  Scene::RefreshAll(changed);
}

void Node::NotifyAttached(Keep keep) {
  // Only the topmost node's activity counts, so inactive nodes in the running scene are told as
  // well.
  const Node* top = this;
  while (top->parent_ != nullptr) top = top->parent_;
  if (!top->active_) return;  // Still in the workshop.
  Visit([this, keep](Node& node) {
    for (const auto& component : node.components_) component->OnAttached(&node == this && keep == Keep::WorldPose);
    return true;
  });
}

void Node::PoseChanged() {
  // Only this node is marked; those below notice through its version. Watchers are told before the
  // setter returns.
  stale_ = true;
  if (watchers_ > 0) NotifyWatchers();
}

void Node::NotifyWatchers() {
  Visit([](Node& node) {
    if (node.watchers_ == 0) return false;
    for (const auto& component : node.components_) {
      if (component->watchesMoves_) component->OnMoved();
    }
    return true;
  });
}

void Node::CountWatchers(int change) {
  // Goes up to the root, so that `NotifyWatchers` can skip a subtree by its top node alone.
  for (Node* node = this; node != nullptr && change != 0; node = node->parent_) node->watchers_ += change;
}

void Node::ThrowMissing(std::string_view what) const {
  throw std::runtime_error(fmt::format("'{}' has no {}.", Path(), what));
}

}  // namespace engine
