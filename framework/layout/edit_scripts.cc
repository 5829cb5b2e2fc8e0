/*
 * Builds the JavaScript that an edit carries as client events. zk_SetFocusColors installs a
 * handler for focus and one for blur, which recolour the input and send a request with the form's
 * and the edit's names. SetAfterRender joins the keyboard fragments that the session, the kind of
 * edit and its hint call for. Some fragments pass through fmt::format and others are appended as
 * they are, which decides how their braces must be written.
 */
#include "framework/layout/edit_scripts.h"

#include <fmt/core.h>

#include "framework/state/state.h"
#include "framework/text/hint.h"
#include "framework/text/html_color.h"
#include "platform/base/escape.h"

namespace korvel {
namespace {

constexpr std::string_view kSetColors =
    R"js(document.getElementById(sender.getInputId( )).style.backgroundColor = "{}";)js"
    R"js(   document.getElementById(sender.getInputId( )).style.color = "{}";   )js";

// A format with named fields: doubled braces come out as the single ones of the script, and
// {colors} may be filled with nothing.
constexpr std::string_view kFocusHandler =
    R"js(function {function}(sender, eOpts){{  {colors}ajaxRequest( {frame}  , "{event}", )js"
    R"js(                [                 "pform=" + {form}, )js"
    R"js(                "pobj=" + {edit}                ]);}})js";

// Formatted too, so that the script's own braces are doubled and the one plain pair takes the
// language code. A press on a table cell of the keyboard fires "change" while the edit is the
// active element.
constexpr std::string_view kVirtualKeyboard =
    R"js(   var me=sender.inputEl; me.set({{ inputmode: "none" }}); )js"
    "   var cmp = sender;"
    "   cmp.inputEl.on({{"
    "     mousedown: function (ev) {{"
    "     if (ev.target.tagName === 'TD') {{"
    "       if (document.activeElement) {{"
    "         if (document.activeElement.id === cmp.inputEl.dom.id) "
    "           cmp.fireEvent('change');"
    "       }}"
    "     }}"
    "     }},"
    "     delegate: '#keyboardInputMaster'"
    "   }});"
    R"js(   cmp.inputEl.dom.setAttribute("lang", "{}");)js"
    "   VKI_imageURI = '';"
    "   VKI_showVersion = 'false';"
    "   VKI_langAdapt = 'false';"
    "   VKI_size = 3;"
    "   VKI_sizeAdj = false;"
    "   VKI_attach(cmp.inputEl.dom);";

// Appended without formatting, so its braces stand single. It stops Enter from bubbling up to
// handlers on the elements around the memo.
constexpr std::string_view kKeepEnter =
    " sender.bodyEl.dom.addEventListener( 'keydown', function(e) { if (e.key=='Enter') {e.stopPropagation()}}"
    "\u00A0); ";

// Also appended as it is; doubled braces would reach the browser doubled.
constexpr std::string_view kNoScreenKeyboard =
    R"js(  var me=sender.inputEl; me.set({ inputmode: "none" }); )js";

constexpr std::pair<TZKLanguagesType, std::string_view> kKeyboardLanguages[] = {
    {ltpt_BR, "pt-br"}, {lten_US, "en"}, {ltin_ID, "en"}, {lthi_IN, "en"}, {lten_GB, "en-gb"},
    {ltes_ES, "es"},    {ltfr_FR, "fr"}, {ltde_DE, "de"}, {ltit_IT, "it"}, {lttr_TR, "tr"},
    {ltru_RU, "ru"},    {ltzn_CH, "zh"}, {ltth_TH, "th"}, {ltar_SA, "ar"},
};

// Searches the table from the top; a language without a row yields an empty code.
std::string_view KeyboardLanguage(TZKLanguagesType language) {
  for (const auto& [known, code] : kKeyboardLanguages) {
    if (known == language) return code;
  }
  return "";
}

bool UsesVirtualKeyboard(const SessionState& state) {
  return state.varB_Mobile_Screen && state.CONFIG_LAYOUT_KEYBOARD_SCROLL_ON_MOBILE == "OFF" &&
         state.CONFIG_LAYOUT_KEYBOARD_VIRTUAL_ON_MOBILE == "ON";
}

}  // namespace

void zk_SetFocusColors(const TComponent& owner, TUniControl& edit, std::string_view edit_color,
                       std::string_view focus_color, std::string_view font_color) {
  const auto handler = [&](std::string_view function, std::string_view event, std::string_view background) {
    // With "focus-color:off" the handler still sends its event. The colours are then not converted
    // either, so a text that is no colour does not throw.
    const std::string colors =
        Contains(edit.hint(), "focus-color:off")
            ? ""
            : fmt::format(kSetColors, ColorNameToHtml(background), ColorNameToHtml(font_color));
    return fmt::format(kFocusHandler, fmt::arg("function", function), fmt::arg("colors", colors),
                       fmt::arg("frame", State().varC_JSNAME_HTMLFRAME), fmt::arg("event", event),
                       fmt::arg("form", ScriptString(owner.name(), '\'')),
                       fmt::arg("edit", ScriptString(edit.name(), '\'')));
  };
  // The two handlers differ in function name, event and background, while the font colour is the
  // same in both.
  edit.SetClientEvent("onfocus", handler("focus", "_onFocus", focus_color));
  edit.SetClientEvent("onblur", handler("focusout", "_onBlur", edit_color));
}

void SetAfterRender(TUniCustomEdit& edit) {
  const SessionState& state = State();
  std::string script;
  if (UsesVirtualKeyboard(state)) script = fmt::format(kVirtualKeyboard, KeyboardLanguage(state.varLT_Lang));
  if (edit.Is<TUniMemo>()) script += kKeepEnter;
  if (zk_GetCmdValue("keyboard:", edit.hint()) == "off") script += kNoScreenKeyboard;
  // The script goes in as an argument, so its braces are not read as fields again. With no
  // fragment chosen the handler is set with an empty body, which replaces an earlier one.
  edit.SetClientEvent("afterrender", fmt::format("function afterrender(sender, eOpts){{ {}}}", script));
}

}  // namespace korvel
