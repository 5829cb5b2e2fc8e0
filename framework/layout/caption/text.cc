#include "framework/layout/caption/text.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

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

std::string CutShownText(std::string_view html, size_t length, std::string_view tail) {
  std::string cut;
  size_t kept = 0;
  // Right behind the last character kept, inside whatever element holds it.
  std::optional<size_t> tail_at;
  for (const auto& [part, text] : PiecesOf(html)) {
    if (!text) {
      cut += part;
      continue;
    }
    for (size_t at = 0; at < part.size() && kept < length; ++kept) {
      const size_t bytes = CharLength(part, at);
      cut += part.substr(at, bytes);
      at += bytes;
    }
    if (kept == length && !tail_at) tail_at = cut.size();
  }
  return cut.insert(tail_at.value_or(cut.size()), tail);
}

}  // namespace korvel
