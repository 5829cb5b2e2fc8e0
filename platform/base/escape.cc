#include "platform/base/escape.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace korvel {
namespace {

// Backslash escapes, which scripts and JSON share.
void AppendEscaped(std::string& out, std::string_view text, char quote) {
  const auto is_special = [quote](char c) {
    return c == quote || c == '\\' || static_cast<unsigned char>(c) < ' ';
  };
  while (true) {
    const size_t plain = std::find_if(text.begin(), text.end(), is_special) - text.begin();
    out.append(text.data(), plain);
    if (plain == text.size()) return;
    const char c = text[plain];
    text.remove_prefix(plain + 1);
    out += '\\';
    if (c == '\n') {
      out += 'n';
    } else if (c == '\r') {
      out += 'r';
    } else if (c == quote || c == '\\') {
      out += c;
    } else {
      out += fmt::format("u{:04x}", static_cast<int>(c));
    }
  }
}

std::string_view HtmlEntity(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return {};
  }
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char& c : text) {
    const std::string_view entity = HtmlEntity(c);
    result += entity.empty() ? std::string_view(&c, 1) : entity;
  }
  return result;
}

std::string EscapeScript(std::string_view text, char quote) {
  std::string result;
  AppendEscaped(result, text, quote);
  return result;
}

std::string ScriptString(std::string_view text, char quote) {
  return quote + EscapeScript(text, quote) + quote;
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  AppendEscaped(out, text, '"');
  out += '"';
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
  std::string result;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(c) != keep.npos ||
                       keep.find(c) != keep.npos;
    result += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return result;
}

std::string PercentDecode(std::string_view text) {
  std::string result;
  for (size_t at = 0; at < text.size(); ++at) {
    unsigned char byte = 0;
    const char* digits = text.data() + at + 1;
    if (text[at] == '%' && at + 2 < text.size() &&
        std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      result += static_cast<char>(byte);
      at += 2;
    } else {
      result += text[at];
    }
  }
  return result;
}

}  // namespace korvel
