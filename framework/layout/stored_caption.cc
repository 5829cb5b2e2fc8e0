#include "framework/layout/stored_caption.h"

#include <fmt/core.h>

#include "framework/text/hint.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

// With "%" among them, a caption that holds "%7C" reads back as it was.
constexpr std::string_view kHiddenSigns = "% \t\r\n|:;[]_";

std::string Encoded(std::string_view html) {
  std::string value;
  value.reserve(html.size());
  for (const char c : html) {
    if (kHiddenSigns.find(c) == kHiddenSigns.npos) {
      value += c;
    } else {
      value += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Only what Encoded writes is read back, so a "%" that a form's author wrote stays.
std::string Decoded(std::string_view value) {
  std::string html;
  html.reserve(value.size());
  for (size_t at = 0; at < value.size(); ++at) {
    const int high = at + 2 < value.size() && value[at] == '%' ? HexDigit(value[at + 1]) : -1;
    const int low = high < 0 ? -1 : HexDigit(value[at + 2]);
    const char sign = static_cast<char>(high * 16 + low);
    if (low < 0 || kHiddenSigns.find(sign) == kHiddenSigns.npos) {
      html += value[at];
      continue;
    }
    html += sign;
    at += 2;
  }
  return html;
}

// The list without the key's item. The directive writer replaces no more of an item than its first
// characters, and a stored caption may be longer.
std::string WithoutItem(std::string_view hint, std::string_view key) {
  const std::string items = zk_NormalizeCmd(hint);
  std::string list;
  for (const std::string_view item : Split(items, '|')) {
    if (item.starts_with(key)) continue;
    list += list.empty() ? "" : "|";
    list += item;
  }
  return fmt::format("[[{}]]", list);
}

}  // namespace

void StoreCaption(TUniControl& control, std::string_view key, std::string_view html) {
  control.set_hint(zk_SetCmdValue(Encoded(html), key, WithoutItem(control.hint(), key)));
}

std::string StoredCaption(const TUniControl& control, std::string_view key) {
  return Decoded(zk_GetCmdValue(key, control.hint()));
}

}  // namespace korvel
