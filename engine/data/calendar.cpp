/*
 * Converts between calendar dates and chart time, and counts units of time or finds their starts.
 * Both conversions go through a day number reckoned from 1 March of year 0. Units up to the week
 * are plain multiples of seconds, while months and years go through the date.
 */
#include "data/calendar.h"

#include "core/numbers.h"

namespace vizire {
namespace {

// Keeps the casts to integers below within range.
constexpr double farthestTime = 1e6 * 365 * secondsPerDay;
constexpr long long daysPer400Years = 146097;
constexpr long long daysFromMarchOfYear0 = 306;

// Rounds down where C++ rounds towards zero: -1 by 7 gives -1, not 0. The divisor must be
// positive.
long long floorDivide(long long dividend, long long divisor) { return dividend / divisor - (dividend % divisor < 0); }

// Valid only below Month; the table follows the order of the enumeration.
double fixedLength(TimeUnit unit) {
  constexpr double lengths[] = {1, secondsPerMinute, secondsPerHour, secondsPerDay, secondsPerWeek};
  return lengths[static_cast<int>(unit)];
}

}  // namespace

// Both directions count years from March, which puts the leap day last.
double chartTime(int year, int month, double day, double hour, double minute, double second) {
  const long long months = year * 12LL + month - 3, years = floorDivide(months, 12);
  // January of year 1 is month 10 of the March year 0: (153 * 10 + 2) / 5 is 306, and taking off
  // 306 gives day 0.
  const long long days = years * 365 + floorDivide(years, 4) - floorDivide(years, 100) + floorDivide(years, 400) +
                         (153 * (months - years * 12) + 2) / 5 - daysFromMarchOfYear0;
  return (static_cast<double>(days) + day - 1) * secondsPerDay + hour * secondsPerHour + minute * secondsPerMinute +
         second;
}

DateTime dateTimeOf(double time) {
  time = isGap(time) ? 0 : std::clamp(time, -farthestTime, farthestTime);
  const long long days = floorDivide(static_cast<long long>(std::floor(time)), 86400);
  const double seconds = time - static_cast<double>(days) * secondsPerDay;

  const long long era = floorDivide(days + daysFromMarchOfYear0, daysPer400Years);
  const int dayOfEra = static_cast<int>(days + daysFromMarchOfYear0 - era * daysPer400Years);
  // Takes out the leap days before dividing. The last day of an era, 146096, gives 145999 / 365 =
  // 399; without the last term it would give year 400.
  const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int monthFromMarch = (5 * dayOfYear + 2) / 153;

  DateTime date;
  date.day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
  date.month = (monthFromMarch + 2) % 12 + 1;
  // January and February end the March year, so they belong to the next calendar year.
  date.year = static_cast<int>(era * 400) + yearOfEra + (date.month <= 2);
  // For a time just below midnight the subtraction can round up to 86400 seconds; the limit keeps
  // the hour at 23.
  const int minutes = std::min(static_cast<int>(seconds) / 60, 24 * 60 - 1);
  date.hour = minutes / 60;
  date.minute = minutes % 60;
  date.second = seconds - minutes * 60;
  // Day 0 is a Monday and gives 1.
  date.weekDay = static_cast<int>(days + 1 - floorDivide(days + 1, 7) * 7);
  return date;
}

double unitsBefore(double time, TimeUnit unit) {
  if (unit < TimeUnit::Month) return std::floor(time / fixedLength(unit));
  const DateTime date = dateTimeOf(time);
  return unit == TimeUnit::Year ? date.year : date.year * 12.0 + date.month - 1;
}

double startOfUnit(double count, TimeUnit unit) {
  if (unit < TimeUnit::Month) return count * fixedLength(unit);
  // Month 12 is passed as month 13 of year 0, which carries into January of year 1.
  return unit == TimeUnit::Year ? chartTime(floorToInt(count), 1, 1) : chartTime(0, floorToInt(count) + 1, 1);
}

}  // namespace vizire
