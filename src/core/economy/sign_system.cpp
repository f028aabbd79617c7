/*
 * Compares the number of claimed rewards with the days begun since the saved first login, which
 * Initialize must have stored beforehand.
 */
#include "core/economy/sign_system.h"

#include "core/framework/custom_event_manager.h"
#include "core/framework/helper.h"
#include "core/save/archive_system.h"

namespace game {
namespace {

constexpr int kRewardDays = 7;

}  // namespace

void SignSystem::Initialize() {
  if (ArchiveSystem::FirstLoginDateTime() != engine::DateTime()) return;
  ArchiveSystem::SetFirstLoginDateTime(engine::DateTime::Now());
}

int SignSystem::LoginDays() {
  return Helper::SubtractDays(engine::DateTime::Now(), ArchiveSystem::FirstLoginDateTime());
}

void SignSystem::OpenDialogSign() {
  if (IsRewardDue()) CustomEventManager::DispatchEvent(CustomEventNames::OnSignRewardDue);
}

bool SignSystem::IsRewardDue() {
  const auto claims = std::ssize(ArchiveSystem::SignTimes());
  const int daysBegun = LoginDays() + 1;
  // On day 3, two claims leave a reward due and three do not. From day 7 on, missed rewards stay
  // due until seven are claimed.
  return daysBegun >= kRewardDays ? claims < kRewardDays : claims != daysBegun;
}

}  // namespace game
