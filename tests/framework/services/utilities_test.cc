#include "platform/base/error.h"
#include "platform/ui/page_control.h"
#include "tests/support/form_test.h"
#include "tests/support/loopback_server.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Utilities = FormTest;

TEST_F(Utilities, CloseTabClosesTheGivenSheetWithItsForm) {
  auto& pages = Add<TUniPageControl>({.name = "pg"});
  auto& active = Add<TUniTabSheet>({.name = "tabFirst"}, &pages);
  auto& sheet = Add<TUniTabSheet>({.name = "tabTfrmA__2"}, &pages);
  const Handle<TUniForm> shown = &UniApplication().Own<TUniForm>("frmA__2");
  shown->set_parent(&sheet);

  dm_zk()->zk_CloseTab(nullptr, "pg", "tabFirst");
  dm_zk()->zk_CloseTab(&form, "missing", "tabFirst");
  dm_zk()->zk_CloseTab(&form, "pg", "missing");
  EXPECT_EQ(pages.PageCount(), 2);
  dm_zk()->zk_CloseTab(&form, "pg", "tabTfrmA__2");
  EXPECT_THAT(pages.Pages(), ElementsAre(&active));
  EXPECT_FALSE(shown);
}

TEST_F(Utilities, SearchItemsSplitIntoFieldAndAlias) {
  const struct {
    std::string_view item, alias, plain, field;
  } cases[] = {
      {"count(x) as Total", "count(x) as total", "count(x) as Total", "count(x) as total"},
      {"c.Name", "name", "c.Name", "name"},
      {R"(c.City as "Town")", "town", "c.city", "name"},
  };
  for (const auto& [item, alias, plain, field] : cases) {
    EXPECT_EQ(dm_zk()->zk_ExtractFieldNameFromSearchItem(item, true), alias);
    EXPECT_EQ(dm_zk()->zk_ExtractFieldNameFromSearchItem(item, false), plain);
    EXPECT_EQ(State().varC_FieldName, field);
  }
}

TEST_F(Utilities, Md5ReadsSevenBitAscii) {
  EXPECT_EQ(dm_zk()->zk_GetMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(dm_zk()->zk_GetMD5("aسé"), dm_zk()->zk_GetMD5("a??"));
}

TEST_F(Utilities, LogsReachTheConsoleAndTheSessionLog) {
  dm_zk()->zk_ConsoleLog("a\"\nb");
  EXPECT_THAT(session.Scripts(), ElementsAre(R"(console.log("a\"\nb"))"));
  dm_zk()->zk_ErrorLog(EConvertError("bad"));
  EXPECT_EQ(State().varC_LastErrorMsg, "EConvertError: bad");
  EXPECT_THAT(session.root.LogText(), HasSubstr(">>>[EXCEPTION] EConvertError: bad"));
}

TEST_F(Utilities, UrlContentIsWholeOrAnError) {
  LoopbackServer server;
  const std::string body = std::string(1023, 'x') + "سلام";
  server.Answer("/whole", body);
  server.AnswerRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf");

  EXPECT_EQ(dm_zk()->zk_GetURLContent(server.Url("/whole")), body);
  EXPECT_THROW(dm_zk()->zk_GetURLContent(server.Url("/cut")), Exception);
  EXPECT_THAT([] { dm_zk()->zk_GetURLContent("file:///etc/passwd"); },
              ThrowsMessage<Exception>("Cannot open URL file:///etc/passwd"));
}

}  // namespace
}  // namespace korvel
