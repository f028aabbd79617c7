#pragma once

#include "desktop/sdk_stand_in.h"
#include "engine/base/host.h"

namespace desktop {

/// The real machine: its clock, its language, its folders and standard error.
class DesktopHost : public engine::Host {
 public:
  /// Throws if the assets are not where they belong.
  explicit DesktopHost(const std::filesystem::path& saves);

  engine::DateTime UtcNow() const override;
  engine::Duration UtcOffset(engine::DateTime utc) const override;
  void WriteLog(engine::LogLevel level, std::string_view text) override;
  engine::Task<bool> OpenAddress(std::string address) override;

 private:
  SdkStandIn sdk_;
};

}  // namespace desktop
