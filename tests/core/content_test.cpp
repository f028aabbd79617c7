/*
 * Loads the content as a whole and checks that whatever refers to something else, by address,
 * island number or text term, finds it. LoadAll and LoadEach record a failure and carry on, so one
 * run can list several broken assets. The language test gathers terms from prefabs, scenes, talks,
 * tables and literals through TermsInUse and looks each one up in every language. The helpers read
 * the catalogue from a shared slot, and the tests build a TestGame before calling them.
 */
#include <numeric>
#include <ranges>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/config/base_build_config.h"
#include "core/config/config_assets.h"
#include "core/config/game_config_manager.h"
#include "core/config/in_game_static_config.h"
#include "core/config/smoker_talking_config.h"
#include "core/framework/booster_type.h"
#include "core/framework/game_static_config.h"
#include "core/framework/weed_color_config.h"
#include "core/services/audio_system.h"
#include "core/services/map_system.h"
#include "engine/animation/clip.h"
#include "engine/assets/sprite.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/names.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/prefab.h"
#include "engine/ui/localization.h"
#include "engine/ui/localize.h"
#include "engine/ui/text.h"
#include "engine/ui/type/font.h"
#include "field/world/game_manager.h"
#include "interface/dialogs/dialog_callback.h"
#include "machine_area/carriers/hamal_types.h"
#include "machine_area/machines/machine_base.h"
#include "support/interface_flaws.h"
#include "support/test_game.h"

namespace game {
namespace {

using engine::Slot;
using test::TestGame;

engine::Assets& Catalogue() { return Slot<engine::Assets>(); }

/// Loads every asset of one kind, which also resolves every address that its files name.
template <class T>
std::vector<engine::Asset<T>> LoadAll(const std::vector<std::string>& addresses = Catalogue().InFolder<T>()) {
  // The default argument is evaluated at each call, so it lists the folder of the catalogue in use
  // at that moment. Assets that fail to load are missing from the result, and callers go on with
  // the rest.
  std::vector<engine::Asset<T>> loaded;
  for (const std::string& address : addresses) {
    try {
      loaded.push_back(Catalogue().Get<T>(address));
    } catch (const std::exception& error) {
      ADD_FAILURE() << address << ": " << error.what();
    }
  }
  // Without this, an empty folder or a mistyped label would let the test pass with nothing
  // checked.
  EXPECT_FALSE(loaded.empty()) << engine::TypeName<T>();
  return loaded;
}

// Walks the node and everything beneath it, depth first, by first child and next sibling. A node
// without a Localize adds nothing, but its children are still visited; the set absorbs terms that
// occur twice.
void CollectTerms(const engine::Node& node, std::set<std::string>& terms) {
  if (const auto* localize = node.Get<engine::Localize>()) terms.insert(localize->Term());
  for (const engine::Node* child = node.FirstChild(); child != nullptr; child = child->NextSibling()) {
    CollectTerms(*child, terms);
  }
}

// Takes addresses that the code builds, not a folder's listing. A missing asset is reported once
// and not loaded; one that exists but throws while loading is reported by the second check.
template <class T>
void LoadEach(const std::vector<std::string>& addresses) {
  for (const std::string& address : addresses) {
    EXPECT_TRUE(Catalogue().Exists<T>(address)) << address;
    if (Catalogue().Exists<T>(address)) EXPECT_NO_THROW(Catalogue().Get<T>(address)) << address;
  }
}

// The island count is a number in the code, and the scene, the map's pictures and the rewards each count the islands
// again: one that fell out of step would make the fields come round at one island and the rewards at another.
TEST(Content, TheScenePicturesAndRewardsHaveOneIslandEach) {
  TestGame game;
  constexpr int kIslands = GameStaticConfig::IslandCount;
  EXPECT_EQ(GameManager::Instance().LevelCount(), kIslands);
  EXPECT_EQ(MapSystem::ParseLevel(kIslands), kIslands);
  EXPECT_EQ(MapSystem::ParseLevel(kIslands + 1), 1);
  std::vector<int> rewarded;
  for (const auto& [island, reward] : InGameStaticConfig::instance().twoStarsReward) rewarded.push_back(island);
  std::vector<int> islands(kIslands);
  std::iota(islands.begin(), islands.end(), 1);
  // Comparing whole vectors demands the keys 1 to kIslands in ascending order, without a gap or an
  // extra island.
  EXPECT_EQ(rewarded, islands);
  // The green level is the same at both ends of the first round and must rise at the very island
  // where the numbering starts over.
  const int base = BaseBuildConfig::GetWeedLevelByColor(1, WeedColorConfig::Green);
  EXPECT_EQ(BaseBuildConfig::GetWeedLevelByColor(kIslands, WeedColorConfig::Green), base);
  EXPECT_GT(BaseBuildConfig::GetWeedLevelByColor(kIslands + 1, WeedColorConfig::Green), base);
}

TEST(Content, EveryAddressResolves) {
  TestGame game;
  LoadAll<engine::SceneFile>();
  LoadAll<engine::Prefab>();
  LoadAll<engine::Sprite>();
  LoadAll<engine::Mesh>();
  LoadAll<engine::Material>();
  LoadAll<engine::Clip>();
  LoadAll<engine::Font>();
  LoadAll<engine::TextStyle>();
  LoadAll<engine::SoundClip>();
  LoadAll<SmokerTalkingConfig>(Catalogue().Labelled<SmokerTalkingConfig>("SmokerTalkingConfig"));

  // What the code puts together from names and numbers, and loads only once it is needed.
  std::vector<std::string> prefabs{"MachineAreaGuideController", "BaseBuildUIManager", "FrameRate"};
  // The addresses are put together from enumerator names, so a renamed or added enumerator needs a
  // prefab to match. A machine type needs two, ending in True and False.
  for (const DialogsNames name : engine::ValuesOf<DialogsNames>()) prefabs.emplace_back(engine::NameOf(name));
  for (const MachineType type : engine::ValuesOf<MachineType>()) {
    for (const char* packer : {"True", "False"})
      prefabs.push_back(fmt::format("Machine_{}_{}", engine::NameOf(type), packer));
  }
  for (const HamalLevel level : engine::ValuesOf<HamalLevel>())
    prefabs.push_back(fmt::format("Hamal_{}", engine::NameOf(level)));
  // Only these two levels are asked for a vessel, whereas each HamalLevel needs its Hamal prefab.
  for (const HamalLevel level : {HamalLevel::Normal, HamalLevel::Forklift}) {
    prefabs.push_back(fmt::format("Vessel_{}", engine::NameOf(level)));
  }
  for (const BoosterType type : engine::ValuesOf<BoosterType>())
    prefabs.push_back(fmt::format("{}Pickup", engine::NameOf(type)));
  LoadEach<engine::Prefab>(prefabs);
  LoadEach<engine::Material>({"GasStation_Material", "Museum_Material"});
  LoadEach<engine::Sprite>({"AppIcon"});
  std::vector<std::string> sounds;
  for (const AudiosName name : engine::ValuesOf<AudiosName>()) sounds.emplace_back(engine::NameOf(name));
  LoadEach<engine::SoundClip>(sounds);
  for (const int island : {1, 12, 13}) {
    for (const bool isUnlock : {true, false}) EXPECT_NE(game.Await(MapSystem::GetMapSprite(island, isUnlock)), nullptr);
  }

  for (const char* atlas : {"MachineIconAtlas", "MachinePriceIconAtlas", "BoosterIcons"})
    LoadEach<engine::SpriteAtlas>({atlas});
  const auto icons = Catalogue().Get<engine::SpriteAtlas>("MachineIconAtlas");
  const auto prices = Catalogue().Get<engine::SpriteAtlas>("MachinePriceIconAtlas");
  for (int machine = 1; machine <= 5; ++machine) {
    EXPECT_NE(icons->Copy(fmt::format("Machine_{}", machine)), nullptr) << machine;
    for (const char* packer : {"True", "False"}) {
      EXPECT_NE(prices->Copy(fmt::format("Machine_{}_{}", machine, packer)), nullptr) << machine << packer;
    }
  }
  for (const AlbumItem& entry : BaseBuildConfig::Instance().AlbumItems)
    EXPECT_NE(entry.Sprite, nullptr) << entry.WeedName;
}

/// Every term that the content and the code name.
std::set<std::string> TermsInUse() {
  // Terms that the content names are collected from the assets themselves; those that the code
  // names are written out or rebuilt here. A term newly used in code has to be added to this
  // function, or the language test below does not require a text for it.
  std::set<std::string> terms;
  for (const auto& prefab : LoadAll<engine::Prefab>()) CollectTerms(*prefab->root, terms);
  for (const auto& scene : LoadAll<engine::SceneFile>()) CollectTerms(*scene->holder, terms);
  for (const auto& talk :
       LoadAll<SmokerTalkingConfig>(Catalogue().Labelled<SmokerTalkingConfig>("SmokerTalkingConfig"))) {
    for (const auto& line : talk->sentence) terms.insert(line.sentence);
    for (const auto& answer : talk->answers) terms.insert({answer.answer, answer.responce});
  }
  const BaseBuildConfig& home = BaseBuildConfig::Instance();
  for (const AlbumGain& gain : home.AlbumGains) terms.insert(gain.Title);
  // TextureName is the entry's number counted from 1, as InitAlbumItems assigns it, so the first
  // term is Album_Name_1.
  for (const AlbumItem& entry : home.AlbumItems) terms.insert("Album_Name_" + entry.TextureName);
  for (const auto& store :
       GameConfigManager::Instance()->MachineAreaConfigSo->StoreAreaIntroduces1 | std::views::keys) {
    terms.insert(fmt::format("Store_Area_Name_{}", store));
  }
  for (int machine = 1; machine <= 5; ++machine) {
    for (const char* pattern :
         {"Machine_Name_{}", "Machine_Introduce_1_{}", "Machine_Introduce_2_{}", "Hamal_Upgrade_Normal_{}"}) {
      // The pattern is a variable, so fmt cannot check it while compiling and needs it marked as
      // runtime. Five machines and four patterns give twenty terms.
      terms.insert(fmt::format(fmt::runtime(pattern), machine));
    }
  }
  for (const char* term : {"1001", "1002", "1003", "1006", "1007", "1008", "1009"}) terms.insert(term);
  for (int term = 1073; term <= 1080; ++term) terms.insert(std::to_string(term));
  terms.insert({"1015", "1017", "1018", "1042", "1068", "1070", "1092", "1093", "Loading", "Machine_Free",
                "Machine_Income", "Hamal_Upgrade", "Guide_UpgradeClipMachine", "Guide_MachineUpgrade",
                "Upgrade_Level"});
  for (const char* term : {"1083", "1084", "1057"}) terms.insert(term);
  return terms;
}

TEST(Content, EveryTermInUseHasATextInEveryLanguage) {
  const TestGame game;
  const std::set<std::string> terms = TermsInUse();
  const auto& english = Catalogue().Get<engine::Language>("English")->texts;
  const std::vector<std::string> languages = Catalogue().InFolder<engine::Language>();
  EXPECT_EQ(languages.size(), test::OfferedLanguages().size());
  // The comparison above would still hold if a language vanished from the assets and from the
  // offered list together; this floor catches that.
  EXPECT_GE(languages.size(), 9u) << "a language has been lost";
  for (const std::string& language : languages) {
    const auto& texts = Catalogue().Get<engine::Language>(language)->texts;
    for (const std::string& term : terms) {
      // find is used instead of at, so that an absent term and an empty text both count as a plain
      // failure and the search goes on.
      const auto found = texts.find(term);
      EXPECT_TRUE(found != texts.end() && !found->second.empty()) << language << " lacks " << term;
    }
    // Together with the next line this makes the two sets of keys equal, which also covers English
    // terms that TermsInUse does not collect.
    for (const auto& [term, text] : english) EXPECT_TRUE(texts.contains(term)) << language << " lacks " << term;
    for (const auto& [term, text] : texts) EXPECT_TRUE(english.contains(term)) << language << " has a stray " << term;
  }
}

}  // namespace
}  // namespace game
