#include "tests/support/form_test.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using Elements = FormTest;

std::string IdNumberOf(const TUniLabel& label) {
  return std::string(Before(After(After(label.caption(), " id="), "__"), "\""));
}

TEST_F(Elements, LabelsBecomeTheirMarkupAndStaySo) {
  State().MSG_SUCCESS = "Done";
  State().MSG_DANGER = "Danger";
  const struct {
    std::string_view hint, caption, expected;
  } cases[] = {
      {"[[bsh5:|cls:left-center]]", "<b>Settings</b>", "<h5>Settings</h5>"},
      {"[[cols:6|bsh5:]]", "Not first", "Not first"},
      {"[[cols:6|bsedit:]]", "Not a keyword", "Not a keyword"},
      {"[[zkalert:warning title:Take note]]", "Body",
       R"( <div class="zk-themed-alert zk-label-wrap">   <i class="fas fa-exclamation-triangle"></i>)"
       R"(   <div class="zk-themed-alert-content">     <div class="zk-themed-alert-title">Take note</div>)"
       R"(     <div>Body</div>   </div> </div>)"},
      {"[[zkalert:danger icon-off]]", "Body",
       R"( <div class="zk-danger-alert zk-label-wrap">   <div class="zk-danger-alert-content">)"
       R"(     <div class="zk-danger-alert-title"></div>     <div>Body</div>   </div> </div>)"},
      {"[[zkfeature:fab-github hover-off title:Code]]", "Body",
       R"(<div class="feature-tiles-no-hover">  <div class="feature-no-hover">    <div class="icon-no-hover">)"
       R"(      <i class="fab fa-github"></i>    </div>    <div class="description-no-hover">)"
       R"(      <h3>Code</h3>      <p>Body</p>    </div>  </div></div>)"},
      {"[[bsalert:success]]", "Body",
       R"(<div class="alert alert-success zk-label-wrap"><h5><i class="icon fas fa-check"></i> Done</h5>Body</div>)"},
      {"[[bsalert:danger icon-off]]", "Body",
       R"(<div class="alert alert-danger zk-label-wrap"><h5>Danger</h5>Body</div>)"},
      {"[[bsalert:info xyz]]", "Body", R"(<div class="alert alert-info zk-label-wrap">Body</div>)"},
      {"", R"(<div  class ="alert alert-success alert-dismissible"><h5>Old</h5>Body</div>)",
       R"(<div class="alert alert-success zk-label-wrap"><h5><i class="icon fas fa-check"></i> Done</h5>Body</div>)"},
      {"[[bslabel:fa-star]]", "Photo", R"(<i class="fas fa-camera "></i> Photo)"},
      {"[[bslabel:<b>Bold</b>]]", "", "<b>Bold</b> "},
      {"[[bsbtn:primary caption:Save]]", "",
       R"(<button type="submit" class="btn btn-primary ">Save</button>)"},
      {"[[bsedit:|texthint:Name]]", "", R"(<input type="text" class="form-control" placeholder="Name ">)"},
      {"[[bspassword:]]", "", R"(<input type="password" class="form-control" placeholder="">)"},
      {"[[bsemail:icon:at]]", "No blank", "No blank"},
      {"[[bsemail: icon:at texthint:Mail]]", "",
       R"(<div class="input-group mb-3"><div class="input-group-prepend"><span class="input-group-text">)"
       R"(<i class="fas fa-at"></i></span></div><input type="email" class="form-control" placeholder="Mail "></div>)"},
      {"[[bsmemo:rows:5]]", "", R"(<textarea class="form-control" rows="5"></textarea>)"},
      {"[[bsmemo:rows:x]]", "", R"(<textarea class="form-control" rows="3"></textarea>)"},
  };
  for (const auto& [hint, caption, expected] : cases) {
    auto& label = Add<TUniLabel>({.hint = hint, .caption = caption});
    Render(2);
    EXPECT_EQ(label.caption(), expected) << hint;
  }
}

TEST_F(Elements, OnlyLabelsThatPassForElementsLoseTheirFontStyle) {
  const TFont bold = {.style = fsBold};
  auto& plain = Add<TUniLabel>({.name = "labName", .hint = "[[cols:6]]", .font = bold});
  auto& by_name = Add<TUniLabel>({.name = "Label1", .font = bold});
  auto& by_key = Add<TUniLabel>({.hint = "[[hint:Help]]", .font = bold});
  Render();
  EXPECT_EQ(plain.font().style, fsBold);
  EXPECT_EQ(by_name.font().style, fsNone);
  EXPECT_EQ(by_key.font().style, fsNone);
}

TEST_F(Elements, AnAlertThatFillsItsParentKeepsFollowingIt) {
  auto& panel = Add<TUniPanel>({.bounds = {0, 0, 200, 100}});
  auto& alert = Add<TUniLabel>({.align = alClient, .hint = "[[bsalert:info]]"}, &panel);
  Render();
  panel.set_width(300);
  EXPECT_EQ(alert.bounds(), (Rect{1, 1, 298, 98}));
}

TEST_F(Elements, ACheckBoxShowsItsTagAndRaisesItsEvent) {
  auto& box = Add<TUniLabel>({.name = "chkOn", .hint = "[[bschk: field:ON]]", .tag = 1, .enabled = false});
  Render();
  const std::string number = IdNumberOf(box);
  EXPECT_EQ(
      ReplaceAll(box.caption(), "__" + number, "__N"),
      R"(<div class="form-check">  <input type="checkbox" checked=""disabled="" class="form-check-input")"
      R"( onclick="ajaxRequest( MainForm.htmlFrame, 'bschk' , ['bschk=1', 'chk=chkOn' , 'field=ON' ,)"
      R"( 'query=' , 'form=MainForm'] );" id="bschk_chkOn__N">)"
      R"(<label class="form-check-label" for="bschk_chkOn__N"></label></div>)");
  Render();
  EXPECT_NE(IdNumberOf(box), number);
}

TEST_F(Elements, ASwitchTakesItsFirstStateOnce) {
  auto& toggle = Add<TUniLabel>({.hint = "[[bsswt:1*]]"});
  Render();
  EXPECT_THAT(toggle.caption(), AllOf(HasSubstr("checked"), HasSubstr("custom-switch-on-success")));
  toggle.set_tag(0);
  Render();
  EXPECT_THAT(toggle.caption(), AllOf(Not(HasSubstr("checked")), HasSubstr("custom-switch-on-success")));
}

TEST_F(Elements, ARadioItemSendsThePartsOfItsName) {
  auto& item = Add<TUniLabel>({.name = "bsrgpCOLOR01_red_db"});
  for (const int tag : {1, 999, 0, -1, -999}) {
    item.set_tag(tag);
    Render();
    EXPECT_EQ(Contains(item.caption(), "checked"), tag > 0) << tag;
  }
  EXPECT_THAT(item.caption(), HasSubstr("['bsrgp=bsrgpCOLOR01_red_db', 'field=COLOR' , 'value=red' , "
                                        "'radio=1' , 'query=' , 'form=MainForm'] );"));
}

TEST_F(Elements, QuotesCannotLeaveAnEventCall) {
  auto& box = Add<TUniLabel>({.name = "a\"b", .hint = R"([[bschk: field:x'\"y]])"});
  Render();
  EXPECT_THAT(box.caption(), AllOf(HasSubstr(R"('chk=a&quot;b' , 'field=x\&#39;\\&quot;y')"),
                                   HasSubstr(R"(id="bschk_a&quot;b__)")));
}

}  // namespace
}  // namespace korvel
