#include "framework/text/hint.h"

#include <fmt/core.h>

#include "framework/text/string_helpers.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// In characters.
constexpr size_t kListLimit = 2000;
constexpr size_t kReadLimit = 1000;
constexpr size_t kWriteLimit = 200;

constexpr std::string_view kPaddedOpenings[] = {"[[     ", "[[    ", "[[  ", "[[ "};
constexpr std::string_view kPaddedClosings[] = {"     ]]", "    ]]", "   ]]", "  ]]"};
constexpr std::string_view kPaddedBars[] = {"|   ", "   |", "|  ", "  |", " | ", "| ", " |"};

// Nearly every text is shorter than its limit, and then no character needs counting.
std::string_view AtMost(std::string_view text, size_t limit) {
  return text.size() <= limit ? text : FirstChars(text, limit);
}

// What stands between the brackets. The last two characters go even when they are no brackets.
std::string_view Inside(std::string_view list) {
  const std::string_view kept = AtMost(list.substr(2), kListLimit);
  if (kept.ends_with("]]")) return Trim(kept.substr(0, kept.size() - 2));
  const size_t count = CharCount(kept);
  return Trim(FirstChars(kept, count < 2 ? 0 : count - 2));
}

// Whether there may be a line break or a blank to take out. `list` is trimmed and begins with "[[".
bool HasPadding(std::string_view list) {
  for (size_t i = 2; i + 1 < list.size(); ++i) {
    const char c = list[i];
    if (c > ' ') continue;
    if (c == '\r' || c == '\n') return true;
    if (c != ' ') continue;
    const char before = list[i - 1];
    const char after = list[i + 1];
    if (before == '|' || before == '[' || after == '|' || (after == ']' && before == ' ')) return true;
  }
  return false;
}

template <size_t N>
void Unpad(std::string& text, const std::string_view (&padded_marks)[N], std::string_view mark) {
  for (const std::string_view padded : padded_marks) {
    if (Contains(text, padded)) text = Trim(ReplaceAll(text, padded, mark));
  }
}

// A view of `text` itself where that will do, else of `storage`.
std::string_view Normalized(std::string_view text, std::string& storage) {
  if (!text.starts_with("[[")) return text;
  text = Trim(text);
  if (!HasPadding(text)) return Inside(text);

  storage = CrLfToSpace(text);
  Unpad(storage, kPaddedOpenings, "[[");
  Unpad(storage, kPaddedClosings, "]]");
  storage = std::string(Inside(storage));
  Unpad(storage, kPaddedBars, "|");
  return storage;
}

// How well the text before an occurrence marks it as a key: the lower the better, kNowhere for not at all.
size_t RankOf(std::string_view before) {
  if (before.empty() || before.ends_with("[[")) return 0;
  const size_t separator = std::string_view("|; ").find(before.back());
  return separator == kNowhere ? kNowhere : separator + 1;
}

size_t FindKey(std::string_view key, std::string_view list) {
  if (key.empty()) return kNowhere;
  size_t best = kNowhere;
  size_t best_rank = kNowhere;
  for (size_t at = list.find(key); at != kNowhere && best_rank > 0; at = list.find(key, at + 1)) {
    if (const size_t rank = RankOf(list.substr(0, at)); rank < best_rank) {
      best = at;
      best_rank = rank;
    }
  }
  return best;
}

// The item whose key stands at `at`, key included.
std::string_view ItemAt(std::string_view list, size_t at, size_t limit) {
  return Trim(Before(AtMost(list.substr(at), limit), "|"));
}

std::string_view BeforeSubKey(std::string_view value, std::string_view key) {
  size_t mark = value.find(':');
  // Class names hold hyphens of their own.
  if (mark == kNowhere && key != "c:" && !Contains(key, "cls")) mark = value.find('-');
  if (mark == kNowhere) return Trim(FirstWord(value));
  const size_t blank = value.rfind(' ', mark);
  return Trim(value.substr(0, blank == kNowhere ? mark + 1 : blank));
}

// The item of `list` that has the directive's key, behind the directive's separator if it brings one.
// Empty when that key has no value.
std::string ItemLike(std::string_view directive, std::string_view list) {
  const size_t colon = directive.find(':');
  if (colon == kNowhere) return "";
  const std::string_view head = Trim(directive.substr(0, colon + 1));
  const std::string value = zk_GetCmdValue(IsAsciiLetter(head.front()) ? head : DropChars(head, 1), list);
  return value.empty() ? "" : std::string(head) + value;
}

}  // namespace

std::string zk_NormalizeCmd(std::string_view Text) {
  std::string storage;
  return std::string(Normalized(Text, storage));
}

int zk_PosOfCmd(std::string_view Key, std::string_view Text) {
  const size_t at = FindKey(Key, Text);
  return at == kNowhere ? 0 : static_cast<int>(at) + 1;
}

std::string zk_GetCmdValue(std::string_view Key, std::string_view Text, bool Split, bool Whole) {
  if (!Contains(Text, Key)) return "";
  std::string storage;
  const std::string_view list = Normalized(Text, storage);
  const size_t at = FindKey(Key, list);
  if (at == kNowhere) return "";

  std::string_view value = ItemAt(list, at, kReadLimit);
  if (value.starts_with(Key)) value.remove_prefix(Key.size());
  if (Contains(value, Key)) {
    storage = RemoveAll(value, Key);
    value = storage;
  }
  value = Trim(value);
  if (Split && !Whole) value = BeforeSubKey(value, Key);
  return std::string(value.empty() && Key == "saveto:" ? "_default" : value);
}

std::string zk_SetCmdValue(std::string_view Value, std::string_view Key, std::string_view Text, bool Append) {
  std::string storage;
  const std::string_view list = Normalized(Text, storage);
  const size_t at = FindKey(Key, list);
  if (at == kNowhere) return fmt::format("[[{}{}{}{}]]", list, list.empty() ? "" : "|", Key, Value);

  const std::string_view item = ItemAt(list, at, kWriteLimit);
  const std::string changed = ReplaceAll(list, item, std::string(Append ? item : Key).append(Value));
  return fmt::format("[[{}]]", Trim(changed));
}

std::string zk_MergeCmd(std::string_view Directive, std::string_view Text, bool Replace) {
  std::string_view list = Text.starts_with("[[") ? AtMost(Text.substr(2), kListLimit) : Text;
  if (list.ends_with("]]")) list.remove_suffix(2);

  if (!Replace) return fmt::format("[[{}{}]]", RemoveAll(list, Directive), Directive);
  const std::string item = ItemLike(Directive, Text);
  if (item.empty()) return fmt::format("[[{}{}]]", list, Directive);
  return fmt::format("[[{}]]", ReplaceAll(list, item, Directive));
}

}  // namespace korvel
