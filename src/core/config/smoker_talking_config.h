#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace game {

enum class Speaker { Smoker, Self };

/// One line of a conversation.
struct StuSmokerSingleSentence {
  static void Describe(engine::Fields<StuSmokerSingleSentence>& fields) {
    fields("speaker", &StuSmokerSingleSentence::speaker)("sentence", &StuSmokerSingleSentence::sentence);
  }

  Speaker speaker = Speaker::Smoker;
  std::string sentence;
};

/// Something that the player can answer, and what the smoker says to it.
struct StuSmokerSingleAnswer {
  static void Describe(engine::Fields<StuSmokerSingleAnswer>& fields) {
    fields("isMoreReward", &StuSmokerSingleAnswer::isMoreReward)("answer", &StuSmokerSingleAnswer::answer);
    fields("responce", &StuSmokerSingleAnswer::responce);
  }

  bool isMoreReward = false;
  std::string answer;
  std::string responce;
};

/// A conversation with the smoker. Its texts are terms of the language files.
struct SmokerTalkingConfig {
  static constexpr std::array kSuffixes{".config.yaml"};
  static void Describe(engine::Fields<SmokerTalkingConfig>& fields) {
    fields("sentence", &SmokerTalkingConfig::sentence)("answers", &SmokerTalkingConfig::answers);
  }

  std::vector<StuSmokerSingleSentence> sentence;
  std::vector<StuSmokerSingleAnswer> answers;
};

}  // namespace game
