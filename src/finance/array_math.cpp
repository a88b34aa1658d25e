// ArrayMath, a series held by the engine and changed there step by step.
#include "finance/data.h"

namespace zintaro {
namespace {

// This is the same object and not a copy: after y = x.add(1), x and y are one series, and a later
// y.mul(2) changes what x.result() gives. To keep a stage, take result() before the next step.
Variant itself(Call& call) { return Variant(call.self().dispatch()); }

// Each step changes the engine's array and hands back this object, so that steps chain.
Variant chained(Call& call) {
  // The engine's array has to change before the object is handed back. Whatever forward returns is
  // dropped, and an exception from it passes straight through, so the caller then gets no object
  // to chain on.
  forward(call);
  return itself(call);
}

// An array is combined entry by entry; anything else is a number, and goes to the member's number form.
Variant arithmetic(Call& call) {
  const Variant& b = call[0];
  // The choice rests on the argument's form alone: add(prices) is forwarded under the member's own
  // request, while add(5) takes the other branch. A one-entry array still counts as an array, and
  // is not treated as a number.
  if (startup::IsArrayLike(b)) {
    forward(call);
  } else {
    // The name is built from the entry's name and not from the one given to sends: subtract(5)
    // becomes subtract2, an entry of the table below, whereas sub2 is only what that entry sends.
    // Each combined entry therefore needs a twin in the table whose name ends in 2, as add,
    // subtract, mul and div have.
    call.own(std::string(call.slot().member->name) + "2", {b});
  }
  // Both branches end here, so the caller can chain in the same way whether b was an array or a
  // number.
  return itself(call);
}

// For members that change the series and need no choice of form. Setting the handler here keeps
// every such entry chainable; a member that should give a value to the caller is made with
// function alone.
Member step(const char* name, Parameters parameters, const char* meaning) {
  return function(name, parameters, meaning).returning(Result::AlwaysEmpty).handledBy(chained);
}

// The parameter is always b, because arithmetic reads its operand from call[0] and passes on just
// that one.
Member combined(const char* name, const char* meaning) {
  return function(name, {"b"}, meaning).returning(Result::AlwaysEmpty).handledBy(arithmetic);
}

// With b left out, the entries are tested against themselves. Since b comes first, a caller that
// wants only a fill value passes an empty Variant before it, as the Bollinger band does with
// selectGTZ(Variant(), 0_i2).
Member selection(const char* name, const char* meaning) {
  return step(name, {optional("b"), optional("fillValue")}, meaning);
}

// The margin differs for each unit and is in seconds: 300 is 5 minutes for hours, 10800 is 3 hours
// for days, 172800 is 2 days for weeks, 432000 is 5 days for months and 5184000 is 60 days for
// years. The margins written with L are the ones too large for 16 bits.
Member dateSelection(const char* name, Literal margin, const char* meaning) {
  return step(name, {{"majorTickStep", 1}, {"initialMargin", margin}}, meaning);
}

}  // namespace

const ClassInfo& arrayMathClass() {
  // Entries made by step, combined, selection and dateSelection hand back the object; those made
  // by function, such as result, max or aggregate, have no handler here and end a chain with a
  // value. Some rules of the texts in numbers: percentile 25 of 4 entries has rank 0.25 x 3 =
  // 0.75, three quarters of the way from the lowest to the next; shift by 0.5 moves nothing and by
  // 1.5 moves 2 places; expAvg with 0.25 goes from 10 to 11 when the next entry is 14; aggregate
  // over 1, 0, 0, 1, 0 gives two values.
  static const Family members(
      "ArrayMath",
      {
          combined("add", "Adds an array entry by entry, or a number to every entry; see add2."),
          step("add2", {"b"}, "Adds a number to every entry."),
          combined("subtract", "Subtracts an array entry by entry, or a number from every entry; see subtract2.")
              .sends("sub"),
          step("subtract2", {"b"}, "Subtracts a number from every entry.").sends("sub2"),
          combined("mul", "Multiplies by an array entry by entry, or every entry by a number; see mul2."),
          step("mul2", {"b"}, "Multiplies every entry by a number."),
          combined("div", "Divides by an array entry by entry, or every entry by a number; a division by 0 is a gap."),
          step("div2", {"b"}, "Divides every entry by a number; by 0, every entry is a gap."),
          step("delta", {{"offset", 1}},
               "Each entry less the one offset places before it (after it, for a negative offset)."),
          step("absolute", {}, "The absolute value of each entry.").sends("abs"),
          step("acc", {}, "The running total from the first entry; a gap stays a gap and adds nothing."),
          selection("selectGTZ",
                    "Keeps the entries where b (or, without b, the entry itself) is above 0, and puts fillValue (0 "
                    "unless given) in the others."),
          selection("selectGEZ", "As selectGTZ, where the entry tested is 0 or above."),
          selection("selectLTZ", "As selectGTZ, where the entry tested is below 0."),
          selection("selectLEZ", "As selectGTZ, where the entry tested is 0 or below."),
          selection("selectEQZ", "As selectGTZ, where the entry tested is 0."),
          selection("selectNEZ", "As selectGTZ, where the entry tested is not 0."),
          dateSelection("selectStartOfHour", 300,
                        "Of chart times, 1 at each majorTickStep-th first time of an hour, else 0; the first time "
                        "counts when the next hour begins at least initialMargin seconds after it."),
          dateSelection("selectStartOfDay", 10800, "As selectStartOfHour, for days."),
          dateSelection("selectStartOfWeek", 172800L, "As selectStartOfHour, for weeks, which begin on Monday."),
          dateSelection("selectStartOfMonth", 432000L, "As selectStartOfHour, for months."),
          dateSelection("selectStartOfYear", 5184000L, "As selectStartOfHour, for years."),
          step("trim", {{"startIndex", 0}, {"length", -1}},
               "Keeps length entries from startIndex on, or all of them to the end if length is below 0."),
          step("insert", {"a", {"insertPoint", -1}}, "Inserts the array a before entry insertPoint, or at the end."),
          step("insert2", {"c", "length", {"insertPoint", -1}},
               "Inserts length entries of the value c before entry insertPoint, or at the end."),
          step("replace", {"a", "b"}, "Every entry equal to a becomes b; NoValue stands for the gaps."),
          step("movAvg", {"interval"},
               "The mean of the last interval entries, leaving out gaps; a gap until interval entries are there."),
          step("expAvg", {"smoothingFactor"},
               "The exponential average: each new entry moves it by smoothingFactor, from above 0 to 1, of the way."),
          step("movMed", {"interval"}, "The median of the last interval entries, as movAvg."),
          step("movPercentile", {"interval", "percentile"}, "A percentile of the last interval entries, as movAvg."),
          step("movMax", {"interval"}, "The highest of the last interval entries, as movAvg."),
          step("movMin", {"interval"}, "The lowest of the last interval entries, as movAvg."),
          step("movStdDev", {"interval"},
               "The standard deviation of the population of the last interval entries, as movAvg."),
          step("movCorr", {"interval", optional("b")},
               "The correlation of the last interval entries with those of b, or without b with their positions."),
          step("lowess", {{"smoothness", 0.25}, {"iteration", 0}},
               "A locally weighted straight-line fit through the entries by their positions, with smoothness the "
               "part of the points that each fit uses, and iteration rounds that make it robust to outliers."),
          step("lowess2", {"b", {"smoothness", 0.25}, {"iteration", 0}},
               "As lowess, with b as the x values of the entries."),
          function("result", {}, "The array."),
          function("max", {}, "The highest entry; NoValue if there is none."),
          function("min", {}, "The lowest entry; NoValue if there is none."),
          function("avg", {}, "The mean of the entries; NoValue if there is none."),
          function("sum", {}, "The sum of the entries."),
          function("med", {}, "The median of the entries; NoValue if there is none."),
          function("percentile", {"p"}, "Percentile p of the entries, interpolated at rank p/100 x (n - 1)."),
          function("maxIndex", {}, "The index of the highest entry; -1 if there is none."),
          function("minIndex", {}, "The index of the lowest entry; -1 if there is none."),
          step("financeDiv", {"b", "zeroByZeroValue"},
               "Divides by b entry by entry, with zeroByZeroValue where both are 0; by 0 alone, a gap."),
          step("shift", {{"offset", 1}, {"fillValue", noValue}},
               "Moves the entries offset places later (earlier, if it is negative), with fillValue in the places "
               "left free; a fractional offset is rounded to the nearest whole number, half to even."),
          step("rate", {{"offset", 1}}, "Each entry divided by the one offset places before it."),
          step("selectRegularSpacing", {"majorTickStep", {"minorTickStep", 0}, {"initialMargin", 0}},
               "From entry initialMargin on, 1 at every majorTickStep-th entry, 2 at every other minorTickStep-th, "
               "and 0 elsewhere."),
          function("stdDev", {}, "The standard deviation of the population of the entries."),
          function("aggregate", {"srcArray", "aggregateMethod", {"param", 50}},
                   "Groups srcArray by this array, in which each entry that is not 0 begins a group, and gives one "
                   "value a group by aggregateMethod; param is the percentile of AggregatePercentile."),
          dateSelection("selectStartOfSecond", 0.1, "As selectStartOfHour, for seconds."),
          dateSelection("selectStartOfMinute", 5, "As selectStartOfHour, for minutes."),
      });
  // There is no run of base members here, and the destroy request is ArrayMath's own, since this
  // object is not a chart.
  static const ClassInfo info({
      .identity = {"ArrayMath",
                   "AB2BB702-650A-474E-AAAC-4C81C028F0D1",
                   "A4053FFD-3411-47C4-8E86-A0C09A8C8837",
                   {"57675899-3A47-4B38-B86A-23F4F1743CFE", "13010DD1-4BE8-4C66-B759-42A038FBF264",
                    "83C826E1-F332-4A9B-89F4-0B86220776BB"}},
      .meaning = "A series held by the engine, which each step changes and hands back, so that steps chain.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), members.all()},
      .destroyRequest = "ArrayMath.destroy",
  });
  return info;
}

}  // namespace zintaro
