/*
 * Reduces the running game's saved progress to nine numbers, carries them through text and
 * rebuilds a run's history from its output. OfGame gathers the numbers, and Text and
 * Fingerprint::Parse must keep the same field order, since the text holds no names.
 * Timeline::Parse collects the states with their times, which First and Last then query.
 */
#include "soak/fingerprint.h"

#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "core/save/archive_system.h"
#include "core/save/machine_area_data.h"
#include "core/save/player_data.h"

namespace soak {

using game::ArchiveSystem;
using game::PlayerData;

std::optional<Fingerprint> Fingerprint::OfGame() {
  try {
    const game::MachineAreaData& areas = PlayerData::MachineAreaData();
    Fingerprint print{.dollars = ArchiveSystem::DollarAmount().RealValue,
                      .diamonds = ArchiveSystem::DiamondAmount(),
                      .level = ArchiveSystem::CurrentLevel(),
                      .maxLevel = ArchiveSystem::MaxLevel(),
                      .sold = ArchiveSystem::WeedTotalSaleAmount()};
    for (const auto& [kind, count] : areas.CollectedWeedItemAmount) print.collected += count;
    // Goods are added up over all holders, so an item that passes from one holder to another
    // leaves the total as it was.
    for (const auto* holders :
         {&areas.StoreAreaWeedItemBases, &areas.HamalWeedItemBases, &areas.ConveyorWeedItemBases}) {
      for (const auto& [id, items] : *holders) print.items += static_cast<int>(items.size());
    }
    for (const auto& [id, item] : areas.MachineWeedItemBases) print.items += item.has_value() ? 1 : 0;
    for (const auto& [kind, count] : ArchiveSystem::BoosterFreeTimes()) print.freeBoosters += count;
    print.upgrades = PlayerData::PowerLevel() + PlayerData::SpeedLevel() + PlayerData::BackpackCapacityLevel() +
                     PlayerData::TruckIndex();
    return print;
  } catch (const std::logic_error&) {  // The saves are not open yet.
    return std::nullopt;
  }
}

std::string Fingerprint::Text() const {
  // Seventeen significant digits bring a double back exactly, so a fingerprint that went through
  // text still equals its source under the exact ==.
  return fmt::format("{:.17g} {} {} {} {} {} {} {} {}", dollars, diamonds, level, maxLevel, sold, collected, items,
                     freeBoosters, upgrades);
}

std::optional<Fingerprint> Fingerprint::Parse(const std::string& text) {
  std::istringstream in(text);
  Fingerprint print;
  in >> print.dollars >> print.diamonds >> print.level >> print.maxLevel >> print.sold >> print.collected >>
      print.items >> print.freeBoosters >> print.upgrades;
  // Fewer than nine readable numbers give nothing; text after the ninth is ignored.
  if (!in) return std::nullopt;
  return print;
}

Timeline Timeline::Parse(const std::string& output) {
  Timeline timeline;
  std::istringstream lines(output);
  std::string line;
  // A line that a kill cut short has no newline after it, and is left out.
  while (std::getline(lines, line) && !lines.eof()) {
    std::istringstream words(line);
    std::string kind;
    double time = 0;
    words >> kind >> time;
    if (!words) continue;
    // Any timed line moves the end of the run, not just "fp" lines, so Last counts back from the
    // latest sign of life.
    timeline.lastTime_ = std::max(timeline.lastTime_, time);
    std::string rest;
    std::getline(words, rest);
    if (kind == "t") timeline.lastUtc_ = std::stoll(rest);
    if (kind != "fp") continue;
    if (const auto print = Fingerprint::Parse(rest)) timeline.entries_.push_back({time, *print});
  }
  return timeline;
}

std::optional<Fingerprint> Timeline::First() const {
  if (entries_.empty()) return std::nullopt;
  return entries_.front().state;
}

std::vector<Fingerprint> Timeline::Last(double seconds) const {
  const double from = lastTime_ - seconds;
  std::vector<Fingerprint> states;
  for (size_t i = 0; i < entries_.size(); ++i) {
    // A state holds until the next entry. With entries at 0, 4 and 12, a last time of 15 and 10
    // seconds asked for, `from` is 5: the first was replaced at 4 and drops out, while the one
    // from 4 still held at 5 and stays.
    const bool heldLater = i + 1 < entries_.size() && entries_[i + 1].time <= from;
    if (!heldLater) states.push_back(entries_[i].state);
  }
  return states;
}

}  // namespace soak
