// Between automation dates and chart time.
#include <cmath>

#include "api/root.h"

namespace zintaro {
namespace {

constexpr double secondsPerDay = 86400;

// The choice rests on whether the second argument was passed at all, not on its value.
Variant chartTime(Call& call) { return call[1].isMissing() ? call.own("chartTime2", {call[0]}) : forward(call); }

// Day 0 of chart time, 1 January of year 1, is a Monday in the Gregorian calendar, hence the added
// 1. Time 0 gives 1, and 518400, six days on, gives 7 % 7 = 0, a Sunday.
Variant getChartWeekDay(Call& call) { return Int(call.own("CTime", {call[0]}) / secondsPerDay + 1.0) % 7_i2; }

Variant CTime(Call& call) {
  const Variant& time = call[0];
  // CTime2 calls back here for each element, so an array inside an array is converted too.
  if (startup::IsArrayLike(time)) return call.own("CTime2", {time});
  if (time.valueType() != VT_DATE) return time;

  UDATE parts;
  check(VarUdateFromDate(time.value().dblVal, 0, &parts));
  const auto part = [](WORD value) { return static_cast<short>(value); };
  const SYSTEMTIME& date = parts.st;
  // With all six parts passed, chartTime finds its second argument and does not take the year for
  // seconds since 1970. Fractions of a second are not passed on.
  return call.own("chartTime", {part(date.wYear), part(date.wMonth), part(date.wDay), part(date.wHour),
                                part(date.wMinute), part(date.wSecond)});
}

// Before 30 December 1899 an automation date counts days backwards, but the time of day still forwards.
Variant composeDate(short year, short month, short day, long seconds) {
  UDATE parts{};
  parts.st.wYear = year, parts.st.wMonth = month, parts.st.wDay = day;
  DATE days;
  check(VarDateFromUdate(&parts, 0, &days));
  // A full day of seconds carries into the date first: 86400 becomes midnight of the next day.
  days += seconds / 86400;
  const double timeOfDay = seconds % 86400 / secondsPerDay;
  // 06:00 on 29 December 1899 is day -1 and 0.25 of a day, so -1.25. Adding would give -0.75,
  // which stands for 18:00 on 30 December.
  return Variant::date(days < 0 ? days - timeOfDay : days + timeOfDay);
}

Variant NTime(Call& call) {
  const Variant& time = call[0];
  if (time.isEmpty() || time.isNull()) return {};
  if (startup::IsArrayLike(time)) return call.own("NTime2", {time});

  const Variant ymd = call.own("getChartYMD", {time}).toLong();
  const Variant seconds = time - secondsPerDay * Int(time / secondsPerDay);
  // 20240315 comes apart as 2024, then 202403 % 100 = 3, then 15.
  return composeDate(Int(ymd / 10000).toShort(), (Int(ymd / 100) % 100).toShort(), (ymd % 100).toShort(),
                     Variant(seconds.toDouble()).toLong());
}

}  // namespace

const Family& timeMembers() {
  // Built on the first call and kept, so the reference stays valid for later callers.
  static const Family family(
      nullptr,
      {
          function(
              "chartTime", {"y", optional("m"), {"d", 1}, {"h", 0}, {"N", 0}, {"s", 0}},
              "The chart time (seconds since the start of year 1) of a date and time; with y alone, chartTime2(y).")
              .handledBy(chartTime),
          function("chartTime2", {"t"}, "The chart time of t seconds since the start of 1970."),
          function("getChartWeekDay", {"t"}, "The day of the week of a date or chart time: 0 is Sunday.")
              .computedBy(getChartWeekDay),
          function("getChartYMD", {"t"}, "The date of a chart time as the number yyyymmdd."),
          function("CTime", {"t"}, "The chart time of a date, or of each in an array. Other values stay as they are.")
              .computedBy(CTime),
          function("CTime2", {"t"}, "CTime of each element of an array.").computedBy([](Call& call) {
            return eachElement(call, "CTime");
          }),
          function("NTime", {"t"}, "The date of a chart time, or of each in an array, to the second.")
              .computedBy(NTime),
          function("NTime2", {"t"}, "NTime of each element of an array.").computedBy([](Call& call) {
            return eachElement(call, "NTime");
          }),
      });
  return family;
}

}  // namespace zintaro
