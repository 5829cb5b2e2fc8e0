#include "framework/layout/caption/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "framework/layout/caption/letters.h"

namespace korvel {
namespace {

// What a cut keeps, and what the isolate needs to know of where it ends.
struct KeptText {
  std::string html;
  // Right behind the last letter kept, inside whatever element holds it.
  std::optional<size_t> tail_at;
  // Where the text between the last tag before the tail and the tail begins.
  size_t piece_at = 0;
  // Where the last run of letters that run one way begins, and that way. Neutrals go with the run before
  // them.
  size_t run_at = 0;
  std::optional<Direction> run_direction;
  // The way of the first letter dropped that has one: the tail stands in for the text that goes on so.
  std::optional<Direction> dropped_direction;
};

// The way of the first of the letters that has one.
std::optional<Direction> FirstDirection(std::span<const Letter> letters) {
  const auto strong =
      std::ranges::find_if(letters, [](const Letter& letter) { return letter.direction.has_value(); });
  return strong == letters.end() ? std::nullopt : strong->direction;
}

KeptText KeepLetters(std::string_view html, size_t length) {
  KeptText kept;
  size_t count = 0;
  for (const auto& [part, text] : PiecesOf(html)) {
    if (!text) {
      kept.html += part;
      continue;
    }
    if (count == length) {
      kept.tail_at = kept.tail_at.value_or(kept.html.size());
      if (!kept.dropped_direction) kept.dropped_direction = FirstDirection(LettersOf(part));
      continue;
    }
    kept.piece_at = kept.html.size();
    const std::vector<Letter> letters = LettersOf(part);
    size_t taken = 0;
    for (; taken < letters.size() && count < length; ++taken) {
      const Letter& letter = letters[taken];
      if (letter.direction && letter.direction != kept.run_direction) {
        kept.run_at = kept.html.size();
        kept.run_direction = letter.direction;
      }
      kept.html += letter.html;
      if (letter.seen) ++count;
    }
    kept.dropped_direction = FirstDirection(std::span(letters).subspan(taken));
    kept.tail_at = kept.html.size();
  }
  return kept;
}

struct DirectionNames {
  std::string_view attribute, mark;
};

DirectionNames NamesOf(Direction direction) {
  return direction == Direction::kRightToLeft ? DirectionNames{"rtl", "&rlm;"}
                                              : DirectionNames{"ltr", "&lrm;"};
}

}  // namespace

std::string ShownText(std::string_view html) {
  std::string text;
  for (const auto& piece : PiecesOf(html)) {
    if (piece.text) text += piece.html;
  }
  return text;
}

size_t ShownLength(std::string_view html) {
  size_t length = 0;
  for (const auto& piece : PiecesOf(html)) {
    if (piece.text) length += std::ranges::count_if(LettersOf(piece.html), &Letter::seen);
  }
  return length;
}

std::string CutShownText(std::string_view html, size_t length, std::string_view tail, Direction direction) {
  KeptText kept = KeepLetters(html, length);
  const size_t end = kept.tail_at.value_or(kept.html.size());
  // Only where the text goes on in the run's way, or ends with it, does the tail stand against the caption's
  // way; by itself it takes the caption's way.
  const bool against = kept.run_direction && *kept.run_direction != direction;
  const bool run_goes_on = !kept.dropped_direction || kept.dropped_direction == kept.run_direction;
  if (!against || !run_goes_on) return kept.html.insert(end, tail);
  const DirectionNames names = NamesOf(*kept.run_direction);
  // An isolate opens in the element that it closes in. Where a tag stands inside the run, a mark of the run's
  // direction behind the tail holds the tail to it.
  if (kept.run_at < kept.piece_at) return kept.html.insert(end, fmt::format("{}{}", tail, names.mark));
  const std::string run = kept.html.substr(kept.run_at, end - kept.run_at);
  return kept.html.replace(kept.run_at, end - kept.run_at,
                           fmt::format(R"(<bdi dir="{}">{}{}</bdi>)", names.attribute, run, tail));
}

}  // namespace korvel
