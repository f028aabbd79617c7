#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Component;

/// Makes the calls that components asked for with `RepeatCall`.
class RepeatedCalls {
 public:
  void Add(Component& target, std::string_view method, double delay, double interval);
  void Cancel(const Component& target, std::string_view method);
  void Step();

 private:
  struct Entry {
    Ref<Component> target;
    std::string method;
    double nextTime;
    double interval;
  };

  std::vector<Entry> entries_;
};

}  // namespace engine
