/*
 * Keeps a column of booster buttons in step with the offers and running boosters held in
 * ArchiveSystem. The column listens for game events, and ShowBtn finds or creates the button for a
 * kind, which is then reused. RealHide takes a button out of the column, while Hide slides it off
 * screen and leaves its node active. A running booster turns its button into a countdown, whose
 * end resets the button, removes the booster and dispatches OnBoosterTimeOut, on which the column
 * schedules another offer.
 */
#include "interface/hud/booster_buttons.h"

#include <algorithm>

#include "core/economy/booster_system.h"
#include "core/framework/custom_event_manager.h"
#include "core/framework/game_static_config.h"
#include "core/framework/helper.h"
#include "core/framework/timer.h"
#include "core/save/archive_system.h"
#include "core/services/ad_logs.h"
#include "core/services/ads_system.h"
#include "engine/assets/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

void SingleBoosterBtnController::Describe(engine::Fields<SingleBoosterBtnController>& fields) {
  using Self = SingleBoosterBtnController;
  fields("btnIcon", &Self::btnIcon)("btn", &Self::btn)("videoIcon", &Self::videoIcon);
  fields("textFreeAmount", &Self::textFreeAmount)("textCounter", &Self::textCounter)("textName", &Self::textName);
  fields.Method("OnBtnClick", &Self::OnBtnClick);
}

// Show and Hide measure their slides from this position, so it has to be read before either of
// them moves the button.
void SingleBoosterBtnController::OnCreate() { originPos = btn->GetNode().LocalPosition(); }

void SingleBoosterBtnController::OnStart() {
  CustomEventManager::OnListener(this, CustomEventNames::OnFreeBoosterUpdate,
                                 &SingleBoosterBtnController::OnFreeBoosterUpdate);
}

// The kind and the texts are set before the wait for the icon, so ShowBtn can find the button by
// its kind while the picture is still to come.
engine::Task<> SingleBoosterBtnController::SetContent(BoosterType type) {
  boosterType = type;
  SwitchAmountVideo();
  ShowCounter(false);
  textName->SetText(BoosterSystem::GetBoosterName(type));
  const auto icon = co_await BoosterSystem::GetBoosterIcon(type, BoosterIconStyle::Button);
  btnIcon->sprite = icon;
  btnIcon->UseNativeSize();
}

// With `doMove` the button can't be clicked until the slide ends, and it stays unclickable after
// that if the countdown is showing.
void SingleBoosterBtnController::Show(bool doMove) {
  if (!doMove) {
    moveTweener.Complete();  // Only the end of a slide makes it clickable again.
    // Completing a slide that was heading off screen would leave the button there, so the position
    // is set afterwards.
    btn->GetNode().SetLocalPosition(originPos);
    return;
  }
  moveTweener.Kill();
  btn->SetInteractable(false);
  SlideTo(originPos.x).Then([this] { btn->SetInteractable(!textCounter->GetNode().IsActiveSelf()); });
}

void SingleBoosterBtnController::Hide(bool doMove) {
  constexpr float kOffScreen = 200;
  moveTweener.Kill();
  btn->SetInteractable(false);
  const engine::Tween slide = SlideTo(originPos.x + kOffScreen);
  if (!doMove) slide.Complete();
}

// A button that was out of the column joins it at the end; one that is active keeps its place.
void SingleBoosterBtnController::RealShow() {
  if (!GetNode().IsActiveSelf()) GetNode().MoveToLast();
  GetNode().SetActive(true);
}

// With 3 free uses the badge reads 3 and the video mark is off; with 0 the badge is hidden and the
// mark is on.
void SingleBoosterBtnController::SwitchAmountVideo() {
  const int freeUses = ArchiveSystem::GetBoosterFreeTimeAmount(boosterType);
  videoIcon->SetActive(freeUses <= 0);
  textFreeAmount->GetNode().Parent()->SetActive(freeUses > 0);
  textFreeAmount->SetText(std::to_string(freeUses));
}

void SingleBoosterBtnController::OnBtnClick() {
  if (ArchiveSystem::GetBoosterFreeTimeAmount(boosterType) > 0) {
    BoosterSystem::Add(boosterType);
    ArchiveSystem::SubBoosterFreeTime(boosterType);
  } else {
    AdsSystem::OfferVideo(this, AdLogs::video_obtain_booster, [this] { BoosterSystem::Add(boosterType); });
  }
}

void SingleBoosterBtnController::OnBoosterGot() {
  videoIcon->SetActive(false);
  textFreeAmount->GetNode().Parent()->SetActive(false);
  ShowCounter(true);
  btn->SetInteractable(false);
  // Started first, so that the very first tick can end it.
  if (!timerCounter) timerCounter = Timer::LoopAction(this, 1, [this] { UpdateTimer(); });
  // Time added to a running booster shows at once, not at the next tick.
  UpdateTimer();
}

// Reads the expiry afresh on each tick, so a later expiry needs no new timer. An expiry equal to
// now counts as over.
void SingleBoosterBtnController::UpdateTimer() {
  const engine::DateTime now = engine::DateTime::Now();
  const engine::DateTime expiry = ArchiveSystem::BoostersInGame()[boosterType];
  if (expiry > now) {
    textCounter->SetText(Helper::GetTimerString(now, expiry, true));
    return;
  }
  // The reset comes first because it clears timerCounter: if a call below leads to this kind being
  // added again, OnBoosterGot starts a fresh countdown.
  RecoverBtnStatus();
  BoosterSystem::Remove(boosterType);
  CustomEventManager::DispatchEvent(CustomEventNames::OnBoosterTimeOut);
  BoosterSystem::ReGenerateInGameBooster();
}

void SingleBoosterBtnController::RecoverBtnStatus() {
  Timer::Cancel(std::exchange(timerCounter, nullptr));
  SwitchAmountVideo();
  ShowCounter(false);
  Hide(false);
  RealHide();
  // Hide turned clicks off, and the instant Show that brings a button back does not itself turn
  // them on, so they are restored here.
  btn->SetInteractable(true);
}

// The badge and the video mark stay hidden during a countdown; RecoverBtnStatus reads the free
// uses again when it ends.
void SingleBoosterBtnController::OnFreeBoosterUpdate() {
  if (!timerCounter) SwitchAmountVideo();
}

void SingleBoosterBtnController::ShowCounter(bool shown) {
  textCounter->GetNode().SetActive(shown);
  textName->GetNode().SetActive(!shown);
}

// Kept in moveTweener so that the next Show or Hide can stop or finish it.
engine::Tween SingleBoosterBtnController::SlideTo(float x) {
  constexpr engine::tween::Speed kSpeed{1000};
  return moveTweener = engine::tween::MoveLocal(btn->GetNode(), engine::tween::Axis::X, x, kSpeed).InRealTime();
}

void BoosterBtnsController::OnCreate() {
  using Self = BoosterBtnsController;
  CustomEventManager::OnListener(this, CustomEventNames::OnConfigLoaded, &Self::Initialize);
  CustomEventManager::OnListener(this, CustomEventNames::OnInGameRandomBoosterChanged,
                                 &Self::OnInGameRandomBoosterChanged);
  CustomEventManager::OnListener(this, CustomEventNames::OnInGameBoosterAdded, &Self::OnInGameBoosterAdded);
  CustomEventManager::OnListener(this, CustomEventNames::OnBoosterTimeOut, &Self::OnBoosterTimeOut);
  CustomEventManager::OnListener(this, CustomEventNames::OnEnterIsland, &Self::EnterIsland);
  CustomEventManager::OnListener(this, CustomEventNames::OnEnterBoat, &Self::EnterBoat);
}

void BoosterBtnsController::UpdateRandomBoosterBtns() {
  for (const BoosterType type : ArchiveSystem::BoosterRandomInGame()) ShowBtn(type);
}

SingleBoosterBtnController& BoosterBtnsController::CreateBtn(BoosterType type) {
  auto& btn = engine::Instantiate(*singleBtn, &GetNode()).Require<SingleBoosterBtnController>();
  btn.GetNode().name = engine::NameOf(type);
  btn.SetContent(type);
  btns.emplace_back(&btn);
  return btn;
}

void BoosterBtnsController::SetBtnActive(SingleBoosterBtnController& btn, bool doMove) {
  AdsSystem::IsInIsland() ? btn.Show(doMove) : btn.Hide(doMove);
}

// Buttons that are slid off screen count as shown, since their nodes stay active while the player
// is on the boat.
void BoosterBtnsController::GenerateOneBoosterInUI() {
  std::vector<BoosterType> shown;
  for (const auto btn : btns) {
    if (btn->GetNode().IsActiveSelf()) shown.push_back(btn->boosterType);
  }
  BoosterSystem::GenerateOneBoosterInUI(shown);
}

void BoosterBtnsController::Initialize() {
  UpdateRandomBoosterBtns();
  for (const auto& booster : ArchiveSystem::BoostersInGame()) OnInGameBoosterAdded(booster.first);
  // Counted once before the loop, because the calls in it may lengthen the list of offers. With 6
  // kinds, 2 offered and 1 running, the loop runs 3 times.
  const auto taken = std::ssize(ArchiveSystem::BoosterRandomInGame()) + std::ssize(ArchiveSystem::BoostersInGame());
  for (auto count = taken; count < std::ssize(BoosterSystem::ListBoosterTypes()); ++count) GenerateOneBoosterInUI();
}

void BoosterBtnsController::OnInGameRandomBoosterChanged() {
  UpdateRandomBoosterBtns();
  const auto offered = ArchiveSystem::BoosterRandomInGame();
  for (const auto btn : btns) {
    // A running booster keeps its button even when its kind is not on offer, because the button
    // carries the countdown.
    if (std::ranges::count(offered, btn->boosterType) == 0 && !BoosterSystem::IsActive(btn->boosterType))
      btn->RealHide();
  }
}

void BoosterBtnsController::OnBoosterTimeOut() {
  Timer::DelayAction(this, GameStaticConfig::NextBoosterDuration(), [this] { GenerateOneBoosterInUI(); });
}

void BoosterBtnsController::SetInIsland(bool isInIsland) {
  // Set before the loop, because SetBtnActive reads it back to choose between Show and Hide.
  AdsSystem::SetIsInIsland(isInIsland);
  for (const auto btn : btns) SetBtnActive(*btn, true);
}

SingleBoosterBtnController& BoosterBtnsController::ShowBtn(BoosterType type) {
  const auto found = std::ranges::find(btns, type, [](auto btn) { return btn->boosterType; });
  const bool isNew = found == btns.end();
  SingleBoosterBtnController& btn = isNew ? CreateBtn(type) : **found;
  // One that is there already is left to finish its slide.
  if (!isNew && btn.GetNode().IsActiveSelf()) return btn;
  btn.RealShow();
  // Placed without a slide, which means off screen if the player is on the boat; SetInIsland
  // slides it in later.
  SetBtnActive(btn, false);
  return btn;
}

}  // namespace game
