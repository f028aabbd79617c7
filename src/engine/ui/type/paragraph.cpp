#include "engine/ui/type/paragraph.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" !%),.:;?…、。々」』】〉》！％），．：；？～・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"(「『【〈《（";

/// Korean is written with spaces, and so is not among these.
bool IsUnspacedScript(char32_t character) {
  return (character >= U'\u2E80' && character <= U'\u9FFF') || (character >= U'\uFF00' && character <= U'\uFFEF');
}

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

/// A path or address breaks after a slash within it, but not after the one that starts it, and a count such as 40/300
/// stays whole. A number stays with the word that follows it, as in "3 minutes" or 3分, which read as one. `earlier`
/// is the letter before `before`, or zero.
bool MayBreakBetween(char32_t earlier, char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  if (IsDigit(before) && IsUnspacedScript(after)) return false;
  if (before == U' ' && IsDigit(earlier) && !IsDigit(after) && after != U'\n') return false;
  const bool inPath = before == U'/' && !IsDigit(after) && earlier != 0 && earlier != U' ';
  return before == U' ' || before == U'-' || inPath || IsUnspacedScript(before) || IsUnspacedScript(after);
}

/// Where the line that starts at `begin` runs out of room or meets a line feed. It takes at least one letter.
size_t FillLine(std::span<const Letter> letters, std::span<const float> advances, size_t begin, float room) {
  size_t end = begin;
  for (float width = 0; end < letters.size() && letters[end].character != U'\n'; ++end) {
    width += advances[end];
    if (width > room && end > begin && letters[end].character != U' ') break;
  }
  return end;
}

/// Each line as long as it can be.
Paragraph FillEach(std::span<const Letter> letters, std::span<const float> advances, float room);

}  // namespace

// Filled greedily, a text of a few lines may leave a word or two alone on its last. The same number of lines in the
// narrowest room that holds them evens them out instead.
Paragraph Paragraph::Wrap(std::span<const Letter> letters, std::span<const float> advances, float room) {
  constexpr int kTries = 10;
  Paragraph widest = FillEach(letters, advances, room);
  if (widest.lines.size() < 2 || widest.cutsWord) return widest;
  float fits = widest.width;
  float tooNarrow = widest.width / static_cast<float>(widest.lines.size());
  Paragraph best = widest;
  for (int tryCount = 0; tryCount < kTries; ++tryCount) {
    const float middle = (fits + tooNarrow) / 2;
    Paragraph tried = FillEach(letters, advances, middle);
    if (tried.lines.size() == widest.lines.size() && !tried.cutsWord) {
      fits = middle;
      best = std::move(tried);
    } else {
      tooNarrow = middle;
    }
  }
  return best;
}

namespace {

Paragraph FillEach(std::span<const Letter> letters, std::span<const float> advances, float room) {
  Paragraph paragraph;
  for (size_t begin = 0; begin < letters.size();) {
    size_t end = FillLine(letters, advances, begin, room);
    size_t next = end + 1;
    if (end < letters.size() && letters[end].character != U'\n') {
      next = end;
      while (next > begin && !MayBreakBetween(next > 1 ? letters[next - 2].character : 0, letters[next - 1].character,
                                              letters[next].character)) {
        --next;
      }
      if (next == begin) {
        paragraph.cutsWord = true;
        next = end;
      }
      end = next;
      while (end > begin && letters[end - 1].character == U' ') --end;
    }
    const float width = std::accumulate(advances.begin() + begin, advances.begin() + end, 0.0f);
    paragraph.lines.push_back({begin, end, width});
    paragraph.width = std::max(paragraph.width, width);
    begin = next;
  }
  return paragraph;
}

}  // namespace

}  // namespace engine
