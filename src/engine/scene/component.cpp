/*
 * Decides when a component's hooks run. Enabling ends in `Refresh`, which compares the new live
 * state with the last one, so a repeated request runs no hook twice. Routines are held by the
 * component that started them, and methods are called by name through the type's field table.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/scene/repeated_calls.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

Routine Component::StartRoutine(Routine routine) {
  if (!node_->IsActive()) {
    LogError("A routine of {} was not started because '{}' is inactive.", type_->name, node_->Path());
    routine.Stop();
    return routine;
  }
  std::erase_if(routines_, [](const Routine& other) { return !other.IsRunning(); });
  routines_.push_back(routine);
  // Owner and list entry are in place before the first resume, because the routine's body runs at
  // once and may itself start or stop routines here.
  routine.coroutine_->owner = this;
  routine.coroutine_->Resume();
  return routine;
}

void Component::StopRoutines() {
  for (const Routine& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::RepeatCall(std::string_view method, double delay, double interval) {
  if (type_->fields->FindMethod(method) == nullptr) {
    throw std::logic_error(fmt::format("{} does not list a method {} in Describe.", type_->name, method));
  }
  Slot<RepeatedCalls>().Add(*this, method, delay, interval);
}

void Component::CancelRepeatedCall(std::string_view method) { Slot<RepeatedCalls>().Cancel(*this, method); }

bool Component::Call(std::string_view method, const std::string& argument) {
  const FieldTable::NamedMethod* found = type_->fields->FindMethod(method);
  if (found != nullptr) found->call(Record(), argument);
  return found != nullptr;
}

void Component::SetStepping(bool stepping) {
  stepping_ = stepping;
  Slot<Scene>().Schedule(*this);
}

void Component::WatchMoves(bool watch) {
  if (std::exchange(watchesMoves_, watch) != watch) node_->CountWatchers(watch ? 1 : -1);
}

void Component::Refresh() {
  if (!created_ && node_->IsActive()) {
    // Set before the hook, so that a `Refresh` from inside `OnCreate` neither creates again nor
    // goes live. If `OnCreate` disables the component, `OnEnable` does not follow it.
    created_ = creating_ = true;
    Guarded([this] { OnCreate(); });
    creating_ = false;
  }
  const bool live = created_ && !creating_ && enabled_ && node_->IsActive();
  if (std::exchange(live_, live) == live) return;
  Slot<Scene>().Schedule(*this);
  Guarded([this, live] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
