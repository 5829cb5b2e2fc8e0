// Small services, and the click handlers that the control renderer hands out.
#include <fmt/core.h>

#include <string_view>

#include "framework/layout/lookup.h"
#include "framework/layout/render/accordion.h"
#include "framework/layout/render/side_buttons.h"
#include "framework/services/dm_zk.h"
#include "framework/state/state.h"
#include "framework/text/string_helpers.h"
#include "platform/base/digest.h"
#include "platform/base/escape.h"
#include "platform/base/text.h"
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

// What people write between the groups of a number besides blanks: brackets, dots, the minus sign, and the
// non-joiner that Shift+Space types on a Persian keyboard. Dashes of every kind count too.
constexpr std::u32string_view kSeparatorSigns = U"()[].\u2212\u200C";

bool IsSeparator(char32_t code) {
  return IsBlank(code) || IsDash(code) || kSeparatorSigns.find(code) != kSeparatorSigns.npos;
}

// A link or an address pasted from a right-to-left page, without the marks it carries unseen (Unicode's
// format characters) and without blanks of any kind at either end.
std::string WithoutUnseenMarks(std::string_view text) {
  std::string kept;
  for (const CodePoint c : CodePoints(text)) {
    if (!IsFormatCharacter(c.value)) kept += c.bytes;
  }
  return std::string(TrimUnicode(kept));
}

// An address (RFC 3966) that browsers accept for a number as people write or paste it: Persian and Arabic
// digits become 0 to 9, each run of separators is one "-" between digits, the marks that show nothing go,
// and the rest is escaped.
std::string DialAddress(std::string_view number) {
  const std::string digits = WesternDigits(number);
  std::string joined;
  bool apart = false;
  for (const CodePoint c : CodePoints(digits)) {
    if (IsSeparator(c.value)) {
      apart = !joined.empty();
      continue;
    }
    if (IsFormatCharacter(c.value)) continue;
    if (apart) joined += '-';
    joined += c.bytes;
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
