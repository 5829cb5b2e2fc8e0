/*
 * Checks radio groups and check boxes that are made of plain labels. A radio item's name carries
 * its field, sequence and value, and a tag of 1 marks the clicked item. Reading a group therefore
 * means finding the tagged label of the same field on the form and splitting its name. Captions
 * hold the drawn state, which can differ from the tags.
 */
#include "platform/base/error.h"
#include "tests/support/form_test.h"

namespace korvel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Options = FormTest;

TEST_F(Options, RadioNamesSplitIntoFieldSequenceAndValue) {
  // The two digits before the value end the field, so "MY_FIELD02_b" keeps its inner underscore. A
  // closing "_db" is dropped from the value, but "dbase" only begins with those letters and stays
  // whole.
  const struct {
    std::string_view name, field, sequence, value;
  } cases[] = {
      {"bsrgpCOLOR01_red_db", "COLOR", "01", "red"},
      {"bsrgpMY_FIELD02_b", "MY_FIELD", "02", "b"},
      {"bsrgpENGINE03_dbase", "ENGINE", "03", "dbase"},
      {"bsrgpSIZE04", "SIZE", "04", ""},
      {"_", "", "", ""},
  };
  for (const auto& [name, field, sequence, value] : cases) {
    EXPECT_EQ(dm_zk()->zk_GetParamFromRGP(name, rptFIELD), field);
    EXPECT_EQ(dm_zk()->zk_GetParamFromRGP(name, rptSEQ), sequence);
    EXPECT_EQ(dm_zk()->zk_GetParamFromRGP(name, rptVALUE), value);
  }
}

TEST_F(Options, AGroupIsReadFromTheClickedItemOfItsOwnField) {
  // This item is clicked and its field begins with COLOR, so a match on the beginning alone would
  // wrongly read "white".
  Add<TUniLabel>({.name = "bsrgpCOLORBG01_white", .tag = 1});
  auto& red = Add<TUniLabel>({.name = "bsrgpCOLOR01_red"});
  auto& blue = Add<TUniLabel>({.name = "bsrgpColor03_Blue_db"});

  dm_zk()->zk_RgpCheck(form, red.name(), true, true);
  EXPECT_THAT(red.caption(), HasSubstr("checked"));
  // Checking has drawn the mark but hasn't made red the clicked item, so the group still reads as
  // index 0 with no value.
  EXPECT_EQ(dm_zk()->zk_GetItemIndexFromRgp(red), 0);
  EXPECT_EQ(dm_zk()->zk_GetValueFromRgp(red), "");

  blue.set_tag(1);
  // Any item of the group can be asked. "Color" matches "COLOR" in any case; "03" gives index 3,
  // and "Blue_db" gives "blue".
  EXPECT_EQ(dm_zk()->zk_GetItemIndexFromRgp(red), 3);
  EXPECT_EQ(dm_zk()->zk_GetValueFromRgp(red), "blue");

  dm_zk()->zk_RgpInitialize(form);
  EXPECT_EQ(blue.tag(), -1);
  EXPECT_EQ(red.tag(), 999);
}

TEST_F(Options, ASequenceThatIsNoNumberIsReportedAndAborts) {
  // "xx" stands where the two digits belong. The user sees an alert with the service's name before
  // EAbort ends the action.
  auto& item = Add<TUniLabel>({.name = "bsrgpCOLORxx_red", .tag = 1});
  EXPECT_THROW(dm_zk()->zk_GetItemIndexFromRgp(item), EAbort);
  EXPECT_THAT(session.Commands("alert"), ElementsAre(HasSubstr("bsrgp( zk_GetItemIndexFromRgp )")));
}

TEST_F(Options, DisablingAlsoSwitchesOff) {
  auto& box = Add<TUniLabel>({.name = "chkNews", .hint = "[[bschk:]]", .tag = 1});
  // A name that isn't on the form is passed over without an error.
  dm_zk()->zk_ChkEnabled(form, "missing", false, true);
  dm_zk()->zk_ChkEnabled(form, "chkNews", false, true);
  EXPECT_THAT(box.caption(), AllOf(HasSubstr("disabled"), testing::Not(HasSubstr("checked"))));
  // With the last argument false the label is enabled but its caption isn't redrawn, so it still
  // says disabled.
  dm_zk()->zk_ChkEnabled(form, "chkNews", true, false);
  EXPECT_TRUE(box.enabled());
  EXPECT_EQ(dm_zk()->zk_GetTagFromChk(box), 1);
  EXPECT_THAT(box.caption(), HasSubstr("disabled"));
}

}  // namespace
}  // namespace korvel
