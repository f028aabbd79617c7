#pragma once

#include <memory>
#include <stdexcept>

#include "engine/base/names.h"
#include "engine/base/slot.h"
#include "engine/base/text.h"

namespace game {

/// Somebody tried to make a second instance of a `PelloraSingleton`.
class SingletonException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// Base of a class of the SDK layer that has one instance, made on first use, and refuses to have another.
template <class T>
class PelloraSingleton {
 public:
  virtual ~PelloraSingleton() = default;

  static T& Instance() {
    std::unique_ptr<T>& instance = engine::Slot<Stored>().instance;
    if (!instance) {
      instance = std::make_unique<T>();
      // Not in the constructor, from where a virtual call would not reach the subclass.
      static_cast<PelloraSingleton&>(*instance).Init();
    }
    return *instance;
  }

 protected:
  PelloraSingleton() {
    if (engine::Slot<Stored>().instance) {
      throw SingletonException(
          engine::Fill("This game::{0} Singleton Instance is not null !!!", engine::TypeName<T>()));
    }
  }

  virtual void Init() {}

 private:
  struct Stored {
    std::unique_ptr<T> instance;
  };
};

}  // namespace game
