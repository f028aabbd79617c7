#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"

namespace engine {

/// Plays one of several named clips, its states, and fades from each to the next. It begins in the state "Idle" or,
/// lacking one, with its `clip`. A clip that does not loop holds its last pose.
class Animator final : public ClipPlayer {
 public:
  static void Describe(Fields<Animator>& fields);

  void OnEnable() override;

  /// Starts a state from its beginning. One that it does not have is logged as an error.
  void Play(std::string_view state);
  /// While a flag is on, the state of that name plays; when it goes off, the animator is idle again.
  void SetFlag(std::string_view name, bool on);
  bool Flag(std::string_view name) const { return flags_.contains(name); }
  /// Holds the flag of that name on for as long as `value` is above a half.
  void SetFloat(std::string_view name, float value) { SetFlag(name, value > 0.5f); }
  /// Goes over to the state of that name in the next step, unless it plays already or the trigger is reset till then.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  const std::string& State() const { return state_; }

 private:
  static constexpr std::string_view kIdle = "Idle";

  bool Advance(double seconds) override;
  const Asset<Clip>& CurrentClip() const;
  void Enter(std::string_view state);

  std::map<std::string, Asset<Clip>, std::less<>> states_;
  /// How many seconds a cross-fade lasts.
  double fade_ = 0.1;
  /// The share of the idle clip that is skipped at first, so that equal things need not move in time.
  double phase_ = 0;

  std::string state_{kIdle};
  std::set<std::string, std::less<>> flags_;
  std::string trigger_;
  double fadeLeft_ = 0;
};

}  // namespace engine
