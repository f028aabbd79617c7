#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Host;

/// The state of everything that there is one of per `App`: one lazily made object per type.
class Slots {
 public:
  /// Only one may exist at a time.
  explicit Slots(Host& host);
  /// Destroys the objects, the youngest first.
  ~Slots();
  Slots(const Slots&) = delete;
  Slots& operator=(const Slots&) = delete;

  static Slots& Current() { return *current_; }
  Host& GetHost() const { return host_; }

  template <class T>
  T& Get() {
    static const size_t index = NextIndex();
    if (index >= byType_.size() || byType_[index] == nullptr) [[unlikely]] {
      Adopt(index, std::make_shared<T>());
    }
    return *static_cast<T*>(byType_[index]);
  }

 private:
  struct Entry {
    size_t index;
    std::shared_ptr<void> object;
  };

  static size_t NextIndex();
  void Adopt(size_t index, std::shared_ptr<void> object);

  static inline Slots* current_ = nullptr;
  Host& host_;
  std::vector<void*> byType_;
  std::vector<Entry> byAge_;
};

/// The running `App`'s own `T`, made on first use. This is what stands in for static data. Main thread only.
template <class T>
T& Slot() {
  return Slots::Current().Get<T>();
}

}  // namespace engine
