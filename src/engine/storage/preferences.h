/*
 * Reads and writes typed values by key in one file of the save store; Set and Delete sync it
 * before they return.
 */
#pragma once

#include <string_view>
#include <utility>

#include "engine/base/slot.h"
#include "engine/storage/save_store.h"

namespace engine {

/// Small settings of this device. Every change is saved at once.
class Preferences {
 public:
  // The fallback decides the type: Get("volume", 0.5f) loads a float. Without one, T must be named
  // and T{} is the fallback.
  template <class T>
  static T Get(std::string_view key, T fallback = {}) {
    return File().Load(key, std::move(fallback));
  }

  template <class T>
  static void Set(std::string_view key, T value) {
    File().Save(key, std::move(value));
    File().Sync();
  }

  static bool Has(std::string_view key) { return File().HasKey(key); }

  static void Delete(std::string_view key) {
    File().DeleteKey(key);
    File().Sync();
  }

 private:
  static SaveFile& File() { return Slot<SaveStore>().Open("PREFERENCES"); }
};

}  // namespace engine
