#pragma once

#include <string>
#include <vector>

#include "core/config/csv_serializer.h"
#include "engine/assets/sprite.h"

namespace game {

/// Base of a sample holder, which is loaded from a table.
struct SampleHolder {
  static constexpr auto kSuffixes = engine::TextAsset::kSuffixes;
};

/// Shows quoted cells and decimals.
struct CSVImportExample : SampleHolder {
  struct Sample {
    static void Describe(engine::Fields<Sample>& fields);

    int year = 0;
    std::string make;
    std::string model;
    std::string description;
    float price = 0;
  };

  static CSVImportExample Load(const engine::AssetFile& file);

  std::vector<Sample> m_Sample;
};

/// Shows a table with a row for each field, and lists.
struct ConstDataDemo : SampleHolder {
  static void Describe(engine::Fields<ConstDataDemo>& fields);
  static ConstDataDemo Load(const engine::AssetFile& file);

  int maxhp = 0;
  std::string type;
  std::vector<int> intarray;
  std::vector<float> floatarray;
  std::vector<std::string> stringarray;
};

/// Shows text in several scripts.
struct LanguageStringData : SampleHolder {
  struct Item {
    static void Describe(engine::Fields<Item>& fields);

    std::string id, en, jp, ru, ch, fr, ko;
  };

  static LanguageStringData Load(const engine::AssetFile& file);

  std::vector<Item> m_Items;
};

/// Shows cells that name a sprite or a member of an enumeration.
struct RankingData : SampleHolder {
  enum class Country { gb, de, fi, be };

  struct Item {
    static void Describe(engine::Fields<Item>& fields);

    int ranking = 0;
    std::string driver;
    std::string constructor;
    int score = 0;
    int podium = 0;
    engine::Asset<engine::Sprite> icon;
    Country country = Country::gb;
    std::vector<std::string> win;
  };

  static RankingData Load(const engine::AssetFile& file);

  std::vector<Item> m_Items;
};

}  // namespace game
