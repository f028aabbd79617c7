/*
 * On start, writes the four tables into the children Vehicles, Constants, Words and Ranking. The
 * first three become lines of text, put together by AddLine. In the ranking, each item gets a copy
 * of rankRow, and each of its wins a copy of winSlot below that. Children are looked up by name,
 * so these names have to match the scene.
 */
#include "devtools/samples/sample_sheet.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace game {
namespace {

using engine::Node;

// Adds to what the label shows already, so text that was set in the scene stays above the new
// lines. Only an empty label takes the line without a break before it.
void AddLine(const Node& label, const std::string& line) {
  auto& text = label.Require<engine::Text>();
  text.SetText(text.GetText().empty() ? line : text.GetText() + '\n' + line);
}

}  // namespace

void SampleSheet::Describe(engine::Fields<SampleSheet>& fields) {
  fields("vehicles", &SampleSheet::vehicles)("constants", &SampleSheet::constants)("words", &SampleSheet::words);
  fields("ranking", &SampleSheet::ranking)("rankRow", &SampleSheet::rankRow)("winSlot", &SampleSheet::winSlot);
}

void SampleSheet::OnStart() {
  const Node& sheet = GetNode();
  for (const auto& row : vehicles->m_Sample) {
    AddLine(sheet.At("Vehicles"),
            fmt::format("{} {} {}: {} (${:.2f})", row.year, row.make, row.model, row.description, row.price));
  }
  // This single call gives two lines, because the format has a break in it. A list of 1, 2 and 3
  // reads "1, 2, 3", and an empty one leaves nothing between the bars.
  AddLine(sheet.At("Constants"),
          fmt::format("{}, {} hit points\n{} | {} | {}", constants->type, constants->maxhp,
                      fmt::join(constants->intarray, ", "), fmt::join(constants->floatarray, ", "),
                      fmt::join(constants->stringarray, ", ")));
  for (const auto& row : words->m_Items) {
    AddLine(sheet.At("Words"),
            fmt::format("{} / {} / {} / {} / {} / {}", row.en, row.jp, row.ru, row.ch, row.fr, row.ko));
  }
  for (const auto& item : ranking->m_Items) AddRank(item);
}

void SampleSheet::AddRank(const RankingData::Item& item) const {
  Node& row = engine::Instantiate(*rankRow, &GetNode().At("Ranking"));
  // The pattern is hidden, so its copy has to be switched on, as the slots below are too.
  row.SetActive(true);
  row.At("Icon").Require<engine::Image>().sprite = item.icon;
  AddLine(row.At("Text"), fmt::format("{}. {} ({}), {}: {} points, {} podiums", item.ranking, item.driver,
                                      engine::NameOf(item.country), item.constructor, item.score, item.podium));
  for (const std::string& win : item.win) {
    Node& slot = engine::Instantiate(*winSlot, &row.At("Wins"));
    slot.SetActive(true);
    slot.Require<UIRankingWinSlot>().Load(win);
  }
}

}  // namespace game
