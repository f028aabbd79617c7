#pragma once

#include <string>

/// The reference rows behind the configuration assets, as JSON: `Configs::Machine1Config.Json()`.
namespace game::Configs {

/// One table. Its rows are those of an asset, so the two cannot drift apart.
struct Table {
  enum class Kind { Targets, Machine, Store };

  /// An array with an object for each row.
  std::string Json() const;

  Kind kind;
  const char* address;
};

inline constexpr Table LevelTargetConfig{Table::Kind::Targets, "LevelTargetDataSo"};

inline constexpr Table MachineConfig{Table::Kind::Machine, "ReferenceMachine"};
inline constexpr Table Machine1Config{Table::Kind::Machine, "ReferenceMachine1"};
inline constexpr Table Machine2Config{Table::Kind::Machine, "ReferenceMachine2"};
inline constexpr Table Machine3Config{Table::Kind::Machine, "ReferenceMachine3"};
inline constexpr Table Machine4Config{Table::Kind::Machine, "ReferenceMachine4"};
inline constexpr Table Machine5Config{Table::Kind::Machine, "ReferenceMachine5"};

inline constexpr Table StorageConfig{Table::Kind::Store, "ReferenceStore"};
inline constexpr Table Store1Config{Table::Kind::Store, "Store"};
inline constexpr Table Store2Config = Store1Config;
inline constexpr Table Store3Config = Store1Config;
inline constexpr Table Store4Config = Store1Config;
inline constexpr Table Store5Config = Store1Config;
inline constexpr Table Store6Config = Store1Config;
inline constexpr Table Store7Config = Store1Config;
inline constexpr Table Store8Config = Store1Config;

}  // namespace game::Configs
