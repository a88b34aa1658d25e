// Chart time: seconds since 0001-01-01 00:00, a Monday, in the proleptic Gregorian calendar, without time zones.
#pragma once

namespace vizire {

inline constexpr double secondsPerMinute = 60, secondsPerHour = 3600, secondsPerDay = 86400;
inline constexpr double secondsPerWeek = 7 * secondsPerDay;
inline constexpr double unixEpoch = 719162 * secondsPerDay;

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0;
  double second = 0;
  int weekDay = 1;  // 0 is Sunday
};

// A part beyond its range carries into the next: month 13 is January of the next year, day 0 the eve of the first.
double chartTime(int year, int month, double day, double hour = 0, double minute = 0, double second = 0);

// Times more than a million years away are taken as that far.
DateTime dateTimeOf(double time);

enum class TimeUnit { Second, Minute, Hour, Day, Week, Month, Year };

// How many whole units lie before the time, and the time at which unit number `count` starts. Months and years are
// counted from year 0, so that multiples fall on round dates; weeks begin on Monday.
double unitsBefore(double time, TimeUnit unit);
double startOfUnit(double count, TimeUnit unit);

}  // namespace vizire
