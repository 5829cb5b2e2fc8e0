#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/base/file.h"
#include "tests/support/framework_session.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kConfig = "files/Korvel_cfg.ini";

class Theme : public testing::Test, public FrameworkSession {
 protected:
  void StartIn(std::string language) { Start({.client = {.Language = std::move(language)}}); }
};

TEST_F(Theme, MissingAndMalformedFilesGiveTheDefaults) {
  root.Write("files/themes/theme_active.ini", "\xFF[Colors\n=\nmenu_color");
  Start();
  EXPECT_EQ(State().CONFIG_LAYOUT_MENU_COLOR, "$00373737");
  EXPECT_EQ(State().CONFIG_LAYOUT_MENU_TYPE, "1");
  EXPECT_EQ(State().CONFIG_LAYOUT_APP_FONT, "B Nazanin");
  EXPECT_EQ(State().CONFIG_LAYOUT_TAB_COLOR_FOCUS, "$00FFFFFF");
}

TEST_F(Theme, ReadsColorsAndSwitches) {
  root.Write("files/themes/theme_night.ini", "[Colors]\nmenufont_color=clWhite\nbutton_color_crud=clRed\n");
  root.Write(kConfig, "[Layout]\nmenu_type=2\n[Colors]\ntab_color_focus=S\n");
  Start();
  dm_zk()->zk_LoadTheme("Night");
  EXPECT_EQ(State().CONFIG_LAYOUT_MENUFONT_COLOR, "$00FDFFFF");
  EXPECT_EQ(State().CONFIG_LAYOUT_TAB_COLOR_FOCUS, "clRed");
  EXPECT_EQ(State().CONFIG_LAYOUT_MENU_TYPE, "3");
}

TEST_F(Theme, WhatIsSavedComesBack) {
  root.Write(kConfig, "; kept\n[Colors]\ntab_color_focus=S\n");
  Start();
  State().CONFIG_LAYOUT_LINK_COLOR = "clBlue";
  State().CONFIG_LAYOUT_SCROLLBAR_SIZE = "5";
  State().CONFIG_LAYOUT_APP_FONT = "Noto Sans";
  const ThemeValues saved = State();
  dm_zk()->zk_SaveTheme("");

  Start();
  EXPECT_NE(State().CONFIG_LAYOUT_LINK_COLOR, "clBlue");
  dm_zk()->zk_LoadTheme("default");
  EXPECT_TRUE(saved == State());
  EXPECT_THAT(root.Read(kConfig), HasSubstr("; kept"));
}

TEST_F(Theme, APhoneDoesNotSaveItsNarrowScrollBar) {
  root.Write(kConfig, "[Layout]\nscroll_bar_size=12\n");
  Start({.client = {.Platforms = upMobile | upPhone}});
  EXPECT_EQ(State().CONFIG_LAYOUT_SCROLLBAR_SIZE, "5");
  dm_zk()->zk_SaveTheme("");
  Start();
  EXPECT_EQ(State().CONFIG_LAYOUT_SCROLLBAR_SIZE, "12");
}

TEST_F(Theme, ANameCannotLeaveTheFolder) {
  root.Write("files/themes/theme_x/keep", "");
  root.Write("files/outside.ini", "[Colors]\nmenu_color=clRed\n");
  Start();
  dm_zk()->zk_LoadTheme("x/../../outside");
  EXPECT_EQ(State().CONFIG_LAYOUT_MENU_COLOR, "$00373737");
  EXPECT_THROW(dm_zk()->zk_SaveTheme("x/../../new"), EInOutError);
  EXPECT_FALSE(FileExists(root.PathOf("files/new.ini")));
}

TEST_F(Theme, FormatsAndMessagesFollowTheLanguage) {
  const struct {
    std::string language, currency, float_mask, sql_date, ended;
  } cases[] = {
      {"pt_BR", "R$", ".0,0##", "dd.mm.yyyy", "Sessão Finalizada"},
      {"en_GB", "£", ".0,0##", "dd.mm.yyyy", "Session Ended"},
      {"zn_CH", "¥", ",0.00##", "mm.dd.yyyy", "Session Ended"},
      {"ru_RU", "RUB", ",0.0##", "dd.mm.yyyy", "Сеанс завершен"},
      {"pt_PT", "", "", "mm.dd.yyyy", SessionMessages().TerminateMessage},
      {"fa", "", "", "mm.dd.yyyy", SessionMessages().TerminateMessage},
  };
  for (const auto& [language, currency, float_mask, sql_date, ended] : cases) {
    SCOPED_TRACE(language);
    StartIn(language);
    EXPECT_EQ(UniSession().FormatSettings.CurrencyString, currency);
    EXPECT_EQ(State().varC_Mask_float, float_mask);
    EXPECT_EQ(State().APP_SQL_DATE_FORMAT, sql_date);
    EXPECT_EQ(State().ServerMessages.TerminateMessage, ended);
  }
  EXPECT_EQ(server_module->ConnectionFailureRecovery.Get()->ErrorMessage, "Ошибка подключения");

  root.Write(kConfig, "[App]\ncurrency_symbol=ریال\n[DataBase]\ndbms=firebird\n");
  StartIn("es_ES");
  EXPECT_EQ(UniSession().FormatSettings.CurrencyString, "ریال");
  EXPECT_EQ(State().APP_SQL_DATE_FORMAT, "dd/mm/yyyy");
}

TEST_F(Theme, FillsTheSessionEndPage) {
  root.SetSetting("product_url", "https://shop:Zq7@example.test/?a&b");
  server_module->ServerMessages.Set(
      ServerPages{.TerminateTemplate = "[[MSGAPPSESSIONOVER]] [[MSGSESSIONOVER]] [[WEBSITE]]",
                  .TerminateMessage = "Over"});
  StartIn("de_DE");
  EXPECT_EQ(server_module->ServerMessages.Get()->TerminateTemplate,
            "Korvel-Over Over https://example.test/?a&amp;b");
}

class StyleSheet : public Theme {
 protected:
  void WriteTemplate(std::string_view text) { root.Write("files/css/servermodule_customcss.css", text); }
  std::string Css() const { return *server_module->CustomCSS.Get(); }
};

TEST_F(StyleSheet, FillsPlaceholders) {
  const struct {
    std::string_view settings, text, expected;
  } cases[] = {
      {"", "[[COLOR_RED]] [[COLOR_RED]] [[COLOR_BORDER_PURPLE]]", "#D64545 #D64545 #C087EF"},
      {"", "[[COLOR_HOVER_DARK]] [[color_red]]", "[[COLOR_HOVER_DARK]] [[color_red]]"},
      {"", "[[EDIT_FOCUS_COLOR]] [[LINK_COLOR]] [[TAB_COLOR_FONT]] [[APP_FONT]]",
       "#E0FFFF #F7B551 black B Nazanin"},
      {"", "[[RTL-EXPANDER]][[RTL-ALIGN-BTN-CAPTION]]", "right: 210px;margin-right: 5px !important;"},
      {"round_panel_factor=6", "[[BORDER_ROUNDED]] [[INPUTICON_BORDER_ROUNDED]]",
       "6px border-radius: 4px 0 0 4px;"},
      {"round_edit=OFF", "<[[BORDER_ROUNDED]][[BTN_BORDER_ROUNDED]][[EDIT_BORDER_ROUNDED]]>", "<>"},
      {"label_wrap=OFF", "[[LABEL_FORMS_DEFAULT]]", "user-select: none;     white-space: nowrap; }"},
      {"", "[[ZK-LOADMASK]] [[LOADMASKFILE]]", "background-size: contain;} dash-circle-2.svg"},
      {"loadmasktype=1\nloadmaskfile=a.gif", "[[ZK-LOADMASK]] [[LOADMASKFILE]]",
       "loaders/a.gif) no-repeat;   background-repeat:no-repeat;\t background-size: 96px 96px !important;} "
       "[[LOADMASKFILE]]"},
  };
  for (const auto& [settings, text, expected] : cases) {
    root.Write(kConfig, "[Layout]\n" + std::string(settings));
    WriteTemplate(text);
    Start();
    EXPECT_THAT(Css(), testing::EndsWith(std::string(expected)));
  }
}

TEST_F(StyleSheet, TheShippedTemplateHasNoUnknownPlaceholder) {
  root.CopyFromSource("files/css");
  root.CopyFromSource("files/themes");
  Start();
  EXPECT_THAT(Css(), AllOf(HasSubstr(".ButtonGreen"), Not(HasSubstr("[["))));
  EXPECT_THAT(server_module->CustomMeta.Get()->at(2), HasSubstr("/css2?family=B+Nazanin:ital,"));
}

TEST_F(StyleSheet, TheUsersSheetFollowsTheTemplateAndNeedsIt) {
  root.Write("files/css/servermodule_customcss_userdef.css", "b{[[COLOR_RED]]}");
  Start();
  EXPECT_EQ(Css(), "");
  WriteTemplate("a{}");
  Start();
  EXPECT_EQ(Css(), "a{}\nb{#D64545}");
}

TEST_F(StyleSheet, IsBuiltOnceForEachKindOfSession) {
  WriteTemplate("[[SCROLLBAR-SIZE]][[RTL-TEXTALIGN]]");
  Start();
  const auto desktop = server_module->CustomCSS.Get();
  Start({.client = {.Platforms = upMobile | upPhone}});
  EXPECT_EQ(Css(), "5text-align: right;");
  Start();
  EXPECT_EQ(server_module->CustomCSS.Get(), desktop);

  State().RTL = false;
  dm_zk()->zk_LoadTheme("");
  EXPECT_EQ(Css(), "8");
}

TEST_F(StyleSheet, AValueThatCannotBeUsedTakesItsDefaultAndIsNamedOnce) {
  WriteTemplate("[[MENU_COLOR]] [[LOGIN_COLOR]] [[BORDER_ROUNDED]]");
  root.Write("files/themes/theme_active.ini", "[Colors]\nmenu_color=#123456\nlogin_color=clRed\n");
  root.Write(kConfig, "[Layout]\nround_panel_factor=6px\n");
  for (int session = 0; session < 3; ++session) EXPECT_NO_THROW(Start());
  EXPECT_EQ(Css(), "#373737 #FF0000 4px");

  const auto times = [&](std::string_view text) {
    const std::string log = root.LogText();
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
  };
  EXPECT_EQ(times("themes/theme_active.ini: [Colors] menu_color=#123456 is no colour: $00373737 is used"), 1);
  EXPECT_EQ(times("Korvel_cfg.ini: [Layout] round_panel_factor=6px is no whole number: 4 is used"), 1);
  EXPECT_EQ(times("login_color"), 0);

  root.Write("files/themes/theme_active.ini", "[Colors]\nmenu_color=#123456\nlink_color=\n");
  Start();
  Start();
  EXPECT_EQ(times("menu_color=#123456"), 2);
  EXPECT_EQ(times("link_color= is no colour"), 1);
}

}  // namespace
}  // namespace korvel
