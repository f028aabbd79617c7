#pragma once

#include <string>

#include "devtools/samples/sample_data.h"
#include "engine/ui/text.h"

namespace game {

/// One win in a row of the ranking.
class UIRankingWinSlot : public engine::Component {
 public:
  static void Describe(engine::Fields<UIRankingWinSlot>& fields) { fields("m_Text", &UIRankingWinSlot::m_Text); }

  void Load(std::string text) { m_Text->SetText(std::move(text)); }

 private:
  engine::Ref<engine::Text> m_Text;
};

/// Shows what the four sample tables were read as, in the children of its node.
class SampleSheet : public engine::Component {
 public:
  static void Describe(engine::Fields<SampleSheet>& fields);

  void OnStart() override;

 private:
  void AddRank(const RankingData::Item& item) const;

  engine::Asset<CSVImportExample> vehicles;
  engine::Asset<ConstDataDemo> constants;
  engine::Asset<LanguageStringData> words;
  engine::Asset<RankingData> ranking;
  /// Hidden patterns, which are copied.
  engine::Ref<engine::Node> rankRow;
  engine::Ref<engine::Node> winSlot;
};

}  // namespace game
