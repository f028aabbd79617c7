#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/framework/weed_color_config.h"
#include "engine/render/material.h"

namespace game {

/// The colours that plants come in, and the materials of plant and piece for each.
class MarijuanaModel {
 public:
  using Colors = WeedColorConfig;
  static constexpr std::array strList{Colors::Green,    Colors::Blue,       Colors::Pink,    Colors::Purple,
                                      Colors::Orange,   Colors::Red,        Colors::Yellow,  Colors::DarkGreen,
                                      Colors::DarkBlue, Colors::DarkPurple, Colors::DarkRed, Colors::Brown,
                                      Colors::Gray};

  /// Takes over the materials, which have to be preloaded.
  static void LoadMaterial();
  /// Both throw for an unknown key.
  static const engine::Asset<engine::Material>& StrToMaterial(const std::string& key);
  static const engine::Asset<engine::Material>& SeedStrToMaterial(const std::string& key);
  static std::vector<std::string> GetMaterialKeys();
  static bool CheckIsMaterialDic(const std::string& key);
  static engine::Asset<engine::Material> GetPlayerSkin(const std::string& name);
  static int TreeCoinLow() { return 1; }
};

}  // namespace game
