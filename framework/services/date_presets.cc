// The named periods that report and filter screens offer.
#include <algorithm>
#include <chrono>

#include "framework/services/dm_zk.h"
#include "framework/state/state.h"

namespace korvel {
namespace {

using namespace std::chrono;

struct Period {
  local_days first;
  local_days last;
};

constexpr local_days kEarliestDay{1800y / January / 1};
constexpr local_days kLatestDay{5000y / January / 1};
constexpr day kEndOfFirstFortnight{15};

void SetWorkingDate(year_month_day date) {
  State().varI_Year1 = static_cast<uint16_t>(int{date.year()});
  State().varI_Month1 = static_cast<uint16_t>(unsigned{date.month()});
  State().varI_Day1 = static_cast<uint16_t>(unsigned{date.day()});
}

void RecordToday(year_month_day today) {
  SetWorkingDate(today);
  DateRangeState& state = State();
  state.varW_Year = state.varI_Year2 = state.varI_Year1;
  state.varW_Month = state.varI_Month2 = state.varI_Month1;
  state.varW_Day = state.varI_Day2 = state.varI_Day1;
}

// Gives the month that the working date lands in.
year_month MoveWorkingDate(year_month_day today, months distance) {
  const year_month target = today.year() / today.month() + distance;
  SetWorkingDate(target / std::min(today.day(), (target / last).day()));
  return target;
}

Period Months(year_month first, int count) {
  return {local_days{first / 1}, local_days{(first + months{count - 1}) / last}};
}

// The functions below take the distance from the period that holds today, or the period's length.

Period Everything(year_month_day, int) { return {kEarliestDay, kLatestDay}; }
Period UntilToday(year_month_day today, int) { return {kEarliestDay, local_days{today}}; }

Period Day(year_month_day today, int distance) {
  const local_days day = local_days{today} + days{distance};
  return {day, day};
}

Period Week(year_month_day today, int distance) {
  const days since_sunday = weekday{local_days{today}} - Sunday;
  State().varI_Temp1 = static_cast<int>(since_sunday.count()) + 1;
  const local_days sunday = local_days{today} - since_sunday + weeks{distance};
  return {sunday, sunday + days{6}};
}

Period Fortnight(year_month_day today, int distance) {
  // Counted from the first half of this month, so -1 and 2 lie in its neighbours.
  const int half = (today.day() > kEndOfFirstFortnight ? 1 : 0) + distance;
  const year_month month = MoveWorkingDate(today, months{half < 0 ? -1 : half / 2});
  const Period whole = Months(month, 1);
  const local_days middle{month / kEndOfFirstFortnight};
  return half % 2 == 0 ? Period{whole.first, middle} : Period{middle + days{1}, whole.last};
}

Period Month(year_month_day today, int distance) {
  return Months(MoveWorkingDate(today, months{distance}), 1);
}

Period PartOfYear(year_month_day today, int length) {
  const int months_gone = static_cast<int>((today.month() - January).count());
  return Months(today.year() / January + months{months_gone / length * length}, length);
}

Period Year(year_month_day today, int distance) {
  const year target = today.year() + years{distance};
  State().varI_Year1 = static_cast<uint16_t>(int{target});
  return Months(target / January, 12);
}

// The first equal caption decides, and a language may repeat one.
constexpr struct {
  std::string_view InterfaceTexts::*caption;
  Period (*period)(year_month_day today, int argument);
  int argument = 0;
} kPresets[] = {
    {&InterfaceTexts::MSG_DATE_INTERVALS_ALL, Everything},
    {&InterfaceTexts::MSG_DATE_INTERVALS_ALL_UNTIL_TODAY, UntilToday},
    {&InterfaceTexts::MSG_DATE_INTERVALS_TODAY, Day},
    {&InterfaceTexts::MSG_DATE_INTERVALS_YESTERDAY, Day, -1},
    {&InterfaceTexts::MSG_DATE_INTERVALS_BEFORE_YESTERDAY, Day, -2},
    {&InterfaceTexts::MSG_DATE_INTERVALS_TOMORROW, Day, 1},
    {&InterfaceTexts::MSG_DATE_INTERVALS_AFTER_TOMORROW, Day, 2},
    {&InterfaceTexts::MSG_DATE_INTERVALS_THIS_WEEK, Week},
    {&InterfaceTexts::MSG_DATE_INTERVALS_LAST_WEEK, Week, -1},
    {&InterfaceTexts::MSG_DATE_INTERVALS_NEXT_WEEK, Week, 1},
    {&InterfaceTexts::MSG_DATE_INTERVALS_THIS_FORTNIGHT, Fortnight},
    {&InterfaceTexts::MSG_DATE_INTERVALS_LAST_FORTNIGHT, Fortnight, -1},
    {&InterfaceTexts::MSG_DATE_INTERVALS_NEXT_FORTNIGHT, Fortnight, 1},
    {&InterfaceTexts::MSG_DATE_INTERVALS_THIS_MONTH, Month},
    {&InterfaceTexts::MSG_DATE_INTERVALS_LAST_MONTH, Month, -1},
    {&InterfaceTexts::MSG_DATE_INTERVALS_NEXT_MONTH, Month, 1},
    {&InterfaceTexts::MSG_DATE_INTERVALS_THIS_BIMESTER, PartOfYear, 2},
    {&InterfaceTexts::MSG_DATE_INTERVALS_THIS_QUARTER, PartOfYear, 3},
    {&InterfaceTexts::MSG_DATE_INTERVALS_THIS_SEMESTER, PartOfYear, 6},
    {&InterfaceTexts::MSG_DATE_INTERVALS_THIS_YEAR, Year},
    {&InterfaceTexts::MSG_DATE_INTERVALS_LAST_YEAR, Year, -1},
};

}  // namespace

void tdm_zk::zk_ReportDateInterval(std::string_view pPeriod) {
  const year_month_day today{DayOf(Now())};
  RecordToday(today);
  for (const auto& preset : kPresets) {
    if (State().*preset.caption != pPeriod) continue;
    const Period period = preset.period(today, preset.argument);
    State().varD_DtIni = period.first;
    State().varD_DtEnd = period.last;
    return;
  }
}

}  // namespace korvel
