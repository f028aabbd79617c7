#pragma once

#include <functional>
#include <vector>

#include "engine/animation/motion.h"

namespace engine {

/// What is behind a `Sequence`: plays other motions and makes calls, each at its time.
class SequenceMotion final : public Motion {
 public:
  SequenceMotion() { ease = Ease::Linear; }

  void Append(Motion& part);
  void Join(Motion& part);
  void CallAt(double time, std::function<void()> callback);

 private:
  struct Entry {
    double start;
    double end;
    /// None for a call.
    Ref<Motion> part;
    std::function<void()> callback;
    bool done = false;
  };

  void Apply(float progress) override;
  void OnRewind() override;
  void OnEnd() override;
  void Insert(Entry entry);

  /// In the order of their ends, so that callbacks keep their order however long a step is.
  std::vector<Entry> entries_;
  double lastAppendedAt_ = 0;
};

}  // namespace engine
