/*
 * Starts sessions on a root folder of their own and checks what the start leaves behind: the
 * customer's folders, the paths in the session state and the values read from the ini file.
 * Settings and files have to be written before Start or zk_LoadConfig, which read them. The
 * language and configuration tests rewrite the same ini file between loads, so they also show what
 * a later load replaces.
 */
#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "platform/base/file.h"
#include "platform/ui/transfer_settings.h"
#include "tests/support/framework_session.h"

namespace korvel {
namespace {

TEST(Bootstrap, BuildsTheCustomersTreeAndKeepsItsLetterCase) {
  FrameworkSession session;
  session.root.SetSetting("customer_document", "AB12");
  session.Start({.client = {.BrowserType = "firefox", .BrowserVersion = 121}});

  for (const std::string folder : {"help", "data/certificates", "data/errors", "data/uploads",
                                   "data/downloads", "data/cfg", "data/menus", "data/images"}) {
    EXPECT_TRUE(DirectoryExists(session.root.PathOf("files/AB12/" + folder))) << folder;
  }
  // The control path ends in a slash, while the upload folder below has none.
  EXPECT_EQ(State().APP_PATH_CONTROL, session.root.PathOf("files/AB12/data/cfg/"));
  EXPECT_EQ(dm_zk()->uniFileUp.TargetFolder, session.root.PathOf("uploads"));
  EXPECT_EQ(State().vUserBrowserVersion, "121");
}

TEST(Bootstrap, ATreeThatCannotBeMadeEndsTheStart) {
  FrameworkSession session;
  // A plain file stands where the folder "taken" would have to go, so the tree can't be made.
  // "../outside" would climb out of the files folder and must fail the same way.
  session.root.Write("files/taken", "a file");
  for (const char* document : {"taken", "../outside"}) {
    session.root.SetSetting("customer_document", document);
    EXPECT_THROW(session.Start(), EInOutError) << document;
  }
}

TEST(Bootstrap, ForceDirectoriesReportsAFolderThatWasNotMade) {
  FrameworkSession session;
  session.Open();
  session.root.Write("<taken>", "a file");
  EXPECT_TRUE(dm_zk()->zk_ForceDirectories(session.root.PathOf("a/b")));
  EXPECT_TRUE(DirectoryExists(session.root.PathOf("a/b")));
  // The parent is a file, so the call returns false instead of throwing. The message reaches the
  // browser as HTML, which is why the angle brackets of the name arrive escaped.
  EXPECT_FALSE(dm_zk()->zk_ForceDirectories(session.root.PathOf("<taken>/b")));
  EXPECT_THAT(session.Send(),
              testing::AllOf(testing::HasSubstr("Upload:"), testing::HasSubstr("&lt;taken&gt;")));
}

TEST(Configuration, ChoosesTheLanguage) {
  // The configured code wins only in its exact form: "de_DE" is taken, but "de" and "DE_de" give
  // way to the locale. A locale of "[Auto]" hands over to the browser's language, and to pt_BR if
  // that is empty. A blank locale isn't "[Auto]": the choice stays blank even with a browser on
  // en_US. A code such as "EN" is kept as written yet maps to ltUNDEF, since case counts.
  const struct {
    std::string configured, locale, browser, chosen;
    TZKLanguagesType language;
  } cases[] = {
      {"de_DE", "fr_FR", "en_US", "de_DE", ltde_DE},
      {"de", "fr_FR", "en_US", "fr_FR", ltfr_FR},
      {"DE_de", "[Auto]", "en", "en", lten_US},
      {"[Auto]", "[Auto]", "", "pt_BR", ltpt_BR},
      {"", "[Auto]", "fa_IR", "fa_IR", ltUNDEF},
      {"", "", "en_US", "", ltUNDEF},
      {"", "EN", "", "EN", ltUNDEF},
      {"", "[Auto]", "ar", "ar", ltar_SA},
  };
  FrameworkSession session;
  for (const auto& [configured, locale, browser, chosen, language] : cases) {
    session.root.Write("files/Korvel_cfg.ini", "[App]\nlanguage=" + configured);
    session.server_module->ExtLocale = locale;
    session.Start({.client = {.Language = browser}});
    EXPECT_EQ(State().CONFIG_LANGUAGE, chosen);
    EXPECT_EQ(State().varLT_Lang, language) << chosen;
    // RTL is on in all these cases, de_DE included, so it doesn't follow the language.
    EXPECT_TRUE(State().RTL);
  }
}

TEST(Configuration, ConvertsItsValuesAndFallsBackToTheDefaults) {
  FrameworkSession session;
  session.Start();
  EXPECT_EQ(dm_zk()->zk_LoadConfig(), 2);
  EXPECT_TRUE(State().CONFIG_SESSION_LOG);
  EXPECT_EQ(State().CONFIG_DATABASE_FIREDAC, "FIREBIRD");

  // Section and key names match in any case, and "PET" is stored in lower case. A port that is no
  // number falls back to 3050, whereas an empty user stays empty. The two "user" keys are kept
  // apart by their sections.
  session.root.Write(
      "files/Korvel_cfg.ini",
      "[app]\nsession_log=s\nTYPE=PET\nloginBg=7\n[DataBase]\nport=abc\nuser=\n[Email]\nuser=me");
  EXPECT_EQ(dm_zk()->zk_LoadConfig(), 8);
  EXPECT_FALSE(State().CONFIG_SESSION_LOG);
  EXPECT_EQ(State().CONFIG_APP_TYPE, "pet");
  EXPECT_EQ(State().CONFIG_DATABASE_PORT, 3050);
  EXPECT_EQ(State().CONFIG_DATABASE_USERNAME, "");
  EXPECT_EQ(State().CONFIG_EMAIL_SOFTWAREHOUSE_SENDER_USER, "me");
}

}  // namespace
}  // namespace korvel
