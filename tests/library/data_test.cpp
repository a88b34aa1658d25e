// What the array computation, random data and price simulator classes send.
#include "support/library_support.h"

namespace {

using DataClasses = WithRecordingEngine;

TEST_F(DataClasses, ArithmeticTakesItsArrayOrNumberFormFromTheArgument) {
  const Variant math = api.call("ArrayMath", {arrayOf({1, 2})});
  EXPECT_EQ(sent(), "ArrayMath.create([1L, 2L])?");
  const auto walkable = make<LateBoundObject>();
  walkable->setDefaultMember([](const Arguments&) { return Variant("a,b"); });
  walkable->setElements({1, 2});
  const Variant list(walkable), array = arrayOf({3});
  expectRequests(math, {
                           {"add", {5}, "ArrayMath.add2(h, 5L)"},
                           {"add", {array}, "ArrayMath.add(h, [3L])"},
                           {"add", {"12"}, R"(ArrayMath.add2(h, "12"))"},
                           {"add", {list}, "ArrayMath.add(h, object)"},
                           {"subtract", {array}, "ArrayMath.sub(h, [3L])"},
                           {"subtract", {2.5}, "ArrayMath.sub2(h, 2.5)"},
                           {"subtract2", {array}, "ArrayMath.sub2(h, [3L])"},
                           {"mul", {2}, "ArrayMath.mul2(h, 2L)"},
                           {"div", {array}, "ArrayMath.div(h, [3L])"},
                           {"div2", {4}, "ArrayMath.div2(h, 4L)"},
                       });
}

TEST_F(DataClasses, ArrayMathSendsItsDefaultsAndTheEngineNamesOfItsMembers) {
  const Variant math = api.call("ArrayMath", {arrayOf({1})});
  sent();
  expectRequests(math, {
                           {"absolute", {}, "ArrayMath.abs(h)"},
                           {"delta", {}, "ArrayMath.delta(h, 1)"},
                           {"rate", {3}, "ArrayMath.rate(h, 3L)"},
                           {"acc", {}, "ArrayMath.acc(h)"},
                           {"shift", {}, "ArrayMath.shift(h, 1, 1.7e+308)"},
                           {"selectGTZ", {}, "ArrayMath.selectGTZ(h, missing, missing)"},
                           {"selectNEZ", {Variant(), 0}, "ArrayMath.selectNEZ(h, Empty, 0L)"},
                           {"selectStartOfSecond", {}, "ArrayMath.selectStartOfSecond(h, 1, 0.1)"},
                           {"selectStartOfMinute", {}, "ArrayMath.selectStartOfMinute(h, 1, 5)"},
                           {"selectStartOfHour", {}, "ArrayMath.selectStartOfHour(h, 1, 300)"},
                           {"selectStartOfDay", {}, "ArrayMath.selectStartOfDay(h, 1, 10800)"},
                           {"selectStartOfWeek", {}, "ArrayMath.selectStartOfWeek(h, 1, 0x2A300)"},
                           {"selectStartOfMonth", {}, "ArrayMath.selectStartOfMonth(h, 1, 0x69780)"},
                           {"selectStartOfYear", {}, "ArrayMath.selectStartOfYear(h, 1, 0x4F1A00)"},
                           {"selectRegularSpacing", {2}, "ArrayMath.selectRegularSpacing(h, 2L, 0, 0)"},
                           {"trim", {}, "ArrayMath.trim(h, 0, -1)"},
                           {"insert", {arrayOf({})}, "ArrayMath.insert(h, [], -1)"},
                           {"insert2", {0, 3}, "ArrayMath.insert2(h, 0L, 3L, -1)"},
                           {"replace", {1, 2}, "ArrayMath.replace(h, 1L, 2L)"},
                           {"movAvg", {10}, "ArrayMath.movAvg(h, 10L)"},
                           {"movCorr", {10}, "ArrayMath.movCorr(h, 10L, missing)"},
                           {"movPercentile", {10, 90}, "ArrayMath.movPercentile(h, 10L, 90L)"},
                           {"lowess", {}, "ArrayMath.lowess(h, 0.25, 0)"},
                           {"lowess2", {arrayOf({})}, "ArrayMath.lowess2(h, [], 0.25, 0)"},
                           {"financeDiv", {arrayOf({}), 0.5}, "ArrayMath.financeDiv(h, [], 0.5)"},
                           {"percentile", {25}, "ArrayMath.percentile(h, 25L)?"},
                           {"stdDev", {}, "ArrayMath.stdDev(h)?"},
                           {"aggregate", {arrayOf({}), 0}, "ArrayMath.aggregate(h, [], 0L, 50)?"},
                       });
}

TEST_F(DataClasses, StepsChainOnOneObjectAndReadingsReturnTheEnginesAnswer) {
  answers["ArrayMath.result"] = [](const Arguments&) { return arrayOf({7}); };
  answers["ArrayMath.aggregate"] = [](const Arguments&) { return arrayOf({8}); };
  const Variant math = api.call("ArrayMath", {arrayOf({1})});
  sent();
  const Variant chained = math.call("mul", {2});
  EXPECT_TRUE(chained.isSameObject(math));
  EXPECT_TRUE(chained.call("add", {1}).isSameObject(math));
  EXPECT_EQ(shown(chained.call("add", {1}).call("result")), "[7L]");
  EXPECT_EQ(sent(), R"(ArrayMath.mul2(&"h1", 2L); ArrayMath.add2(&"h1", 1L); ArrayMath.add2(&"h1", 1L); )"
                    R"(ArrayMath.result(&"h1")?)");
  EXPECT_EQ(shown(math.call("aggregate", {arrayOf({}), 0})), "[8L]");
  EXPECT_TRUE(math.call("movAvg", {5}).isSameObject(math));
}

TEST_F(DataClasses, RandomDataChooseTheRangeOrTheWalkByTheFourthArgument) {
  const Variant table = api.call("RanTable", {3, 4, 100});
  EXPECT_EQ(sent(), "RanTable.create(3L, 4L, 100L)?");
  expectRequests(table, {
                            {"setCol", {0, 10, 20}, "RanTable.setCol(h, 0L, 10L, 20L)"},
                            {"setCol", {0, 100, -5, 5}, "RanTable.setCol2(h, 0L, 100L, -5L, 5L, -1e+308, 1e+308)"},
                            {"setCol", {0, 10, 20, omitted, 4}, "RanTable.setCol(h, 0L, 10L, 20L)"},
                            {"setCol2", {1, 2, 3, 4}, "RanTable.setCol2(h, 1L, 2L, 3L, 4L, -1e+308, 1e+308)"},
                            {"setDateCol", {0, 5, 86400}, "RanTable.setDateCol(h, 0L, 5L, 0x15180, False)"},
                            {"setHLOCCols", {1, 100, -5, 5}, "RanTable.setHLOCCols(h, 1L, 100L, -5L, 5L, 0, 1e+308)"},
                            {"getCol", {1}, "RanTable.getCol(h, 1L)?"},
                            {"selectDate", {0, 1, 2}, "RanTable.selectDate(h, 0L, 1L, 2L)?"},
                        });
  answers["RanSeries.getSeries"] = [](const Arguments&) { return arrayOf({1}); };
  answers["RanSeries.getSeries2"] = [](const Arguments&) { return arrayOf({2}); };
  const Variant series = api.call("RanSeries", {9});
  EXPECT_EQ(sent(), "RanSeries.create(9L)?");
  EXPECT_EQ(shown(series.call("getSeries", {50, 0, 10})), "[1L]");
  EXPECT_EQ(shown(series.call("getSeries", {50, 100, -1, 1, 0})), "[2L]");
  EXPECT_EQ(sent(), R"(RanSeries.getSeries(&"h4", 50L, 0L, 10L)?; )"
                    R"(RanSeries.getSeries2(&"h4", 50L, 100L, -1L, 1L, 0L, 1e+308)?)");
  expectRequests(series, {
                             {"getDateSeries", {3, 0, 60}, "RanSeries.getDateSeries(h, 3L, 0L, 60L, False)?"},
                             {"getGaussianSeries", {3, 0, 1}, "RanSeries.getGaussianSeries(h, 3L, 0L, 1L)?"},
                             {"get2DSeries", {2, 3, 0, 1}, "RanSeries.get2DSeries(h, 2L, 3L, 0L, 1L)?"},
                         });
}

TEST_F(DataClasses, ASimulatorsSeedChoosesItsCreateRequest) {
  const struct {
    Variant seed;
    const char* request;
  } cases[] = {
      {7, "create"},
      {"7", "create"},
      {2147483647.0, "create"},
      {-2147483647.0, "create"},
      {-2147483648.0, "create2"},
      {2147483648.0, "create2"},
      {1e10, "create2"},
      {"seven", "create2"},
  };
  for (const auto& [seed, request] : cases) {
    Variant simulator = api.call("FinanceSimulator", {seed, 1, 2, 86400});
    EXPECT_EQ(sent(), "FinanceSimulator." + std::string(request) + "(" + shown(seed) + ", 1L, 2L, 0x15180)?");
    simulator = Variant();
    sent();
  }
  const Variant simulator = api.call("FinanceSimulator", {7, 1, 2, 86400});
  sent();
  expectRequests(simulator, {
                                {"getTimeStamps", {}, "FinanceSimulator.getTimeStamps(h)?"},
                                {"getHighData", {}, "FinanceSimulator.getHighData(h)?"},
                                {"getVolData", {}, "FinanceSimulator.getVolData(h)?"},
                            });
}

TEST_F(DataClasses, EachDataClassDestroysItsEngineObjectOnce) {
  const Variant empty = arrayOf({});
  const std::vector<std::pair<std::function<Variant()>, const char*>> cases = {
      {[&] { return api.call("ArrayMath", {empty}); }, "ArrayMath.destroy"},
      {[&] {
         return api.call("RanTable", {1, 2, 3});
       },
       "RanTable.destroy"},
      {[&] { return api.call("RanSeries", {1}); }, "RanSeries.destroy"},
      {[&] {
         return api.call("FinanceSimulator", {1, 2, 3, 4});
       },
       "FinanceSimulator.destroy"},
  };
  for (const auto& [make, destroy] : cases) {
    Variant object = make(), emptied = make();
    const std::string handle = shown(object.call("ptr"));
    emptied.assign("ptr", {""});
    sent();
    object = Variant(), emptied = Variant();
    EXPECT_EQ(sent(), std::string(destroy) + "(&" + handle + ")");
  }
}

using DataClassesWithEngine = WithRealEngine;

// The engine under Windows gives the numbers that the native one does.
TEST_F(DataClassesWithEngine, ChainsComputeAndASeedGivesTheSameNumbersOnEveryPlatform) {
  const auto numbers = [](const Variant& array) {
    std::vector<double> values;
    for (long i = 0; i <= array.upperBound(); ++i) values.push_back(array.at(i).toDouble());
    return values;
  };
  const Variant math = api.call("ArrayMath", {arrayOf({1, 2, 3})});
  EXPECT_EQ(numbers(math.call("mul", {2}).call("add", {1}).call("result")), (std::vector<double>{3, 5, 7}));
  const Variant series = api.call("RanSeries", {1});
  EXPECT_EQ(numbers(series.call("getSeries", {3, 0, 1})),
            (std::vector<double>{0.5665615751722809, 0.74578175726270113, 0.97100275358679622}));
  EXPECT_EQ(numbers(series.call("getGaussianSeries", {2, 0, 1})),
            (std::vector<double>{-1.9210058641010055, -1.9242690502272515}));
}

}  // namespace
