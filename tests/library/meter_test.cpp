// What the meters and their pointers send, and what the real engine makes of it.
#include "support/library_support.h"

using MeterRequests = WithRecordingEngine;
using Meter = WithRealEngine;

// Each row names a member, the arguments a script passes, and the request the engine should
// receive. In the expected text, whole numbers from the script carry an L and filled-in defaults
// do not, so "100L, 200L" was passed while "-1" was supplied by the wrapper. The name before the
// dot is the class under which the member is sent, which is why halfColor, called on a meter, goes
// out as BaseChart.
TEST_F(MeterRequests, TheMetersOwnMembersSendTheirDefaultsAndTheirOtherForms) {
  const Variant dial = api.call("AngularMeter", {200, 200});
  EXPECT_EQ(sent(), "AngularMeter.create(200L, 200L, 0xFFFF0000, 0xFF000000, 0)?");
  const Variant colors = arrayOf({0, 255});
  // The fifth argument of addZone decides its form. With {0, 60, 255} it is absent, so addZone2
  // goes out with -1 as the last value; with {0, 60, 50, 80, 255} it is present and addZone takes
  // all five. A fifth argument marked omitted counts as absent even when a sixth follows, and that
  // 7 is then not sent. An Empty one counts as present and is passed on as Empty.
  expectRequests(
      dial,
      {
          {"setMeter", {100, 100, 85, -135, 135}, "AngularMeter.setMeter(h, 100L, 100L, 85L, -135L, 135L)"},
          {"addZone", {0, 60, 255}, "AngularMeter.addZone2(h, 0L, 60L, 255L, -1)"},
          {"addZone", {0, 60, 255, 0}, "AngularMeter.addZone2(h, 0L, 60L, 255L, 0L)"},
          {"addZone", {0, 60, 50, 80, 255}, "AngularMeter.addZone(h, 0L, 60L, 50L, 80L, 255L, -1)"},
          {"addZone", {0, 60, 255, omitted, omitted, 7}, "AngularMeter.addZone2(h, 0L, 60L, 255L, -1)"},
          {"addZone", {0, 60, 50, 80, Variant()}, "AngularMeter.addZone(h, 0L, 60L, 50L, 80L, Empty, -1)"},
          {"addGlare", {}, "AngularMeter.addGlare(h, 1.7e+308, 135, 0, 1.7e+308, 0.13)"},
          {"setCap2", {}, "AngularMeter.setCap2(h, 0x888888, 0, 0x888888, 1.7e+308, 1.7e+308, 1.7e+308, 1.7e+308)"},
          {"setCap", {10, 255}, "AngularMeter.setCap(h, 10L, 255L, 0xFFFF0001)"},
          {"addScaleBackground",
           {90, 255},
           "AngularMeter.addScaleBackground(h, 90L, 255L, 0, -1, 0x80000001, 1.7e+308, 1.7e+308)"},
          {"addRing", {10, 20, 255}, "AngularMeter.addRing(h, 10L, 20L, 255L, -1)"},
          {"addPointer2", {40, 255}, "AngularMeter.addPointer2(h, 40L, 255L, -1, 6, 1.7e+308, 1.7e+308, 1.7e+308)?"},
          {"relativeLinearGradient", {colors}, "AngularMeter.relativeLinearGradient(h, [0L, 255L], 0, -1)?"},
          {"relativeRadialGradient", {colors}, "AngularMeter.relativeRadialGradient(h, [0L, 255L], -1)?"},
          {"halfColor", {}, "BaseChart.halfColor(h)?"},
      });

  // Unlike the angular meter's, this addZone has one form here: three numbers and a text that
  // defaults to "".
  const Variant straight = api.call("LinearMeter", {250, 75});
  EXPECT_EQ(sent(), "LinearMeter.create(250L, 75L, 0xFFFF0000, 0xFF000000, 0)?");
  expectRequests(straight,
                 {
                     {"setMeter", {15, 25, 220, 20}, "LinearMeter.setMeter(h, 15L, 25L, 220L, 20L, 4, False)"},
                     {"setRail", {255}, "LinearMeter.setRail(h, 255L, 2, 6)"},
                     {"addZone", {0, 50, 255}, R"(LinearMeter.addZone(h, 0L, 50L, 255L, "")?)"},
                     {"addBar", {0, 50, 255}, "LinearMeter.addBar(h, 0L, 50L, 255L, 0, 0)?"},
                 });
  // Equal arguments must still give separate objects, since each call adds another part to the
  // meter.
  EXPECT_FALSE(straight.call("addZone", {0, 50, 255}).isSameObject(straight.call("addZone", {0, 50, 255})));
  EXPECT_FALSE(dial.call("addPointer2", {1, 2}).isSameObject(dial.call("addPointer2", {1, 2})));
}

// The third argument of setScale chooses the form. Anything but an array, even the text "a", goes
// to setScale as a tick value. An array goes to setScale2, or to setScale3 when a fourth argument
// carries a format. There 0, Empty, Null and "" all count as no format, while 2 and "{value}%" are
// sent on. Calling setScale3 directly skips this choice and sends "" for a format left out.
TEST_F(MeterRequests, TheMeterBaseChoosesTheFormOfTheScaleByItsArguments) {
  const Variant labels = arrayOf({"a", "b"});
  // Both meters must send these members as BaseMeter, so one table serves for the two classes.
  for (const char* meterClass : {"AngularMeter", "LinearMeter"}) {
    const Variant meter = api.call(meterClass, {100, 100});
    // Reading the record also empties it. Without this call the request that created the meter
    // would still be waiting when the first row is compared.
    sent();
    expectRequests(
        meter,
        {
            {"setScale", {0, 100}, "BaseMeter.setScale(h, 0L, 100L, 0, 0, 0)"},
            {"setScale", {0, 100, 10, 5, 1}, "BaseMeter.setScale(h, 0L, 100L, 10L, 5L, 1L)"},
            {"setScale", {0, 100, labels}, R"(BaseMeter.setScale2(h, 0L, 100L, ["a", "b"]))"},
            {"setScale", {0, 100, labels, 0, 7}, R"(BaseMeter.setScale2(h, 0L, 100L, ["a", "b"]))"},
            {"setScale", {0, 100, labels, Variant()}, R"(BaseMeter.setScale2(h, 0L, 100L, ["a", "b"]))"},
            {"setScale", {0, 100, labels, Variant::null()}, R"(BaseMeter.setScale2(h, 0L, 100L, ["a", "b"]))"},
            {"setScale", {0, 100, labels, ""}, R"(BaseMeter.setScale2(h, 0L, 100L, ["a", "b"]))"},
            {"setScale", {0, 100, labels, 2}, R"(BaseMeter.setScale3(h, 0L, 100L, ["a", "b"], 2L))"},
            {"setScale", {0, 100, labels, "{value}%"}, R"(BaseMeter.setScale3(h, 0L, 100L, ["a", "b"], "{value}%"))"},
            {"setScale", {0, 100, "a"}, R"(BaseMeter.setScale(h, 0L, 100L, "a", 0, 0))"},
            {"setScale3", {0, 100, labels}, R"(BaseMeter.setScale3(h, 0L, 100L, ["a", "b"], ""))"},
            {"addPointer", {50}, "BaseMeter.addPointer(h, 50L, 0xFFFF0001, -1)?"},
            {"setLabelStyle", {}, R"(BaseMeter.setLabelStyle(h, "bold", -1, 0xFFFF0002, 0)?)"},
            {"setLabelPos", {true}, "BaseMeter.setLabelPos(h, True, 0)"},
            {"setTickLength", {10}, "BaseMeter.setTickLength(h, 10L, 0x80000001, 0x80000001)"},
            {"setLineWidth", {2}, "BaseMeter.setLineWidth(h, 2L, 1, 1, 1)"},
            {"setMeterColors", {255}, "BaseMeter.setMeterColors(h, 255L, -1, -1)"},
            {"addColorScale",
             {labels},
             R"(BaseMeter.addColorScale(h, ["a", "b"], 0x80000001, 0x80000001, 0x80000001, 0x80000001, -1))"},
            {"getCoor", {5}, "BaseMeter.getCoor(h, 5L)?"},
        });
  }
}

TEST_F(MeterRequests, PointersTakeAShapeCodeOrAnOutline) {
  const Variant meter = api.call("AngularMeter", {100, 100});
  const Variant pointer = meter.call("addPointer", {50});
  EXPECT_FALSE(pointer.isSameObject(meter.call("addPointer", {50}))) << "a new wrapper each time";
  // Clears away the requests for the meter and its two pointers before the rows begin.
  sent();
  const Variant outline = arrayOf({0, 0, 1, 1, 0, 1});
  // An array selects the outline forms, setShape2 and setShapeAndOffset2. Any other value goes to
  // the plain form as it came, so the text "2" stays a text and is not turned into a number.
  expectRequests(pointer,
                 {
                     {"setShape", {2}, "MeterPointer.setShape(h, 2L, 1.7e+308, 1.7e+308)"},
                     {"setShape", {outline}, "MeterPointer.setShape2(h, [0L, 0L, 1L, 1L, 0L, 1L], 1.7e+308, 1.7e+308)"},
                     {"setShape", {"2"}, R"(MeterPointer.setShape(h, "2", 1.7e+308, 1.7e+308))"},
                     {"setShapeAndOffset",
                      {outline, 0.1},
                      "MeterPointer.setShapeAndOffset2(h, [0L, 0L, 1L, 1L, 0L, 1L], 0.1, 1.7e+308, 1.7e+308)"},
                     {"setShapeAndOffset", {3}, "MeterPointer.setShapeAndOffset(h, 3L, 1.7e+308, 1.7e+308, 1.7e+308)"},
                     {"setColor", {255}, "MeterPointer.setColor(h, 255L, -1)"},
                     {"setPos", {7}, "MeterPointer.setPos(h, 7L)"},
                     {"setZOrder", {7}, "MeterPointer.setZOrder(h, 7L)"},
                 });
}

// Pins down ownership: the meter's wrapper alone sends a destroy, and it does so once, when its
// last reference goes. Pointers and zones belong to the chart in the engine, so letting go of
// their wrappers must send nothing.
TEST_F(MeterRequests, AMeterIsDestroyedOnceAndItsPartsNever) {
  Variant meter = api.call("LinearMeter", {100, 100});
  Variant pointer = meter.call("addPointer", {1}), zone = meter.call("addZone", {0, 1, 2});
  sent();
  // The parts go first, while the meter is still held, so that any request seen here could come
  // only from them.
  pointer = Variant(), zone = Variant();
  EXPECT_EQ(sent(), "");
  meter = Variant();
  EXPECT_EQ(sent(), R"(BaseChart.destroy(&"h1"))");

  Variant unbound = api.call("AngularMeter", {100, 100});
  // After the script has written ptr, the wrapper no longer destroys the chart it created. The
  // record is emptied once more below so that the last check sees the release alone.
  unbound.assign("ptr", {""});
  sent();
  unbound = Variant();
  EXPECT_EQ(sent(), "");
}

TEST_F(Meter, LabelsAndTheirFormatReachTheEngineThroughTheShortForm) {
  const Variant meter = api.call("AngularMeter", {200, 200});
  // The format is applied to the numbers in the array: label 1, counted from 0, is 50 and reads
  // "50%".
  meter.run("setScale", {0, 100, arrayOf({0, 50, 100}), "{value}%"});
  EXPECT_EQ(shown(meter.call("getLabel", {1})), R"("50%")");
  // Three labels over 0 to 100 fall at 0, 50 and 100. The "-" in the middle takes its place
  // without making a tick there, so 50 is missing from the answer.
  meter.run("setScale", {0, 100, arrayOf({"low", "-", "high"})});
  EXPECT_EQ(shown(meter.call("getTicks")), "[0.0, 100.0]");
  const Variant pointer = meter.call("addPointer", {50});
  pointer.run("setShape", {arrayOf({0, 0, 0.1, 0.5, 0, 1})});
  EXPECT_EQ(errorOf([&] { pointer.run("setShape", {9}); }), 5) << "an engine error";
  // The array counts from 0, so its size is the upper bound plus 1. A bitmap has 54 bytes of
  // headers, then 3 bytes a pixel; a row of 200 pixels takes 600 bytes, already a multiple of 4,
  // so no padding is added and the total is 120054.
  EXPECT_EQ(meter.call("makeChart2", {4}).upperBound() + 1, 54 + 200 * 200 * 3) << "a bitmap of the meter";
}
