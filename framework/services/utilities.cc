// Small services, and the click handlers that the control renderer hands out.
#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "framework/layout/lookup.h"
#include "framework/layout/render/accordion.h"
#include "framework/layout/render/side_buttons.h"
#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "framework/text/string_helpers.h"
#include "platform/base/digest.h"
#include "platform/base/escape.h"
#include "platform/net/http_client.h"
#include "platform/server/session.h"
#include "platform/ui/page_control.h"

namespace korvel {
namespace {

constexpr size_t kLongestFieldName = 40;

std::string FieldName(std::string_view text) { return LowerCase(Trim(FirstChars(text, kLongestFieldName))); }

// Any other scheme gets the prefix too, so that a typed "javascript:" address cannot run.
std::string WebAddress(const std::string& link) {
  const std::string lower = AsciiLower(link);
  return link.empty() || lower.starts_with("http://") || lower.starts_with("https://") ? link
                                                                                       : "http://" + link;
}

struct Range {
  char32_t first, last;
};

// Marks that only steer the text's direction, and joiners that show nothing: a number copied from a
// right-to-left page carries them unseen.
constexpr Range kUnseen[] = {{0x200B, 0x200B}, {0x200D, 0x200F}, {0x202A, 0x202E},
                             {0x2060, 0x2060}, {0x2066, 0x2069}, {0xFEFF, 0xFEFF}};
// What people write between the groups of a number: blanks of every width, brackets, dots, dashes, and the
// non-joiner that Shift+Space types on a Persian keyboard.
constexpr Range kSeparators[] = {{'\t', '\t'},     {' ', ' '},       {'(', ')'},       {'-', '.'},
                                 {'[', '['},       {']', ']'},       {0xA0, 0xA0},     {0x1680, 0x1680},
                                 {0x2000, 0x200A}, {0x200C, 0x200C}, {0x2010, 0x2015}, {0x202F, 0x202F},
                                 {0x205F, 0x205F}, {0x2212, 0x2212}, {0x3000, 0x3000}};

bool In(std::span<const Range> ranges, char32_t code) {
  return std::ranges::any_of(ranges, [code](const Range& r) { return code >= r.first && code <= r.last; });
}

// The code point that begins at `at`, and its length. A byte that begins no sequence stands for itself.
std::pair<char32_t, size_t> CodePointAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || at + length > text.size()) return {lead, 1};
  char32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  return {code, length};
}

// A link or an address pasted from a right-to-left page, without the marks it carries unseen.
std::string WithoutUnseenMarks(std::string_view text) {
  std::string kept;
  for (size_t at = 0; at < text.size();) {
    const auto [code, length] = CodePointAt(text, at);
    if (!In(kUnseen, code)) kept += text.substr(at, length);
    at += length;
  }
  return std::string(Trim(kept));
}

// An address (RFC 3966) that browsers accept for a number as people write or paste it: Persian and Arabic
// digits become 0 to 9, direction marks go, each run of separators is one "-" between digits, and the rest
// is escaped.
std::string DialAddress(std::string_view number) {
  const std::string digits = WesternDigits(WithoutUnseenMarks(number));
  std::string joined;
  bool apart = false;
  for (size_t at = 0; at < digits.size();) {
    const auto [code, length] = CodePointAt(digits, at);
    const std::string_view sign = std::string_view(digits).substr(at, length);
    at += length;
    if (In(kSeparators, code)) {
      apart = !joined.empty();
      continue;
    }
    if (apart) joined += '-';
    joined += sign;
    apart = false;
  }
  return "tel:" + PercentEncode(joined, "+");
}

void HandOverToDevice(const std::string& address) {
  UniSession().AddJS("window.location.href=" + ScriptString(address, '"'));
}

}  // namespace

bool tdm_zk::zk_CloseTab(TComponent* pForm, std::string_view pPgCtrlName, std::string_view pTabName) {
  auto* sheet = pForm ? pForm->Find<TUniTabSheet>(pTabName) : nullptr;
  if (!sheet || !sheet->parent() || sheet->parent() != pForm->FindComponent(pPgCtrlName)) return false;

  // A sheet's name from its fifth character on is that of what it shows.
  if (auto* shown = FindControl<TUniForm>(DropChars(sheet->name(), 4))) {
    shown->set_parent(nullptr);
    shown->Close();
  }
  sheet->Close();
  return false;
}

std::string tdm_zk::zk_IntToString(int pInt) { return std::to_string(pInt); }

void tdm_zk::zk_ConsoleLog(std::string_view pText) {
  UniSession().AddJS(fmt::format("console.log({})", ScriptString(pText, '"')));
}

void tdm_zk::zk_ErrorLog(const std::exception& E) {
  State().varC_LastErrorMsg = fmt::format("{}: {}", ExceptionClassName(E), E.what());
  UniSession().Log(" ");
  UniSession().Log(">>>[EXCEPTION] " + State().varC_LastErrorMsg);
  UniSession().Log(" ");
}

std::string tdm_zk::zk_GetURLContent(std::string_view pURL) {
  try {
    return ValidUtf8(
        HttpGet(std::string(pURL), {.headers = {"Cache-Control: no-cache", "Pragma: no-cache"}}).body);
  } catch (const EHttpInitError&) {
    throw Exception("Unable to initialize Wininet");
  } catch (const EHttpOpenError&) {
    throw Exception(fmt::format("Cannot open URL {}", pURL));
  }
}

void tdm_zk::zk_OpenLink(std::string_view pLink, std::string_view pTarget) {
  UniSession().AddJS(
      fmt::format("window.open({}, {});", ScriptString(pLink, '\''), ScriptString(pTarget, '\'')));
}

std::string tdm_zk::zk_StripHtmlTags(std::string_view pHtml) { return StripHtmlTags(pHtml); }

std::string tdm_zk::zk_ExtractFieldNameFromSearchItem(std::string_view pItem, bool pAlias) {
  const bool qualified = Contains(pItem, ".");
  if (qualified && Contains(pItem, " as ")) {
    return pAlias ? RemoveAll(FieldName(After(pItem, " as ")), "\"")
                  : AsciiLower(Trim(Before(pItem, " as ")));
  }
  State().varC_FieldName = qualified ? FieldName(After(pItem, ".")) : LowerCase(Trim(pItem));
  return pAlias ? State().varC_FieldName : std::string(pItem);
}

std::string tdm_zk::zk_GetMD5(std::string_view pText) { return AsciiMd5Hex(pText); }

void tdm_zk::DynamicOnClickLink(TComponent& sender) {
  zk_OpenLink(WebAddress(WithoutUnseenMarks(SideButtonTarget(kLinkButton, sender))), "_blank");
}

void tdm_zk::DynamicOnClickDial(TComponent& sender) {
  HandOverToDevice(DialAddress(SideButtonTarget(kDialButton, sender)));
}

void tdm_zk::DynamicOnClickMail(TComponent& sender) {
  HandOverToDevice("mailto:" + WithoutUnseenMarks(SideButtonTarget(kMailButton, sender)));
}

void tdm_zk::DynamicCollapse(TComponent& Sender) {
  if (auto* header = Sender.As<TUniControl>()) zk_CollapseExpand(Sender, *Sender.owner(), *header, false);
}

}  // namespace korvel
