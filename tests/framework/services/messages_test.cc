/*
 * Loads the interface texts for one language after another and checks which set lands in the
 * session state. A load writes only the texts its language has, so whatever an earlier load left
 * shows through the gaps. The order of loads within a test therefore matters.
 */
#include "framework/services/messages.h"

#include <gmock/gmock.h>

#include "tests/support/framework_session.h"

namespace korvel {
namespace {

class Messages : public testing::Test, public FrameworkSession {
 protected:
  Messages() { Start(); }

  const SessionState& Load(std::string_view language) {
    // The returned reference is the live state, so a later Load changes what it shows.
    State().CONFIG_LANGUAGE = language;
    zk_LoadMessages();
    return State();
  }
};

TEST_F(Messages, EachLanguageGetsItsSet) {
  // The three rows that expect no text must come first: once "pt" has set "Sim", a language
  // without texts would still show it. pt_PT is recognised as a language although no text is
  // loaded for it, and Thai answers with the English "Yes".
  const struct {
    std::string_view code;
    TZKLanguagesType language;
    std::string_view yes;
  } cases[] = {
      {"fa", ltUNDEF, ""},    {"ar_SA", ltUNDEF, ""}, {"pt_PT", ltpt_PT, ""},    {"pt", ltpt_BR, "Sim"},
      {"en", lten_US, "Yes"}, {"es", ltes_ES, "Sí"},  {"en_GB", lten_GB, "Yes"}, {"fr", ltfr_FR, "Oui"},
      {"de", ltde_DE, "Ja"},  {"it", ltit_IT, "Sì"},  {"tr", lttr_TR, "Evet"},   {"ru", ltru_RU, "Да"},
      {"th", ltth_TH, "Yes"}, {"ar", ltar_SA, "نعم"},
  };
  for (const auto& [code, language, yes] : cases) {
    EXPECT_EQ(Load(code).MSG_YES, yes) << code;
    EXPECT_EQ(State().varLT_Lang, language) << code;
  }
  EXPECT_EQ(Load("zn_CH").MNU_TOOLS_SETTINGS, "AJUSTES");
  EXPECT_EQ(Load("en_GB").MNU_TOOLS_SETTINGS, "SETTINGS");
}

TEST_F(Messages, AGapLeavesTheFieldAsItWas) {
  EXPECT_EQ(Load("it").MSG_VALIDATE_BLANK_FIELD, "");
  Load("en");
  // Italian has no text for this field, so the English one stays.
  EXPECT_EQ(Load("it").MSG_VALIDATE_BLANK_FIELD, "Field %s cannot be empty");
}

TEST_F(Messages, ComposesTwoTexts) {
  // The table name is built into the text while it loads, so it has to be set before Load. Its
  // braces must come through unchanged.
  State().varC_LastErrorMsg = "{orders}";
  EXPECT_THAT(Load("en").MSG_BUGERROR_REGISTER_CAN_NOT_DELETE,
              testing::EndsWith("\r\nin table: {orders}\r\n\r\nExclusion is not allowed."));
  const SessionState& arabic = Load("ar");
  EXPECT_EQ(arabic.MSG_VALIDATE_INVALID_VALUE,
            "فقط " + std::string(arabic.VALUE_YES) + " أو " + std::string(arabic.VALUE_NO) + " صالح");
}

}  // namespace
}  // namespace korvel
