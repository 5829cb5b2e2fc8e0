/*
 * Picks report periods by caption under a frozen clock and compares the start and end dates left
 * in the session state. A preset is recognised by its caption text in the state, not by an
 * identifier, so the tests set that text before they pick. The rows sit on the edges where date
 * arithmetic goes wrong: leap days, month ends and the turn of the year.
 */
#include <gtest/gtest.h>

#include "tests/support/framework_session.h"

namespace korvel {
namespace {

using namespace std::chrono;
using Texts = InterfaceTexts;

class DatePresets : public testing::Test {
 protected:
  DatePresets() { session.Open(); }

  std::string Pick(std::string_view caption, year_month_day today) {
    // The clock stands at 15:00 local time, so a time of day is present that must not shift the
    // dates. It has to live until the service has read today's date.
    const FrozenClock clock(local_days{today} + 15h);
    dm_zk()->zk_ReportDateInterval(caption);
    return FormatDateTime("yyyy-MM-dd", State().varD_DtIni) + " " +
           FormatDateTime("yyyy-MM-dd", State().varD_DtEnd);
  }

  FrameworkSession session;
};

TEST_F(DatePresets, GiveTheirPeriods) {
  // Weeks run from Sunday to Saturday: 7 January 2024 is a Sunday and 13 January a Saturday, and
  // both give the same week. Fortnights split a month into days 1 to 15 and 16 to its end, so from
  // 1 March 2024 the last one is 16 to 29 February.
  const struct {
    std::string_view Texts::*caption;
    year_month_day today;
    std::string_view period;
  } cases[] = {
      {&Texts::MSG_DATE_INTERVALS_ALL, 2024y / 1 / 7, "1800-01-01 5000-01-01"},
      {&Texts::MSG_DATE_INTERVALS_ALL_UNTIL_TODAY, 2024y / 1 / 7, "1800-01-01 2024-01-07"},
      {&Texts::MSG_DATE_INTERVALS_BEFORE_YESTERDAY, 2024y / 3 / 1, "2024-02-28 2024-02-28"},
      {&Texts::MSG_DATE_INTERVALS_AFTER_TOMORROW, 2023y / 12 / 31, "2024-01-02 2024-01-02"},
      {&Texts::MSG_DATE_INTERVALS_THIS_WEEK, 2024y / 1 / 7, "2024-01-07 2024-01-13"},
      {&Texts::MSG_DATE_INTERVALS_THIS_WEEK, 2024y / 1 / 13, "2024-01-07 2024-01-13"},
      {&Texts::MSG_DATE_INTERVALS_LAST_WEEK, 2024y / 1 / 13, "2023-12-31 2024-01-06"},
      {&Texts::MSG_DATE_INTERVALS_THIS_FORTNIGHT, 2024y / 2 / 15, "2024-02-01 2024-02-15"},
      {&Texts::MSG_DATE_INTERVALS_THIS_FORTNIGHT, 2024y / 2 / 16, "2024-02-16 2024-02-29"},
      {&Texts::MSG_DATE_INTERVALS_LAST_FORTNIGHT, 2024y / 1 / 15, "2023-12-16 2023-12-31"},
      {&Texts::MSG_DATE_INTERVALS_LAST_FORTNIGHT, 2024y / 3 / 1, "2024-02-16 2024-02-29"},
      {&Texts::MSG_DATE_INTERVALS_LAST_FORTNIGHT, 2024y / 3 / 16, "2024-03-01 2024-03-15"},
      {&Texts::MSG_DATE_INTERVALS_NEXT_FORTNIGHT, 2024y / 4 / 15, "2024-04-16 2024-04-30"},
      {&Texts::MSG_DATE_INTERVALS_NEXT_FORTNIGHT, 2024y / 12 / 31, "2025-01-01 2025-01-15"},
      {&Texts::MSG_DATE_INTERVALS_LAST_MONTH, 2024y / 3 / 31, "2024-02-01 2024-02-29"},
      {&Texts::MSG_DATE_INTERVALS_NEXT_MONTH, 2024y / 12 / 31, "2025-01-01 2025-01-31"},
      {&Texts::MSG_DATE_INTERVALS_THIS_BIMESTER, 2023y / 1 / 31, "2023-01-01 2023-02-28"},
      {&Texts::MSG_DATE_INTERVALS_THIS_QUARTER, 2024y / 5 / 31, "2024-04-01 2024-06-30"},
      {&Texts::MSG_DATE_INTERVALS_THIS_SEMESTER, 2024y / 12 / 1, "2024-07-01 2024-12-31"},
      {&Texts::MSG_DATE_INTERVALS_LAST_YEAR, 2024y / 2 / 29, "2023-01-01 2023-12-31"},
  };
  for (const auto& [caption, today, period] : cases) {
    // Only the caption under test reads "picked" while its row runs. It is changed again
    // afterwards, or an earlier preset could answer for a later row.
    State().*caption = "picked";
    EXPECT_EQ(Pick("picked", today), period);
    State().*caption = "other";
  }
}

TEST_F(DatePresets, AnUnknownCaptionKeepsThePeriodAndResetsTheWorkingDate) {
  State().MSG_DATE_INTERVALS_LAST_MONTH = "Last month";
  Pick("Last month", 2024y / 3 / 31);
  // One month back from 31 March has no day 31, so the working day is cut to 29, the end of
  // February 2024.
  EXPECT_EQ(State().varI_Day1, 29);
  EXPECT_EQ(State().varI_Month1, 2);
  EXPECT_EQ(State().varI_Month2, 3);

  // The lower-case "l" matches no caption, so the February period stays. The working month still
  // moves to May, today's month.
  EXPECT_EQ(Pick("last month", 2024y / 5 / 2), "2024-02-01 2024-02-29");
  EXPECT_EQ(State().varI_Month1, 5);
}

}  // namespace
}  // namespace korvel
