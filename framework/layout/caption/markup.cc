#include "framework/layout/caption/markup.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr std::string_view kSpanEnd = "</span>";

// Where a tag stands, from the first letter of its name on.
enum TagState : uint8_t {
  kName,
  kBeforeAttribute,
  kAttribute,
  kAfterAttribute,
  kBeforeValue,
  kDoubleQuoted,
  kSingleQuoted,
  kUnquoted,
  kTagEnd,
};

// The characters that move a tag from one state to another.
enum Sign : uint8_t { kBlank, kSlash, kClose, kEquals, kDoubleQuote, kSingleQuote, kOther };

Sign SignOf(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\f':
    case '\r':
      return kBlank;
    case '/':
      return kSlash;
    case '>':
      return kClose;
    case '=':
      return kEquals;
    case '"':
      return kDoubleQuote;
    case '\'':
      return kSingleQuote;
    default:
      return kOther;
  }
}

// What a browser does with each sign in each state, by the columns of `Sign`. A quote opens a value only
// where a value begins, and what follows a closing quote is read as the next attribute. A "/" is read as a
// blank, since it ends a tag no differently.
constexpr TagState kTagMoves[][7] = {
    /* kName */ {kBeforeAttribute, kBeforeAttribute, kTagEnd, kName, kName, kName, kName},
    /* kBeforeAttribute */
    {kBeforeAttribute, kBeforeAttribute, kTagEnd, kAttribute, kAttribute, kAttribute, kAttribute},
    /* kAttribute */
    {kAfterAttribute, kBeforeAttribute, kTagEnd, kBeforeValue, kAttribute, kAttribute, kAttribute},
    /* kAfterAttribute */
    {kAfterAttribute, kBeforeAttribute, kTagEnd, kBeforeValue, kAttribute, kAttribute, kAttribute},
    /* kBeforeValue */ {kBeforeValue, kUnquoted, kTagEnd, kUnquoted, kDoubleQuoted, kSingleQuoted, kUnquoted},
    /* kDoubleQuoted */
    {kDoubleQuoted, kDoubleQuoted, kDoubleQuoted, kDoubleQuoted, kBeforeAttribute, kDoubleQuoted,
     kDoubleQuoted},
    /* kSingleQuoted */
    {kSingleQuoted, kSingleQuoted, kSingleQuoted, kSingleQuoted, kSingleQuoted, kBeforeAttribute,
     kSingleQuoted},
    /* kUnquoted */ {kBeforeAttribute, kUnquoted, kTagEnd, kUnquoted, kUnquoted, kUnquoted, kUnquoted},
};

// A blank, "/" or ">".
bool EndsName(char c) { return kTagMoves[kName][SignOf(c)] != kName; }

// Right behind the first `mark` from `at` on, or the end of the caption when none follows.
size_t Past(std::string_view html, size_t at, std::string_view mark) {
  const size_t found = html.find(mark, at);
  return found == html.npos ? html.size() : found + mark.size();
}

size_t TagEnd(std::string_view html, size_t name_at) {
  TagState state = kName;
  for (size_t at = name_at; at < html.size(); ++at) {
    state = kTagMoves[state][SignOf(html[at])];
    if (state == kTagEnd) return at + 1;
  }
  return html.size();
}

// From behind "<!--": "<!-->" and "<!--->" end at once.
size_t CommentEnd(std::string_view html, size_t body_at) {
  const std::string_view body = html.substr(body_at);
  if (body.starts_with(">")) return body_at + 1;
  if (body.starts_with("->")) return body_at + 2;
  return std::min(Past(html, body_at, "-->"), Past(html, body_at, "--!>"));
}

// Where the markup that begins at `at` ends; nothing when the text goes on there.
std::optional<size_t> MarkupEnd(std::string_view html, size_t at) {
  const std::string_view rest = html.substr(at);
  if (rest.starts_with(kBadgeOpening)) return Past(html, at, kSpanEnd);
  if (rest.size() < 2 || rest[0] != '<') return std::nullopt;
  if (IsAsciiLetter(rest[1])) return TagEnd(html, at + 1);
  if (rest[1] == '/') {
    if (rest.size() == 2) return std::nullopt;
    // "</>" shows nothing, and neither does "</" before anything but a letter, up to the next ">".
    return IsAsciiLetter(rest[2]) ? TagEnd(html, at + 2) : Past(html, at + 2, ">");
  }
  if (rest.starts_with("<!--")) return CommentEnd(html, at + 4);
  if (rest[1] == '!' || rest[1] == '?') return Past(html, at + 2, ">");
  return std::nullopt;
}

size_t TextEnd(std::string_view html, size_t at) {
  for (size_t next = at; (next = html.find('<', next + 1)) != html.npos;) {
    if (MarkupEnd(html, next)) return next;
  }
  return html.size();
}

}  // namespace

std::vector<Piece> PiecesOf(std::string_view html) {
  std::vector<Piece> pieces;
  for (size_t at = 0; at < html.size();) {
    const std::optional<size_t> markup_end = MarkupEnd(html, at);
    const size_t end = markup_end ? *markup_end : TextEnd(html, at);
    pieces.push_back({html.substr(at, end - at), !markup_end});
    at = end;
  }
  return pieces;
}

std::string_view OpenedElement(const Piece& piece) {
  if (piece.text || piece.html.size() < 2 || !IsAsciiLetter(piece.html[1])) return {};
  const std::string_view rest = piece.html.substr(1);
  return rest.substr(0, std::ranges::find_if(rest, EndsName) - rest.begin());
}

}  // namespace korvel
