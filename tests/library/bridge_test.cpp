// The binding and marshalling helpers that every class shares.
#include "bridge/startup.h"
#include "support/library_support.h"

using namespace zintaro;
using Bridge = WithRealEngine;

// An omitted argument, Empty, Null and Nothing all become the same marker text. A plain value
// passes through as it is, so 5 is sent as 5, and only an object is asked for its ptr, here "#7".
TEST_F(Bridge, PointerOfSendsAHandleOrTheAbsentObjectMarker) {
  const auto wrapper = make<LateBoundObject>();
  wrapper->addConstant("ptr", "#7");
  const struct {
    Variant given;
    const char* sent;
  } cases[] = {{omitted, R"("$$pointer$$null")"},
               {Variant(), R"("$$pointer$$null")"},
               {Variant::null(), R"("$$pointer$$null")"},
               {Variant::nothing(), R"("$$pointer$$null")"},
               {5_i2, "5"},
               {"text", R"("text")"},
               {Variant(wrapper), R"("#7")"}};
  for (const auto& [given, sent] : cases) EXPECT_EQ(shown(startup::PointerOf(given)), sent) << shown(given);
  EXPECT_EQ(errorOf([] { startup::PointerOf(Variant(make<LateBoundObject>())); }), 438) << "an object without ptr";
}

TEST_F(Bridge, WhatCountsAsArrayLike) {
  const auto list = [](std::vector<Variant> elements) {
    const auto object = make<LateBoundObject>();
    // Elements alone do not decide: these lists and the object below both have them, but here the
    // default member gives a text and there a number, and only the lists count. An empty list
    // still counts, while a plain text does not.
    object->setDefaultMember([](const Arguments&) { return Variant("a,b"); });
    object->setElements(std::move(elements));
    return Variant(object);
  };
  const auto numbered = make<LateBoundObject>();
  numbered->setDefaultMember([](const Arguments&) { return Variant(5); });
  numbered->setElements({1});
  const struct {
    Variant value;
    bool isArrayLike;
  } cases[] = {{arrayOf({}), true},  {arrayOf({1}), true},     {list({}), true},
               {list({1, 2}), true}, {"a,b", false},           {5, false},
               {Variant(), false},   {Variant::null(), false}, {Variant(numbered), false}};
  for (const auto& [value, isArrayLike] : cases) EXPECT_EQ(startup::IsArrayLike(value), isArrayLike) << shown(value);
  EXPECT_EQ(startup::ArrayOverloadName("MeterPointer.setShape", arrayOf({1})), "MeterPointer.setShape2");
  EXPECT_EQ(startup::ArrayOverloadName("MeterPointer.setShape", 3), "MeterPointer.setShape");
}

TEST_F(Bridge, ResizeArrayKeepsWhatFits) {
  Variant array = arrayOf({1, 2, 3});
  // The second argument is the new upper bound, not a count: 0 leaves one element, 2 makes three
  // and -1 empties the array. What was cut off is gone, so growing again brings Empty in place of
  // 2 and 3.
  startup::ResizeArray(array, 0);
  EXPECT_EQ(shown(array), "[1L]");
  startup::ResizeArray(array, 2);
  EXPECT_EQ(shown(array), "[1L, Empty, Empty]");
  startup::ResizeArray(array, -1);
  EXPECT_EQ(shown(array), "[]");
}
