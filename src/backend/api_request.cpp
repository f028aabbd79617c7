#include "backend/api_request.h"

#include "engine/base/text.h"

namespace game {

std::string ApiParameter::Text() const {
  return std::visit([](const auto& held) { return engine::ToText(held); }, value);
}

}  // namespace game
