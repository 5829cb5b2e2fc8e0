#include <gmock/gmock.h>

#include <filesystem>

#include "framework/services/dm_zk.h"
#include "host/main_module.h"
#include "host/registrations.h"
#include "host/server_module.h"
#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/base/ini.h"
#include "platform/base/settings.h"
#include "platform/db/error.h"
#include "tests/support/test_session.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Modules : public testing::Test {
 protected:
  Modules() {
    RegisterApplication();
    Registrations().main_form = Make<TestMainForm>;
  }

  Tsm& StartServer() {
    session.server_module.reset();
    session.server_module = Registrations().server_module();
    UniServerModule().UniGUIServerModuleBeforeInit();
    UniServerModule().UniGUIServerModuleCreate();
    return UniServerModule();
  }

  // Gives the reply to a click whose handler throws.
  template <typename Error>
  std::string Raise(Error error) {
    session.Start({.remote_host = "192.0.2.1"});
    session.Boot();
    UniMainModule().MSG_CONTACT_SUPPORT = "Call us";
    auto& button = UniSession().main_form()->Add<TUniButton>({.name = "btnFail"});
    button.set_on_click([error](TComponent&) { throw error; });
    session.ForgetReplies();
    return session.Click(button);
  }

  TestSession session;
};

TEST_F(Modules, TheFirstStartCreatesTheConfigurationAndLaterOnesReadItsPort) {
  EXPECT_EQ(StartServer().Port, 8075);
  EXPECT_EQ(session.root.Read("files/Korvel_cfg.ini"), "[App]\napp_port=8075\nsession_log=s\n");

  session.root.Write("files/Korvel_cfg.ini", "[App]\napp_port=9000\n[Deployment]\nmerchant_name=رز");
  EXPECT_EQ(StartServer().Title, "درگاه پرداخت رز");
  EXPECT_EQ(UniServerModule().Port, 9000);
  UniServerModule().UniGUIServerModuleBeforeInit();
  EXPECT_EQ(UniServerModule().Title, "Korvel 11.0.97.0 [9000]");

  session.root.Write("files/Korvel_cfg.ini", "[App]\napp_port=many");
  EXPECT_EQ(StartServer().Port, 8075);
}

TEST_F(Modules, TheSessionEndPageLinksToTheFrameworkWithoutAUserPart) {
  session.root.Write("files/Korvel_cfg.ini", "[Deployment]\nframework_url=https://dev:Zq7@pellith.example/");
  const std::string page = StartServer().ServerMessages.Get()->TerminateTemplate;
  EXPECT_THAT(page, HasSubstr(R"(href="https://pellith.example/")"));
  EXPECT_THAT(page, Not(HasSubstr("Zq7")));
}

TEST_F(Modules, AConfigurationThatCannotBeWrittenIsReportedAndTheStartGoesOn) {
  std::filesystem::remove(FilesFolder());
  EXPECT_EQ(StartServer().Port, 4547);
  EXPECT_THAT(session.root.LogText(), HasSubstr("error: Pellith defaul CFG file!"));
}

TEST_F(Modules, AnExceptionIsLoggedWholeAndShownWithNothingOfTheInside) {
  const std::string report =
      "<strong>Class:</strong> EConvertError<br><strong>Msg:</strong> The request could not be carried "
      "out.<br>"
      "<strong>SysUser:</strong> <br><strong>Ip:</strong> 192.0.2.1<br><br>";
  StartServer();
  EXPECT_THAT(Raise(EConvertError(StartFolder() + "<img src=x>")), HasSubstr(report + "<br><hr>Call us"));
  const std::string database =
      Raise(EDatabaseError("[unixODBC]could not connect to server db.internal:5432"));
  EXPECT_THAT(database,
              HasSubstr("<strong>Msg:</strong> The merchant&#39;s database could not be used.<br>"));
  EXPECT_THAT(database, Not(HasSubstr("5432")));
  // The log gets the text, without the page's markup.
  EXPECT_THAT(session.root.LogText(),
              HasSubstr("] Class: EConvertError; Msg: <img src=x>; Ip: 192.0.2.1; Obj: btnFail (TUniButton); "
                        "Form: MainForm\n"));
  EXPECT_THAT(session.root.LogText(), Not(HasSubstr("<strong>")));
  EXPECT_THAT(session.Commands("message"), IsEmpty());
  EXPECT_FALSE(UniSession().AlertDisabled);
}

TEST_F(Modules, ThePlatformsOwnExceptionsGetNoReport) {
  StartServer();
  EXPECT_EQ(Raise(EAbort()), "{}");
  EXPECT_EQ(Raise(UniErrorException("Plain")), R"({"commands":[["message","Plain"]]})");
  EXPECT_THAT(Raise(EUniSessionException(FilesFolder() + "<Fatal>")),
              testing::AllOf(HasSubstr("Ocorreu um problema"), HasSubstr(">files/&lt;Fatal&gt;")));
  EXPECT_THAT(session.root.LogText(), Not(HasSubstr("<strong>")));
}

TEST_F(Modules, TheControlPanelNeedsTheExactUserAndAConfiguredDigest) {
  const auto logs_in = [&server = StartServer()](std::string_view user, std::string_view password) {
    bool valid = true;
    server.UniGUIServerModuleControlPanelLogin(user, password, valid, 1);
    return valid;
  };
  EXPECT_FALSE(logs_in("vazorozoroze", ""));

  // As md5sum prints it.
  session.root.SetSetting("admin_password_md5", AsciiLower(Md5Hex("secret")));
  EXPECT_TRUE(logs_in("vazorozoroze", "secret"));
  EXPECT_FALSE(logs_in("Vazorozoroze", "secret"));
  EXPECT_FALSE(logs_in("vazorozoroze", "Secret"));
  EXPECT_FALSE(logs_in("vazorozoroze", Md5Hex("secret")));
}

TEST_F(Modules, RequestsAreMarkedByTheStartOfTheirPath) {
  Tsm& server = StartServer();
  for (const auto& [path, mark] : {std::pair{"/SerVers", 1}, {"/a/server", 0}, {"/server", 1}, {"/", 0}}) {
    server.UniGUIServerModuleHTTPCommand(path);
    EXPECT_EQ(Tsm::Tag, mark) << path;
  }
}

TEST_F(Modules, SessionsTakeTheLoginBackgroundsInTurn) {
  session.root.Write("files/Korvel_cfg.ini", "[App]\ntype=PET\nsubtype=Cats");
  for (const char* picture : {"pet/cats/2.jpg", "pet/cats/3.jpg", "mobile/pet/cats/2.jpg"}) {
    session.root.Write(std::string("files/images/") + picture, "");
  }
  StartServer();
  const std::pair<TUniPlatforms, int> turns[] = {
      {upDesktop, 2}, {upDesktop, 3}, {upDesktop, 1}, {upMobile | upPhone, 2}, {upMobile | upPhone, 1}};
  for (const auto& [platforms, number] : turns) {
    session.Start({.client = {.Platforms = platforms}});
    EXPECT_EQ(LoadIni(ConfigFilePath())->ReadInteger("App", "loginBg", 0), number);
  }
}

}  // namespace
}  // namespace korvel
