#include <malloc.h>

#include "framework/services/menus/main_menu.h"
#include "framework/text/string_helpers.h"
#include "host/base_frame.h"
#include "host/shell/form_class.h"
#include "host/shell/forms.h"
#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/ui/edits.h"
#include "tests/host/shell/shell_fixture.h"

namespace korvel {

class TfrmCadClientes : public TfrmBase {
 public:
  TfrmCadClientes() {
    set_name("frmCadClientes");
    Add<TUniButton>({.name = "btnSearchCRUD"}).set_on_click([this](TComponent&) {
      searched = search.text();
    });
  }

  TUniLabel& title = Add<TUniLabel>({.name = "labTitleForm"});
  TUniEdit& code = Add<TUniEdit>({.name = "ed_codmaster"});
  TUniEdit& item = Add<TUniEdit>({.name = "ed_Table_ItemSel"});
  TUniEdit& generates_id = Add<TUniEdit>({.name = "ed_GenNextID_OnNew"});
  TUniEdit& search = Add<TUniEdit>({.name = "edSearchCRUD1"});
  std::string searched;
};

class TfrmPainel : public TUniForm {
 public:
  TfrmPainel() { set_name("frmPainel"); }
};

class TfrmBroken : public TUniFrame {
  void UniFrameCreate() override { throw Exception("no data"); }
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(FormClasses, FollowFromAMenuTarget) {
  const struct {
    std::string_view target, name;
    bool modal, named;
  } cases[] = {
      {" ", "", false, false},
      {"clientes", "TFRMCADclientes", false, false},
      {"__Painel", "TFRMPainel", false, true},
      {"__modal_Painel", "TFRMPainel", true, true},
      {"vendas__modal_Pedido", "TFRMCADPedido", true, false},
      {"Pedido__PedidoItens", "TFRMCADPedidoItens", false, false},
      {"vendas__reportDay", "TFRMreportDay", false, true},
      {"__link:https://a.example/__report__1", "TFRMlink:https://a.example/__report__1", false, true},
  };
  for (const auto& [target, name, modal, named] : cases) {
    const FormClass found = ResolveMenuFormClass(target);
    EXPECT_EQ(std::tie(found.name, found.modal, found.named), std::tie(name, modal, named)) << target;
  }
  EXPECT_EQ(ParseTableKey("vendas-pedido_ADD__x").target, "vendas__pedido");
}

class Opening : public ShellTest {
 protected:
  Opening() {
    Registrations().RegisterClass<TfrmCadClientes>();
    Registrations().RegisterClass<TfrmPainel>();
    Registrations().RegisterClass<TfrmBroken>();
    dm_zk()->zk_BuildMainMenu("", form.menu);
    const std::string lines[] = {"",
                                 "My customers tbl:clientes genid:",
                                 "Pinned customers tbl:clientes closebtn:",
                                 "Panel frm:Painel",
                                 "Box frm:modal_Painel",
                                 "Vault m: frm:Painel",
                                 "Broken frm:Broken",
                                 "Site frm:link:https://a.example/"};
    MenuBuilder(form.menu).zk_AddMenuItems(lines, {});
    form.menu.set_on_click([this](TComponent&) { form.zk_AddFormFrameInTab({.pMenu = &form.menu}); });
  }

  void Choose(std::string_view caption) {
    for (const auto& node : form.menu.items()) {
      if (StripHtmlTags(node->text()) != caption) continue;
      session.Send({form.menu.Path(), "click", {{"node", std::to_string(node->id())}}});
      EXPECT_FALSE(form.masked());
      return;
    }
    FAIL() << caption;
  }

  void OpenTitled(std::string title) {
    form.zk_AddFormFrameInTab({.pFormFrameTitle = title, .pFormFrameName = "Clientes"});
  }
  TfrmCadClientes& Customers() { return dynamic_cast<TfrmCadClientes&>(*ActiveTabContent()); }
};

TEST_F(Opening, AnItemOpensOnceAlsoAfterTheMenuWasRebuilt) {
  Choose("My customers");
  Choose("Panel");
  Choose("My customers");
  EXPECT_THAT(PageNames(), ElementsAre("tabHome", "tabTFRMCADclientes__1", "tabTFRMPainel__2"));
  EXPECT_EQ(form.pages.active_page()->caption(), "My Customers");
  EXPECT_EQ(Customers().title.caption(), "My customers");

  dm_zk()->zk_BuildMainMenu("", form.menu);
  PressTabBar("_closeAllTabs");
  EXPECT_EQ(FindFormOrFrame("frmPainel__2"), nullptr);
  EXPECT_EQ(FindFormOrFrame("frmCadClientes__1"), nullptr);
}

TEST_F(Opening, NamesStayDistinctAfterAMiddleTabHasClosed) {
  OpenTitled("One");
  OpenTitled("Two");
  PressTabBar("_closeTab", "tabTFRMCADClientes__1");
  OpenTitled("Three");
  EXPECT_THAT(PageNames(), ElementsAre("tabHome", "tabTFRMCADClientes__2", "tabTFRMCADClientes__3"));
  EXPECT_EQ(Customers().parent(), form.pages.active_page());
}

TEST_F(Opening, APinnedTabClosesOnlyWithAllTheOthers) {
  Choose("Pinned customers");
  const TUniTabSheet& pinned = *form.pages.active_page();
  EXPECT_FALSE(pinned.closable());
  session.Send({pinned.Path(), "close"});
  PressTabBar("_closeTab", pinned.name());
  EXPECT_EQ(form.pages.PageCount(), 2);

  Choose("My customers");
  EXPECT_TRUE(form.pages.active_page()->closable());
  session.Send({form.pages.active_page()->Path(), "close"});
  EXPECT_THAT(PageNames(), ElementsAre("tabHome", "tabTFRMCADclientes__1"));
  PressTabBar("_closeAllTabs");
  EXPECT_THAT(PageNames(), ElementsAre("tabHome"));
}

TEST_F(Opening, ARecordReachesANewFrameAndAnOpenOne) {
  form.zk_AddFormFrameInTab({.pTableName = "clientes_ADD"});
  EXPECT_EQ(Customers().tag(), 1);
  EXPECT_EQ(Customers().item.hint(), "add;");
  EXPECT_EQ(Customers().generates_id.text(), "true");

  form.zk_AddFormFrameInTab({.pTableName = "clientes", .pCallFormOp = aftEdit, .pRecord = 42});
  EXPECT_EQ(form.pages.PageCount(), 2);
  EXPECT_EQ(Customers().code.tag(), -2);
  EXPECT_EQ(Customers().searched, "42");
  EXPECT_EQ(Customers().search.text(), "");
}

TEST_F(Opening, AFrameInAParentIsReused) {
  auto& panel = form.Add<TUniPanel>({.bounds = {0, 0, 300, 200}});
  for (int i = 0; i < 2; ++i) form.zk_AddFormFrameInTab({.pTableName = "clientes", .pParent = &panel});
  ASSERT_EQ(panel.children().size(), 1u);
  EXPECT_EQ(panel.children()[0]->width(), 300);
  EXPECT_EQ(State().varC_FormsInParent, ";frmCadClientes ");

  Choose("My customers");
  EXPECT_EQ(Customers().name(), "frmCadClientes__1");
}

TEST_F(Opening, ModalFormsAndLinksTakeNoTab) {
  Choose("Box");
  EXPECT_TRUE(FindFormOrFrame("frmPainel")->As<TUniForm>()->modal());
  Choose("Site");
  EXPECT_THAT(session.Scripts().back(), HasSubstr("window.open('https:"));
  EXPECT_THAT(session.Commands("alert"), testing::IsEmpty());
  EXPECT_EQ(form.pages.PageCount(), 1);
}

TEST_F(Opening, TheAdministratorGateRefusesEveryAnswerButThePassword) {
  const auto opens_with = [&](std::string password) {
    session.WillAnswer({"frmInputBox.btnOk", "click", {}, {{"frmInputBox.ed1", password}}});
    Choose("Vault");
    return form.pages.PageCount() > 1;
  };
  EXPECT_FALSE(opens_with(""));
  session.root.SetSetting("admin_password_md5", AsciiLower(Md5Hex("sesame")));
  EXPECT_FALSE(opens_with("Sesame"));
  EXPECT_TRUE(opens_with("sesame"));
  EXPECT_EQ(State().varC_InputBox_Result1, "");
}

TEST_F(Opening, TheLimitAndSingleTabModeBoundThePages) {
  State().CONFIG_LAYOUT_TAB_MAX_OPENED = "2";
  OpenTitled("One");
  OpenTitled("Two");
  EXPECT_THROW(OpenTitled("Three"), EAbort);
  EXPECT_THAT(session.Commands("alert"), ElementsAre(HasSubstr("Max. of open Tabs( 2 )")));

  State().CONFIG_LAYOUT_TAB_MAX_OPENED = "abc";
  State().CONFIG_LAYOUT_TAB_OFF = "ON";
  OpenTitled("Three");
  EXPECT_EQ(form.pages.PageCount(), 3);
  EXPECT_EQ(form.pages.active_page()->caption(), "Three");
}

TEST_F(Opening, FailuresAreReportedAndLeaveNoTab) {
  Choose("Fish Fact");
  Choose("Broken");
  State().oPgGeneral = nullptr;
  Choose("Panel");
  EXPECT_THAT(session.Commands("alert"),
              ElementsAre(HasSubstr("Unregistered form class<br><strong>TFRMFISHFACT"), HasSubstr("no data"),
                          HasSubstr(State().MSG_BUGERROR_WITHOUT_PARENT_TO_SHOW)));
  EXPECT_EQ(form.pages.PageCount(), 1);
}

TEST_F(Opening, AThousandTabsOpenedAndClosedDoNotGrowTheSession) {
  const auto heap_after = [&](int rounds) {
    for (int i = 0; i < rounds; ++i) {
      Choose(i % 2 ? "My customers" : "Panel");
      PressTabBar("_closeTab", form.pages.active_page()->name());
      session.ForgetReplies();
    }
    return mallinfo2().uordblks;
  };
  const size_t settled = heap_after(20);
  const size_t components = form.ComponentCount() + UniApplication().ComponentCount();
  EXPECT_LT(heap_after(1000), settled + 8000);
  EXPECT_EQ(form.ComponentCount() + UniApplication().ComponentCount(), components);
}

}  // namespace
}  // namespace korvel
