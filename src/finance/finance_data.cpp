// The price data, the choice of date labels for the shared axis, and the tool tips of the price layers.
#include <cmath>

#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

// Takes the price series from a script and derives from them what the shared time axis and the
// tool tips show. setData comes first, since it fills the time stamps and the number of hidden
// points that the label choice and the tool tip format read. Both pick a format by comparing time
// spans, in seconds, with the limits below, where a month is 30 days and a year 360.
constexpr double hours6 = 21600, day = 86400, days7 = 604800, days30 = 2592000, days60 = 5184000, days90 = 7776000,
                 days360 = 31104000, days720 = 62208000;

// A series is an array of variants, as a script makes it; any other value is a type mismatch.
Variant arrayOfVariants(const Variant& value) {
  // The type must match exactly, so an array of doubles fails just as a plain number does.
  if (value.vt != (VT_ARRAY | VT_VARIANT)) throw Error(RuntimeError::TypeMismatch);
  return value;
}

long count(const Variant& series) { return series.upperBound() + 1; }

// The members are stored one at a time, so a type mismatch in a later argument leaves the earlier
// series already replaced.
Variant setData(Call& call) {
  FinanceChart& self = call.self<FinanceChart>();
  const Variant& extraPoints = call[6];
  self.timeStamps = arrayOfVariants(self.rootObject.call("CTime", {call[0]}));
  self.highData = arrayOfVariants(call[1]);
  self.lowData = arrayOfVariants(call[2]);
  self.openData = arrayOfVariants(call[3]);
  self.closeData = arrayOfVariants(call[4]);
  // Zero or less becomes 0, so extraPoints can serve as the index of the first shown point.
  self.extraPoints = extraPoints > 0_i2 ? extraPoints.toLong() : 0;

  // Volumes in the largest unit of a thousand to the power k that is not above the largest of them.
  const Variant& volumes = call[5];
  const double largest = AM(self, volumes).max().toDouble();
  // A largest volume of 2,500,000 is below 1000^3 but not below 1000^2, so k stops at 2 and that
  // volume is stored as 2.5 with the unit M. Below 1000, k reaches 0 and the volumes are divided
  // by 1.
  int k = 3;
  while (k > 0 && std::pow(1000.0, k) > largest) --k;
  self.volData = AM(self, volumes).div(std::pow(1000.0, k)).result();
  constexpr const wchar_t* units[] = {L"", L"K", L"M", L"B"};
  self.volUnit = units[k];
  return {};
}

Variant getToolTipDateFormat(Call& call) { return call.self<FinanceChart>().getToolTipDateFormat(); }

}  // namespace

// Searches from the end; -1 means an empty series or one of gaps only, so test the result before
// using it as an index.
long FinanceChart::lastValidIndex(const Variant& series) const {
  for (long i = series.upperBound(); i >= 0; --i) {
    if (series.at(i) != noValue()) return i;
  }
  return -1;
}

// A close of 0 is passed over like a gap, because addPerformance divides by the result.
Variant FinanceChart::firstValidClose() const {
  for (long i = extraPoints; i <= closeData.upperBound(); ++i) {
    const Variant close = closeData.at(i);
    if (close != 0_i2 && close != noValue()) return close;
  }
  return noValue();
}

// Labels at least timeLabelSpacing pixels apart, at the starts of years, months, days or hours, whichever the
// spacing of the visible points calls for.
void FinanceChart::applyDateLabels(const Variant& axis) {
  dateLabelsGiven = dateLabelSettings();
  axis.call("setLabels2", {timeStamps});
  const long points = count(timeStamps);
  // Past this line points - 1 and extraPoints are both valid indices.
  if (points <= extraPoints) return;
  const long visible = points - extraPoints;
  const long plotWidth = checkedInteger(1LL * chartWidth - leftMargin - rightMargin);
  // 250 visible points, 50 pixels a label and a plot 600 wide give 12500 / 600 = 20.8, so every
  // 21st point may have a label.
  long labelStep =
      (Int(Variant(checkedInteger(1LL * visible * timeLabelSpacing)) / Variant(plotWidth)) + 1_i2).toLong();
  const double span = (timeStamps.at(points - 1) - timeStamps.at(extraPoints)).toDouble();
  // The time that one label's width covers: 360 days over 600 pixels at 50 a label is 30 days.
  double interval = span / plotWidth * timeLabelSpacing;
  // True where each point has room for its own label, as with 10 points at 50 pixels in 600. The
  // gap between the last two points then decides the format; a lone point counts as a day.
  if (visible * interval <= span) {
    labelStep = 1;
    interval = points > 1 ? (timeStamps.at(points - 1) - timeStamps.at(points - 2)).toDouble() : day;
  }

  const auto filter = [&](const char* name, Values arguments = {}) { return rootObject.call(name, arguments); };
  // The tests run from coarse to fine, and a long span moves a shorter interval up a unit: 100
  // days gets year labels over 800 days but month labels over 400.
  if (interval > days360 || (interval > days90 && span >= days720)) {
    axis.run("setMultiFormat2", {filter("StartOfYearFilter"), yearFormat, labelStep});
  } else if (interval >= days30 || (interval > days7 && span >= days60)) {
    // The step here counts months, not points: 45 days / 31 is 1.45, which gives 2, and the result
    // is at least 1 month.
    const long months = static_cast<long>(std::floor(interval / 31 / day)) + 1;
    axis.run("setMultiFormat",
             {filter("StartOfYearFilter"), firstMonthFormat, filter("StartOfMonthFilter", {months}), otherMonthFormat});
    axis.run("setMultiFormat2", {filter("StartOfMonthFilter"), L"-", 1_i2, false});
  } else if (interval >= day || (interval > hours6 && span >= day)) {
    axis.run("setMultiFormat", {filter("StartOfMonthFilter"), firstDayFormat, filter("StartOfDayFilter", {1_i2, 0.5}),
                                otherDayFormat, labelStep});
  } else {
    axis.run("setMultiFormat", {filter("StartOfDayFilter", {1_i2, 0.5}), firstHourFormat,
                                filter("StartOfHourFilter", {1_i2, 0.5}), otherHourFormat, labelStep});
  }
}

// The line feed keeps neighbouring formats apart, so moving a character from one to the next still
// changes the text.
std::wstring FinanceChart::dateLabelSettings() const {
  std::wstring settings = std::to_wstring(timeLabelSpacing);
  for (const std::wstring* format : {&yearFormat, &firstMonthFormat, &otherMonthFormat, &firstDayFormat,
                                     &otherDayFormat, &firstHourFormat, &otherHourFormat})
    settings += L'\n' + *format;
  return settings;
}

// From the first time stamp, hidden ones included, over all of them.
std::wstring FinanceChart::getToolTipDateFormat() const {
  const long points = count(timeStamps);
  // Also keeps the division below from meeting zero points.
  if (points == 0 || points <= extraPoints) return toolTipHourFormat;
  // Ten weekday stamps from a Monday to the Friday of the next week span 11 days, so the average
  // is 1.1 days and the day format is chosen.
  const double average = ((timeStamps.at(points - 1) - timeStamps.at(0)) / Variant(points)).toDouble();
  if (average >= days30) return toolTipMonthFormat;
  if (average >= day) return toolTipDayFormat;
  return toolTipHourFormat;
}

std::wstring FinanceChart::getPriceToolTip() const {
  return L"title='" + getToolTipDateFormat() + L" Op:{open|" + generalFormat + L"}, Hi:{high|" + generalFormat +
         L"}, Lo:{low|" + generalFormat + L"}, Cl:{close|" + generalFormat + L"}'";
}

// The order of the parameter names is the order of call[0] to call[6] in setData, so change both
// together.
const Family& dataMembers() {
  static const Family family(
      nullptr,
      {
          financeMember(
              "setData", {"timeStamps", "highData", "lowData", "openData", "closeData", "volData", "extraPoints"},
              setData,
              "Sets the prices and volumes of each time stamp, dates or chart times. The first "
              "extraPoints points only warm the indicators up and are not shown. Volumes are shown in "
              "thousands (K), millions (M) or billions (B), the largest unit not above the largest volume. The prices "
              "are arrays of variants, as VBScript makes them; any other value, a JScript array among them, "
              "is a type mismatch."),
          financeMember("getToolTipDateFormat", {}, getToolTipDateFormat,
                        "The date format of the tool tips that suits the spacing of the time stamps."),
      });
  return family;
}

}  // namespace zintaro::finance
