/*
 * Files colliders in two trees, one for solids and one for triggers, and compares what touches in
 * this step with the step before to send exits and enters. Changes are only queued; `FileQueued`
 * brings the trees up to date before they are searched. Each contact names its two colliders by
 * stay number, which gives a fixed order and lets a contact lapse when either stay ends.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/character_controller.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// The tree is never rebalanced, and grows lopsided if a field goes in row by row. This deals numbers out evenly.
uint32_t Scattered(uint32_t number) {
  constexpr uint32_t kGoldenRatio = 0x9e3779b9;
  // The factor is odd, so different slots still get different numbers after wrapping.
  return number * kGoldenRatio;
}

template <class T>
std::vector<T> Without(const std::vector<T>& sorted, const std::vector<T>& unwanted) {
  std::vector<T> rest;
  std::ranges::set_difference(sorted, unwanted, std::back_inserter(rest));
  return rest;
}

}  // namespace

void Physics::Step() {
  FileQueued();
  FreeBodies();
  // Bodies pushed out of walls have been queued again, and the contacts must be sought where they
  // are now.
  FileQueued();
  // `FindContacts` still reads the old contacts, which are replaced only after it returns.
  const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
  for (const Contact& contact : Without(before, contacts_)) Notify(contact, &Component::OnTriggerExit);
  for (const Contact& contact : Without(contacts_, before)) Notify(contact, &Component::OnTriggerEnter);
}

void Physics::Add(Collider& collider) {
  // A stay that outlasted being switched off goes on, so its contacts are not entered a second
  // time.
  if (collider.stay_ == 0) collider.stay_ = ++stays_;
  Queue(collider);
}

void Physics::Remove(Collider& collider) {
  Unfile(collider);
  // Ending the stay voids its contacts, and no exit is sent for them.
  if (!collider.KeepsContactsWhileOff() || !collider.GetNode().IsActive()) collider.stay_ = 0;
}

void Physics::Queue(Collider& collider) {
  // However often a collider changes, it is queued once until `FileQueued` clears the flag.
  if (!std::exchange(collider.pending_, true)) queued_.emplace_back(&collider);
}

void Physics::FindWalls(const Bounds& bounds, Node& body, Walls& walls) {
  FileQueued();
  nearby_.clear();
  solids_.Find(bounds, nearby_);
  for (const Collider* solid : nearby_) {
    // A body must not be stopped by its own parts.
    if (solid->body_.Get() != &body) solid->AddTo(walls);
  }
}

Collider* Physics::Party::Get() const {
  Collider* found = collider.Get();
  return found != nullptr && found->stay_ == stay && found->GetNode().IsActive() ? found : nullptr;
}

void Physics::FileQueued() {
  std::ranges::sort(queued_, {}, [](Ref<Collider> ref) { return Scattered(ref.Id().slot); });
  for (const Ref<Collider> ref : queued_) {
    Collider* collider = ref.Get();
    if (collider == nullptr) continue;
    collider->pending_ = false;
    if (collider->IsLive()) File(*collider);
  }
  queued_.clear();
}

void Physics::File(Collider& collider) {
  // The collider may be in the other tree, if its trigger flag has changed.
  Unfile(collider);
  collider.tree_ = collider.IsTrigger() ? &triggers_ : &solids_;
  collider.leaf_ = collider.tree_->Insert(collider, collider.WorldShape().WorldBounds());
  if (const auto* controller = collider.GetNode().GetAbove<CharacterController>()) {
    collider.body_ = &controller->GetNode();
    bodyParts_.push_back(&collider);
  }
}

void Physics::Unfile(Collider& collider) {
  if (collider.tree_ == nullptr) return;
  std::exchange(collider.tree_, nullptr)->Remove(collider.leaf_);
  if (std::exchange(collider.body_, nullptr).Id() != ObjectId{}) std::erase(bodyParts_, &collider);
}

void Physics::FreeBodies() {
  // A body that moves is filed anew, which changes the list.
  for (Collider* part : std::vector(bodyParts_)) {
    if (auto* controller = dynamic_cast<CharacterController*>(part)) controller->LeaveWalls();
  }
}

std::vector<Physics::Contact> Physics::FindContacts() {
  std::vector<Contact> contacts;
  for (Collider* part : bodyParts_) FindContactsOf(*part, contacts);
  // A controller that is switched off is not filed, but holds on to what it touched for as long as it does.
  std::ranges::copy_if(contacts_, std::back_inserter(contacts), [](const Contact& contact) {
    if (!contact.IsCurrent()) return false;
    const Collider& a = *contact.older.collider;
    const Collider& b = *contact.younger.collider;
    return (!a.IsLive() || !b.IsLive()) && a.Touches(b.TriggerShape());
  });
  // `Without` needs sorted lists. Duplicates arise when parts of two bodies touch and each search
  // finds the other.
  std::ranges::sort(contacts);
  contacts.erase(std::ranges::unique(contacts).begin(), contacts.end());
  return contacts;
}

void Physics::FindContactsOf(Collider& part, std::vector<Contact>& contacts) {
  const Shape shape = part.TriggerShape();
  const Bounds bounds = shape.WorldBounds();
  nearby_.clear();
  triggers_.Find(bounds, nearby_);
  // A solid part looks for triggers alone, so two solids never make a contact.
  if (part.IsTrigger()) solids_.Find(bounds, nearby_);
  for (Collider* other : nearby_) {
    // Parts of the same body are skipped, and with them the part itself.
    if (other->body_ == part.body_ || !other->Touches(shape)) continue;
    const Party a{part.stay_, &part};
    const Party b{other->stay_, other};
    contacts.push_back({std::min(a, b), std::max(a, b)});
  }
}

// The older collider's node hears first. Both the contact and the number of components are checked
// anew before each call.
void Physics::Notify(const Contact& contact, void (Component::*hook)(Node&)) {
  for (const auto& [to, about] : {std::pair(contact.older, contact.younger), {contact.younger, contact.older}}) {
    // Any handler may add components, or take either collider out of the world.
    for (size_t i = 0; contact.IsCurrent() && i < to.collider->GetNode().Components().size(); ++i) {
      Component& component = *to.collider->GetNode().Components()[i];
      if (component.IsLive()) Guarded([&] { (component.*hook)(about.collider->GetNode()); });
    }
  }
}

}  // namespace engine
