// RanTable, RanSeries and FinanceSimulator: data made up by the engine from a seed.
#include "finance/data.h"

namespace zintaro {
namespace {

// Describes three data-making classes to the binding layer: their members, parameter names,
// defaults and help texts, while the numbers themselves come from the engine. Each class function
// builds its tables on the first call and returns the same object afterwards. Members go to the
// engine as declared, except setCol and getSeries, which pass through rangeOrWalk because one name
// covers two forms. The two constants are the default limits of a walk; they lie just inside the
// range of a double, so a walk without given limits is in practice unbounded.
constexpr double least = -1e308, greatest = 1e308;

// Without a fourth argument, values in a range; with one, a random walk.
Variant rangeOrWalk(Call& call) {
  // The fourth argument decides, which is why p4 is declared optional without a default: a default
  // would hide that it was left out. The short form passes on three arguments and drops p5 and p6.
  if (call[3].isMissing()) return send(call, {call[0], call[1], call[2]});
  // The target is found by adding 2 to the member's own name, so whatever uses this handler needs
  // a sibling so named that takes six arguments. For example, setCol(0, 100, -1, 1) becomes
  // setCol2 with column 0, start 100, steps from -1 to 1 and the default limits.
  return call.own(std::string(call.slot().member->name) + "2", {call[0], call[1], call[2], call[3], call[4], call[5]});
}

}  // namespace

// The walks of setCol2 have no effective lower limit by default, but setHLOCCols starts from a
// limit of 0, so that prices do not fall below zero unless the caller allows it. It fills four
// columns, so i = 2 overwrites columns 2 to 5.
const ClassInfo& ranTableClass() {
  static const Family members(
      "RanTable",
      {
          procedure(
              "setCol", {"colNo", "minValue", "maxValue", optional("p4"), {"p5", least}, {"p6", greatest}},
              "Fills a column with values from minValue to maxValue; with a fourth argument, the same as setCol2.")
              .handledBy(rangeOrWalk),
          procedure("setCol2",
                    {"colNo", "startValue", "minDelta", "maxDelta", {"lowerLimit", least}, {"upperLimit", greatest}},
                    "Fills a column with a random walk from startValue, each step from minDelta to maxDelta, kept "
                    "within the limits."),
          procedure("setDateCol", {"i", "startTime", "tickInc", {"weekDayOnly", false}},
                    "Fills a column with chart times from startTime, tickInc seconds apart, leaving out Saturdays "
                    "and Sundays if weekDayOnly."),
          procedure("setHLOCCols",
                    {"i", "startValue", "minDelta", "maxDelta", {"lowerLimit", 0}, {"upperLimit", greatest}},
                    "Fills columns i to i + 3 with the high, low, open and close of a random walk from startValue; "
                    "each open is the close before it."),
          function("getCol", {"i"}, "Column i."),
          function("selectDate", {"colNo", "minDate", "maxDate"},
                   "Keeps the rows whose column colNo lies from minDate to maxDate, and gives how many there are."),
      });
  // Must stay below the member table, because its runs are taken from members.all() while it is
  // being initialised.
  static const ClassInfo info({
      .identity = {"RanTable",
                   "ACB30D1D-379E-48D2-A4A9-EB0F9D854D1E",
                   "2B344A5F-309C-47B6-B213-378DBE01C730",
                   {"D9B04D21-F547-49CB-8248-7BB874FF782F"}},
      .meaning = "A table of columns of random data, the same for the same seed.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
      .destroyRequest = "RanTable.destroy",
  });
  return info;
}

// Shares rangeOrWalk with RanTable although the first argument is a length here and a column
// there; the handler passes arguments by position and does not look at their meaning. In
// get2DSeries, x runs fastest: with xLen 3 and yLen 2, the value at x = 1, y = 1 has index 1 + 1 x
// 3 = 4.
const ClassInfo& ranSeriesClass() {
  static const Family members(
      "RanSeries",
      {
          function("getSeries", {"length", "minValue", "maxValue", optional("p4"), {"p5", least}, {"p6", greatest}},
                   "Values from minValue to maxValue; with a fourth argument, the same as getSeries2.")
              .handledBy(rangeOrWalk),
          function("getSeries2",
                   {"length", "startValue", "minDelta", "maxDelta", {"lowerLimit", least}, {"upperLimit", greatest}},
                   "A random walk from startValue, each step from minDelta to maxDelta, kept within the limits."),
          function("getDateSeries", {"length", "startTime", "tickInc", {"weekDayOnly", false}},
                   "Chart times from startTime, tickInc seconds apart, leaving out Saturdays and Sundays if "
                   "weekDayOnly."),
          function("getGaussianSeries", {"length", "mean", "stdDev"}, "Values of a normal distribution."),
          function("get2DSeries", {"xLen", "yLen", "minValue", "maxValue"},
                   "xLen x yLen values from minValue to maxValue, running through x first."),
      });
  static const ClassInfo info({
      .identity = {"RanSeries",
                   "FF41C62A-108D-4EA1-BF68-13FFE1EBAC63",
                   "DFC8529E-3E75-4A89-A6B6-036C5C809D43",
                   {"C387C659-01A8-4A65-8278-1089E010E844"}},
      .meaning = "A maker of random series; one seed gives the same series in the same order.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
      .destroyRequest = "RanSeries.destroy",
  });
  return info;
}

// The getters take no arguments, and the same index in each series means the same period, so the
// arrays can be used side by side.
const ClassInfo& financeSimulatorClass() {
  static const Family members("FinanceSimulator",
                              {
                                  function("getTimeStamps", {}, "The chart time at which each period begins."),
                                  function("getHighData", {}, "The highest price of each period."),
                                  function("getLowData", {}, "The lowest price of each period."),
                                  function("getOpenData", {}, "The first price of each period."),
                                  function("getCloseData", {}, "The last price of each period."),
                                  function("getVolData", {}, "The volume traded in each period."),
                              });
  // The last part of the identity is empty here, where the two classes above each list one more
  // identifier.
  static const ClassInfo info({
      .identity =
          {"FinanceSimulator", "8CAB8CA8-CF99-4615-9A18-FD78F21BD5F8", "4841F8F3-4B08-4342-A9FF-435150C5CF84", {}},
      .meaning = "Prices and volumes made up for the trading periods of a time span.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
      .destroyRequest = "FinanceSimulator.destroy",
  });
  return info;
}

}  // namespace zintaro
