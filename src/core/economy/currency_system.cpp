/*
 * Changes the balances in the archive and announces dollar changes by event. Earned dollars can be
 * scaled by a multiplier gathered from the save, boosters, the income boost and the home base.
 * Selling the load is only announced here, and the listeners carry it out.
 */
#include "core/economy/currency_system.h"

#include <chrono>

#include "core/config/base_build_config.h"
#include "core/economy/booster_system.h"
#include "core/economy/income_gain_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/save/archive_system.h"
#include "core/save/saturating_add.h"
#include "core/services/audio_system.h"

namespace game {
namespace {

constexpr std::chrono::milliseconds kCoinSoundGap{200};

struct CoinSound {
  engine::DateTime lastPlayAudioTime;
};

}  // namespace

float CurrencySystem::DollarMulti() {
  // The sources are added, not multiplied with each other: the grant and the booster together give
  // 3 before the other gains, not 4.
  float multiplier = ArchiveSystem::Revenue100() ? 2 : 1;
  if (BoosterSystem::IsActive(BoosterType::DoubleGain)) multiplier += 1;
  return multiplier + IncomeGainSystem::GainRate() + BaseBuildConfig::CurrentGasGain() +
         BaseBuildConfig::Instance().CurrentAlbumGain();
}

std::string CurrencySystem::ObtainDollar(BigNumber amount, bool fly, bool doMulti) {
  const BigNumber gain = doMulti ? amount * DollarMulti() : amount;
  ArchiveSystem::SetDollarAmount(ArchiveSystem::DollarAmount() + gain);
  // Both events follow the write, so listeners read the new balance. Coins fly only for a gain
  // above zero, while the change is announced even for nothing.
  if (fly && gain > 0) CustomEventManager::DispatchEvent(CustomEventNames::OnDollarFly);
  CustomEventManager::DispatchEvent(CustomEventNames::OnCurrencyChange);
  return gain.ValueString();
}

bool CurrencySystem::CanConsumeDollar(double amount) { return ArchiveSystem::DollarAmount() >= amount; }

void CurrencySystem::ConsumeDollar(int64_t amount) {
  ArchiveSystem::SetDollarAmount(ArchiveSystem::DollarAmount() - static_cast<double>(amount));
  CustomEventManager::DispatchEvent(CustomEventNames::OnCurrencyChange);
}

void CurrencySystem::ObtainDiamond(int amount) {
  // A plain int sum could overflow, which is undefined behaviour in C++.
  ArchiveSystem::SetDiamondAmount(SaturatingAdd(ArchiveSystem::DiamondAmount(), amount));
}

void CurrencySystem::SaleAllWeed(bool money) {
  CustomEventManager::DispatchEvent(CustomEventNames::OnSaleAllWeed, money);
}

void CurrencySystem::PlayDollarAudio() {
  // A reference into the slot, so that the assignment below lasts until the next call. Skipped
  // calls do not move the time: with calls at 0, 100, 200 and 300 ms, those at 0 and 300 play.
  engine::DateTime& lastPlayed = engine::Slot<CoinSound>().lastPlayAudioTime;
  const engine::DateTime now = engine::DateTime::UtcNow();
  // Either way, so that a clock set back does not silence the coins until it has caught up.
  if (std::chrono::abs(now - lastPlayed) <= kCoinSoundGap) return;
  AudioSystem::PlayClip(AudiosName::ObtainDollar);
  lastPlayed = now;
}

}  // namespace game
