/*
 * Owns the nodes and drives their components through the phases of a step. Schedule puts a live
 * component on the starting list or the stepping list, and its `scheduled_` flag keeps it from
 * being listed twice. StartComponents empties the first list and passes components on to the
 * second, which StepComponents and LateStepComponents walk. Hooks may create or destroy almost
 * anything, so the lists hold references that are checked at each turn, and destroyed nodes stay
 * in memory until FinishStep.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace engine {

Scene::Scene() : root_(&NewNode()), workshop_(&NewNode()) { root_->active_ = true; }

Node& Scene::Create(std::string name, Node& parent) {
  Node& node = NewNode();
  node.name = std::move(name);
  node.SetParent(&parent, Keep::LocalPose);
  return node;
}

// Works in two passes, because a field may refer to a node that is copied later: CopyTree notes
// each original with its twin, then Relink uses the complete map. The copy gets its parent last,
// when its references are in order.
Node& Scene::Clone(const Node& original, Node& parent) {
  CloneMap clones;
  Node& copy = CopyTree(original, clones);
  copy.Visit([&clones](Node& node) {
    for (const auto& component : node.components_) component->type_->fields->Relink(component->Record(), clones);
    return true;
  });
  copy.SetParent(&parent, Keep::LocalPose);
  return copy;
}

void Scene::Adopt(Node& holder) {
  std::vector<Ref<Component>> changed;
  for (Node* node : holder.Children()) {
    node->Unlink();
    node->Link(*root_);
    node->PoseChanged();
    node->NotifyAttached(Keep::LocalPose);
    node->MarkActivity(changed);
  }
  // Waits until every node has moved, so that a component of the first node can already find the
  // last one.
  RefreshAll(changed);
}

void Scene::DestroyNow(Node& node) {
  // The mark is set before any hook runs, so a hook that destroys the same node again returns
  // here.
  if (node.IsDestroyed() || std::exchange(node.dying_, true)) return;
  node.SetActive(false);
  for (size_t i = 0; i < node.components_.size(); ++i) {
    Component& component = *node.components_[i];
    if (component.created_) Guarded([&component] { component.OnDestroy(); });
  }
  // The children go after the node's own hooks, which can therefore still reach them.
  for (Node* child : node.Children()) DestroyNow(*child);
  node.Unlink();
  for (const auto& component : node.components_) component->Retire();
  // Takes the node out of its slot but keeps the object, so `node` stays valid here and in hooks
  // still running on it.
  destroyed_.push_back(std::move(nodes_[node.Id().slot]));
  node.Retire();
}

void Scene::Clear() {
  // The youngest go first, while the managers that they sign off from are still there.
  for (Node* top : {root_, workshop_}) {
    while (top->lastChild_ != nullptr) DestroyNow(*top->lastChild_);
  }
  FinishStep();
}

Node* Scene::FindActive(const std::function<bool(Node&)>& matches) {
  Node* found = nullptr;
  root_->Visit([&](Node& node) {
    // Returning false only keeps the visit out of a node's children; the siblings still come,
    // hence the check for an earlier find.
    if (found != nullptr || !node.active_) return false;
    if (matches(node)) found = &node;
    return found == nullptr;
  });
  return found;
}

void Scene::Broadcast(const std::function<void(Component&)>& hook) {
  // The components are gathered first, since a hook may change the tree during the visit.
  std::vector<Ref<Component>> listeners;
  root_->Visit([&listeners](Node& node) {
    for (const auto& component : node.components_) listeners.emplace_back(component.get());
    return node.active_;
  });
  for (const Ref<Component> listener : listeners) {
    if (listener && listener->live_) Guarded([&] { hook(*listener); });
  }
}

void Scene::StartComponents() {
  // A component that is created by another's start joins the list and starts in this step too.
  for (size_t i = 0; i < starting_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component* component = starting_[i].Get();
    if (component == nullptr) continue;
    // Cleared first, or Schedule below would take the component for listed and never pass it on to
    // the stepping list.
    component->scheduled_ = false;
    if (!component->live_) continue;
    // Set before the hook, so that a Schedule during OnStart does not ask for a second start.
    component->started_ = true;
    Guarded([component] { component->OnStart(); });
    Schedule(*component);
  }
  starting_.clear();
}

void Scene::StepComponents() { RunHook(&ComponentType::hasStep, &Component::OnStep); }

void Scene::LateStepComponents() {
  RunHook(&ComponentType::hasLateStep, &Component::OnLateStep);
  // Drops components that are gone or no longer step. Clearing their flag lets Schedule list them
  // again later.
  std::erase_if(stepping_, [](Ref<Component> ref) {
    Component* component = ref.Get();
    if (component == nullptr) return true;
    component->scheduled_ = component->live_ && component->stepping_;
    return !component->scheduled_;
  });
}

void Scene::FinishStep() {
  // A hook may doom further nodes: if destroying A dooms B, the first round takes A and the second
  // takes B.
  while (!doomed_.empty()) {
    for (const Ref<Node> node : std::exchange(doomed_, {})) {
      if (node) DestroyNow(*node);
    }
  }
  destroyed_.clear();
}

void Scene::RefreshAll(const std::vector<Ref<Component>>& components) {
  for (const Ref<Component> ref : components) {
    if (Component* component = ref.Get()) component->Refresh();
  }
}

int Scene::NodeCount() const {
  return static_cast<int>(std::ranges::count_if(nodes_, [](const auto& node) { return node != nullptr; }));
}

Node& Scene::NewNode() {
  std::unique_ptr<Node> node(new Node);
  const size_t slot = node->Id().slot;
  // With three entries and slot 5 the list grows to six, and slots 3 and 4 stay null until nodes
  // with those ids come.
  if (slot >= nodes_.size()) nodes_.resize(slot + 1);
  return *(nodes_[slot] = std::move(node));
}

Node& Scene::CopyTree(const Node& original, CloneMap& clones) {
  Node& copy = NewNode();
  clones.emplace_back(&original, &copy);
  copy.name = original.name;
  copy.tag = original.tag;
  copy.layer = original.layer;
  // Only the node's own switch is copied, not `active_`, so a copy of a prefab does not inherit
  // the inactivity of the workshop.
  copy.activeSelf_ = original.activeSelf_;
  copy.position_ = original.position_;
  copy.rotation_ = original.rotation_;
  copy.scale_ = original.scale_;
  for (const auto& component : original.components_) {
    Component& twin = copy.Attach(*component->type_);
    twin.enabled_ = component->enabled_;
    // References still point at the originals until Clone relinks them.
    twin.type_->fields->Assign(component->Record(), twin.Record());
    clones.emplace_back(component.get(), &twin);
  }
  for (const Node* child = original.firstChild_; child != nullptr; child = child->next_) {
    CopyTree(*child, clones).Link(copy);
  }
  return copy;
}

void Scene::Schedule(Component& component) {
  if (component.scheduled_ || !component.live_) return;
  const ComponentType& type = *component.type_;
  const bool starts = type.hasStart && !component.started_;
  // A component that still has to start goes to the starting list even if it steps as well; one
  // without any of these hooks goes on neither.
  component.scheduled_ = starts || (component.stepping_ && (type.hasStep || type.hasLateStep));
  if (component.scheduled_) (starts ? starting_ : stepping_).emplace_back(&component);
}

void Scene::RunHook(bool ComponentType::* has, void (Component::*hook)()) {
  // Components that join during the walk have their first turn in the next phase.
  for (size_t i = 0, count = stepping_.size(); i < count; ++i) {
    Component* component = stepping_[i].Get();
    // Tested at its turn, because an earlier hook in the same walk may have switched it off.
    if (component != nullptr && component->live_ && component->stepping_ && component->type_->*has) {
      Guarded([component, hook] { (component->*hook)(); });
    }
  }
}

Node& CreateNode(std::string name, Node* parent) {
  auto& scene = Slot<Scene>();
  return scene.Create(std::move(name), parent != nullptr ? *parent : scene.Root());
}

Node& Instantiate(const Node& original, Node* parent) {
  auto& scene = Slot<Scene>();
  return scene.Clone(original, parent != nullptr ? *parent : scene.Root());
}

Node* FindNode(std::string_view path) {
  const std::string_view first = path.substr(0, path.find('/'));
  // "Room/Door/Handle" splits into "Room" and "Door/Handle". For "Room" alone the start is min(5,
  // 4) = 4, which leaves an empty rest; substr would throw at 5.
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  Node* found = nullptr;
  Slot<Scene>().FindActive([&](Node& start) {
    Node* end = start.name == first ? start.Find(rest) : nullptr;
    // An inactive end does not stop the search; another start with the same name may lead to an
    // active one.
    if (end != nullptr && end->IsActive()) found = end;
    return found != nullptr;
  });
  return found;
}

}  // namespace engine
