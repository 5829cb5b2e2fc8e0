#include "framework/layout/caption/text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <vector>

#include <fmt/core.h>

namespace korvel {
namespace {

constexpr std::string_view kSpanEnd = "</span>";
constexpr size_t kLongestEntity = 10;

struct Piece {
  std::string_view html;
  bool text;
};

size_t MarkupEnd(std::string_view html, size_t at) {
  if (html.substr(at).starts_with(kBadgeOpening)) {
    const size_t end = html.find(kSpanEnd, at);
    return end == html.npos ? html.size() : end + kSpanEnd.size();
  }
  if (html[at] != '<') return html.npos;
  const size_t end = html.find('>', at);
  return end == html.npos ? end : end + 1;
}

// Tags, the badge whole, and the runs of text between them. A "<" that no ">" follows is text.
std::vector<Piece> PiecesOf(std::string_view html) {
  std::vector<Piece> pieces;
  for (size_t at = 0; at < html.size();) {
    size_t end = MarkupEnd(html, at);
    const bool text = end == html.npos;
    if (text) end = std::min(html.find('<', at + 1), html.size());
    pieces.push_back({html.substr(at, end - at), text});
    at = end;
  }
  return pieces;
}

bool IsEntityName(std::string_view name) {
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char c) { return c == '#' || std::isalnum(c); });
}

// The bytes of the character at `at`: an entity, or one UTF-8 sequence.
size_t CharLength(std::string_view text, size_t at) {
  if (text[at] == '&') {
    const size_t end = text.find(';', at);
    if (end != text.npos && end - at <= kLongestEntity && IsEntityName(text.substr(at + 1, end - at - 1)))
      return end - at + 1;
  }
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return std::min(length, text.size() - at);
}

struct Range {
  char32_t first, last;
};

// Hebrew, Arabic, Syriac, Thaana and their presentation forms.
constexpr Range kRightToLeft[] = {{0x0590, 0x08FF}, {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}};
// Arabic-Indic digits, signs and punctuation, which follow the text around them.
constexpr Range kNeither[] = {{0xD7, 0xD7},     {0xF7, 0xF7},     {0x0660, 0x0669},
                              {0x06F0, 0x06F9}, {0x2000, 0x2BFF}, {0x3000, 0x303F}};

bool In(std::span<const Range> ranges, char32_t code) {
  return std::ranges::any_of(ranges, [code](const Range& r) { return code >= r.first && code <= r.last; });
}

char32_t CodePointOf(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1 || lead < 0xC0) return lead;
  char32_t code = lead & (0x7F >> character.size());
  for (const char c : character.substr(1)) code = code << 6 | (static_cast<unsigned char>(c) & 0x3F);
  return code;
}

// Right to left, left to right, or neither (digits, signs, blanks and entities).
std::optional<bool> StrongDirection(std::string_view character) {
  if (character.size() > 4 || character[0] == '&') return std::nullopt;
  const char32_t code = CodePointOf(character);
  if (In(kNeither, code)) return std::nullopt;
  if (In(kRightToLeft, code)) return true;
  const bool letter = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code >= 0xC0;
  return letter ? std::optional(false) : std::nullopt;
}

size_t CharsIn(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at += CharLength(text, at)) ++count;
  return count;
}

}  // namespace

std::string ShownText(std::string_view html) {
  std::string text;
  for (const auto& piece : PiecesOf(html)) {
    if (piece.text) text += piece.html;
  }
  return text;
}

size_t ShownLength(std::string_view html) { return CharsIn(ShownText(html)); }

std::string CutShownText(std::string_view html, size_t length, std::string_view tail, bool rtl) {
  std::string cut;
  size_t kept = 0;
  // Right behind the last character kept, inside whatever element holds it, and where its run begins.
  std::optional<size_t> tail_at;
  size_t run_at = 0;
  std::optional<bool> last_direction;
  for (const auto& [part, text] : PiecesOf(html)) {
    if (!text) {
      cut += part;
      continue;
    }
    if (kept < length) run_at = cut.size();
    for (size_t at = 0; at < part.size() && kept < length; ++kept) {
      const size_t bytes = CharLength(part, at);
      if (const auto direction = StrongDirection(part.substr(at, bytes))) last_direction = direction;
      cut += part.substr(at, bytes);
      at += bytes;
    }
    if (kept == length && !tail_at) tail_at = cut.size();
  }
  const size_t end = tail_at.value_or(cut.size());
  if (!last_direction || *last_direction == rtl) return cut.insert(end, tail);
  const std::string run = cut.substr(run_at, end - run_at);
  return cut.replace(run_at, end - run_at,
                     fmt::format(R"(<bdi dir="{}">{}{}</bdi>)", *last_direction ? "rtl" : "ltr", run, tail));
}

}  // namespace korvel
