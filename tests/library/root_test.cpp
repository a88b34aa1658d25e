#include "support/library_support.h"

using RootRequests = WithRecordingEngine;
using Root = WithRealEngine;

// A second root adds one engine, 2 to 3, and releasing both roots takes two away. The one left
// belongs to neither root.
TEST_F(RootRequests, StartsTheApartmentOnceAndGivesEachRootAnEngine) {
  EXPECT_EQ(enginesMade, 2);
  Variant second = createObject(L"Zintaro.API");
  EXPECT_EQ(enginesMade, 3);
  second = api = Variant();
  EXPECT_EQ(enginesAlive, 1);
  EXPECT_EQ(sent(), "");
}

TEST_F(RootRequests, UtilitiesSendTheirValuesWithTypedDefaults) {
  // A fixed answer lets the brushed colours further down show exactly which bits the library adds
  // to the engine's colour.
  answers["metalColor"] = [](const Arguments&) { return 0x1234; };
  // The date in the CTime row is day 45356, which is 2024-03-05, plus 49530 seconds: 13 hours
  // (46800), 45 minutes (2700) and 30 seconds. An argument omitted in the middle takes its default
  // like one left off the end, so the day becomes 1.
  expectRequests(api, {
                          {"getVersion", {}, "getVersion()?"},
                          {"chartTime", {2024_i2}, "chartTime2(2024)?"},
                          {"chartTime", {2024_i2, 3_i2}, "chartTime(2024, 3, 1, 0, 0, 0)?"},
                          {"chartTime", {2024_i2, 3_i2, omitted, 7_i2}, "chartTime(2024, 3, 1, 7, 0, 0)?"},
                          {"CTime", {Variant::date(45356 + 49530 / 86400.0)}, "chartTime(2024, 3, 5, 13, 45, 30)?"},
                          {"CTime", {"2024-03-05"}, ""},
                          {"testFont", {}, R"(testFont("", 0, 8, 8, 0)?)"},
                          {"libgTTFTest", {}, "testFont(missing, missing, missing, missing, missing)?"},
                          {"ArrowShape", {}, "arrowShape(0, 1, 0.5, 0.5)?"},
                          {"goldColor", {}, "metalColor(0xFFEE44, 90)?"},
                          {"brushedSilverColor", {1_i2, 45_i2}, "metalColor(0xDDDDDD, 45)?"},
                          {"cylinderEffect", {}, "cylinderEffect(5, 0.5, 0.5, 0.75, 8)?"},
                          {"StartOfSecondFilter", {}, "encodeFilter(11, 1, 0.05)?"},
                          {"StartOfMinuteFilter", {5_i2}, "encodeFilter(10, 5, 0.05)?"},
                          {"RegularSpacingFilter", {2_i2, 4095_i2}, "encodeFilter(6, 2, 1.0)?"},
                          {"RegularSpacingFilter", {2_i2, "x"}, "error 13"},
                          {"SelectItemFilter", {3_i2}, "encodeFilter(9, 3, 0)?"},
                          {"AllPassFilter", {}, "encodeFilter(7, 0, 0)?"},
                          {"PolynomialRegression", {3_i2}, ""},
                      });
  // The added bits fit the second argument's two lowest bits moved up by 18: 5 & 3 = 1 gives
  // 0x40000, and -1 gives 3, so 0xC0000. Left out, it adds 0x80000.
  EXPECT_EQ(shown(api.call("brushedMetalColor", {0})), "0x81234");
  EXPECT_EQ(shown(api.call("brushedMetalColor", {0, 5})), "0x41234");
  EXPECT_EQ(shown(api.call("brushedMetalColor", {0, -1})), "0xC1234");
}

TEST_F(Root, ColoursAreWrittenBackIntoVariablesOfAnyType) {
  const Variant untyped = 0xFF112233, typed = 0xFF112233, byValue = 0xFF112233;
  // The result has red and blue swapped, while the variable passed by reference only loses its top
  // byte.
  EXPECT_EQ(shown(api.call("NColor", {byReference(untyped)})), "0x332211");
  api.call("NColor", {typedReference(typed)});
  api.call("NColor", {byValue});
  EXPECT_EQ(shown(untyped) + shown(typed) + shown(byValue), "0x1122330x1122330xFF112233");

  // Nested arrays are converted in depth, in the result and in the caller's own array alike.
  const Variant list = arrayOf({0x80112233, arrayOf({0x80445566})});
  EXPECT_EQ(shown(api.call("CColor", {byReference(arrayOf({0xFF}))})), "[0xFF0000]");
  EXPECT_EQ(shown(api.call("NColor", {byReference(list)})), "[0x332211, [0x665544]]");
  EXPECT_EQ(shown(list), "[0x112233, [0x445566]]");
}

TEST_F(Root, ArraysAreIndexedFromZero) {
  Variant fromOne = arrayOf({1, 2, 3});
  fromOne.parray->rgsabound[0].lLbound = 1;
  EXPECT_EQ(errorOf([&] { api.call("CTime2", {fromOne}); }), 9);
  EXPECT_EQ(errorOf([&] { api.call("arraySlice", {fromOne, 0, 2}); }), 9);
  // From -1 the elements sit at -1, 0 and 1. Reading starts at index 0, so the first is passed
  // over without an error.
  fromOne.parray->rgsabound[0].lLbound = -1;
  EXPECT_EQ(shown(api.call("CTime2", {fromOne})), "[2L, 3L]");
}

namespace {

// Offers what the library asks of a record set.
Variant recordSet(std::vector<const char*> names, long count, std::function<Variant(long record, long field)> valueAt) {
  // Held by shared pointer because the lambdas copy their captures: MoveNext, EOF and the fields
  // must see the same cursor after this function has returned.
  const auto position = std::make_shared<long>(0);
  const long width = static_cast<long>(names.size());
  std::vector<Variant> fieldList;
  for (long i = 0; i < width; ++i) {
    const auto field = make<LateBoundObject>();
    field->addConstant("name", names[i]);
    // Evaluated at each read, so a field object fetched once follows the cursor.
    field->setDefaultMember([=](const Arguments&) { return valueAt(*position, i); });
    fieldList.push_back(field);
  }
  const auto fields = make<LateBoundObject>(), records = make<LateBoundObject>();
  fields->addConstant("count", width);
  fields->setDefaultMember([=](const Arguments& index) { return fieldList.at(index[0].toLong()); });
  records->addConstant("fields", fields);
  records->addFunction("EOF", [=](const Arguments&) { return *position >= count; });
  records->addFunction("MoveNext", [=](const Arguments&) { return ++*position; });
  // Counts from record 0 whatever the cursor says, and leaves the cursor where it is.
  records->addFunction("GetRows", [=](const Arguments& most) {
    const long taken = most.size() ? std::min(most[0].toLong(), count) : count;
    SAFEARRAYBOUND bounds[] = {{static_cast<ULONG>(width), 0}, {static_cast<ULONG>(taken), 0}};
    Variant rows;
    rows.vt = VT_ARRAY | VT_VARIANT, rows.parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
    // The first dimension, the fields, varies fastest in a SAFEARRAY. With two fields, element 5
    // is record 2, field 1.
    for (long i = 0; i < width * taken; ++i)
      static_cast<Variant*>(rows.parray->pvData)[i] = valueAt(i / width, i % width);
    return rows;
  });
  return records;
}

Variant numbered(long count) {
  return recordSet({"v"}, count, [](long record, long) { return record; });
}

// The first field holds the index and the second ten times it: {2, 0} makes the records (2, 20)
// and (0, 0).
Variant indexed(const char* name, std::vector<short> indexes) {
  return recordSet({name, "v"}, static_cast<long>(indexes.size()),
                   [=](long record, long field) { return static_cast<short>(indexes[record] * (field ? 10 : 1)); });
}

}  // namespace

TEST_F(Root, RecordSetToArray) {
  const auto read = [&](Values arguments) { return api.call("RecordSetToArray", arguments); };
  // A field called Index places each record at the position it names, leaving gaps Empty. The name
  // is matched by case, as the next line shows.
  EXPECT_EQ(shown(read({indexed("Index", {2, 0})})), "[[0, Empty, 2], [0, Empty, 20]]");
  EXPECT_EQ(shown(read({indexed("index", {2, 0})})), "[[2, 0], [20, 0]]");
  EXPECT_EQ(shown(read({numbered(150), 3})), "[[0L, 1L, 2L]]");
  // Asking for more records than there are pads the result to the size asked for.
  EXPECT_EQ(shown(read({numbered(1), 2})), "[[0L, Empty]]");
  EXPECT_EQ(shown(read({numbered(0)})), "[[]]");
  EXPECT_EQ(errorOf([&] { read({indexed("ArrayIndex", {-1})}); }), 9);

  const Variant all = read({numbered(52000)}).at(0);
  EXPECT_EQ(all.upperBound(), 51999);
  EXPECT_EQ(all.at(51999).toLong(), 51999);
  // The second record's index of 50000 does not stretch the array, which ends at the first one's
  // 300.
  const Variant strayIndex = recordSet({"Index"}, 2, [](long record, long) { return record ? 50000 : 300; });
  EXPECT_EQ(read({strayIndex}).at(0).upperBound(), 300);
}

TEST_F(Root, DbTable) {
  // Here the index column is given by number, so its name does not matter: rows 3 and 1 are
  // filled, 0 and 2 stay Empty.
  const Variant table = api.call("DBTable", {indexed("i", {3, 1}), 0});
  EXPECT_EQ(shown(table.call("getColNames")), R"(["i", "v"])");
  EXPECT_EQ(shown(table.call("getCol", {1})), "[Empty, 10, Empty, 30]");
  EXPECT_EQ(shown(table.call("getRow", {3})), "[3, 30]");
  // A row past the end reads as Empty, unlike a negative row or an unknown column, which raise
  // error 9.
  EXPECT_EQ(shown(table.call("getRow", {5})), "[Empty, Empty]");
  EXPECT_EQ(errorOf([&] { table.call("getCol", {2}); }), 9);
  EXPECT_EQ(errorOf([&] { table.call("getRow", {-1}); }), 9);

  // There is no column 7, so the records are stored in order and the caller's variable is set to
  // -1.
  const Variant indexColumn = 7;
  EXPECT_EQ(shown(api.call("DBTable", {numbered(9), byReference(indexColumn), 2}).call("getCol", {0})), "[0L, 1L]");
  EXPECT_EQ(shown(indexColumn), "-1");
}
