// The layers drawn as a box or a bar at each point: candlesticks, high-low-open-close bars and boxes with whiskers.
#include "xylayers/xylayers.h"

namespace zintaro {

// The three class functions below pick these members out by name with one(), so a method added
// here reaches none of them until each list names it. The family is a function-local static: it is
// built on the first call, and the reference stays valid for later callers.
const Family& boxLayerMembers() {
  // The four radii go clockwise, so r1 is the top left, r2 the top right, r3 the bottom right and
  // r4 the bottom left. Each has its own default of engineChooses, so a caller may give just the
  // first ones.
  static const Family family(
      "BaseBoxLayer",
      {
          procedure("setDataGap", {"gap"}, "Sets the gap between the boxes of neighbouring points, as a share."),
          procedure("setDataWidth", {"width"}, "Gives the boxes a width in pixels."),
          procedure("setMinImageMapSize", {"s"}, "Makes the hot spot of a box at least this many pixels across."),
          procedure(
              "setRoundedCorners",
              {{"r1", engineChooses}, {"r2", engineChooses}, {"r3", engineChooses}, {"r4", engineChooses}},
              "Rounds the corners of the boxes and candle bodies, clockwise from the top left; high-low-open-close "
              "bars are lines, without corners."),
      });
  return family;
}

const ClassInfo& candleStickLayerClass() {
  // The extra colours compare a candle with the close before it, the plain ones with its own open.
  // With a close before of 15, a candle from 10 to 12 rises yet closes below it, so it takes the
  // upDown pair; one from 14 to 12 takes the downDown pair. The first candle has no such
  // neighbour, which is why leadValue exists.
  static const Family own(
      "CandleStickLayer",
      {
          procedure("setColors", {"upFillColor", "upLineColor", "downFillColor", "downLineColor"},
                    "The fill and line colours of candles that close above their open, and of those that close "
                    "below it."),
          procedure(
              "setExtraColors",
              {"upDownFillColor", "upDownLineColor", "downDownFillColor", "downDownLineColor", {"leadValue", -1.7e308}},
              "Other colours for candles that close below the close before them, rising or falling; "
              "leadValue is the close before the first."),
      });
  // These two lines run on every call, but their families are read only while info is first
  // initialised.
  const Family &box = boxLayerMembers(), &layer = layerMembers();
  // info is a static reference to what layerKind returns, so the class is made once and every
  // caller gets the same object. The result is dereferenced unchecked and must not be null. The
  // shared members are spliced between runs of the layer's own, and the candle colours come last.
  static const ClassInfo& info = *layerKind(
      "CandleStickLayer", "A layer of candlesticks: a body from open to close, and a wick from low to high.",
      "8D947A72-BAB1-4DE7-B39C-E0F78A20778C", "D0C8B69C-49D6-4F54-BB3D-680E596B1450",
      {"6CB65B4D-3709-4B40-A7DC-0B513A10E27B", "8D5E0A16-5790-4516-B1FB-166EFA002079",
       "BC44FADD-8527-495B-81B5-EBCEED99DA38", "E2441BB2-BCED-4FD5-A06B-06932A7C3BE2",
       "EDDBF8D6-A887-4870-828C-0F3A38471909", "1BEE6C0D-9CE0-4565-BCCB-04C15652DDA5"},
      {box.one("setDataGap"), layer.run("setSize", "setHTMLImageMap"), box.one("setDataWidth"),
       layer.run("addCustomGroupLabel", "alignLayer"), box.one("setMinImageMapSize"),
       layer.run("moveFront", "getXIndexOf"), box.one("setRoundedCorners"), own.run("setColors", "setExtraColors")});
  return info;
}

const ClassInfo& hlocLayerClass() {
  // The method decides what a bar is compared with. A bar that opens at 10 and closes at 12 after
  // a close of 15 takes riseColor under HLOCOpenClose but fallColor under HLOCUpDown. leadValue
  // matters to HLOCUpDown alone, for the first bar.
  static const Family own(
      "HLOCLayer",
      {
          procedure("setColorMethod", {"colorMethod", "riseColor", {"fallColor", -1}, {"leadValue", -1.7e308}},
                    "Colours the bars: HLOCDefault all in riseColor, HLOCOpenClose by close against open, HLOCUpDown "
                    "by close against the close before, leadValue being the one before the first."),
      });
  const Family &box = boxLayerMembers(), &layer = layerMembers();
  // Unlike the candlestick list, this one puts the layer's own member between setHTMLImageMap and
  // setDataWidth, so the lists cannot be merged by appending each class's own members at the end.
  static const ClassInfo& info = *layerKind(
      "HLOCLayer", "A layer of bars from low to high, with ticks at the open to the left and the close to the right.",
      "D1266422-8794-4CCC-8603-7160CDD93BEB", "0DC27F83-1CC9-4EC6-A7B5-702F55C3228F",
      {"B18FF826-AD6B-45B5-9FC2-267F590B39DF", "E9B549FF-1D98-4BF0-884D-D066CF1FD68C",
       "762FF3D6-467A-4F5B-A9BC-C2B671E02B5D", "39B37C46-C983-47F1-B34C-67A0E547A1D3",
       "3B1AEFD6-DA6A-4C5C-B6DB-E72EE82E7AC0", "BE914255-4C77-4A88-99F8-3E18EEC27768"},
      {box.one("setDataGap"), layer.run("setSize", "setHTMLImageMap"), own.one("setColorMethod"),
       box.one("setDataWidth"), layer.run("addCustomGroupLabel", "alignLayer"), box.one("setMinImageMapSize"),
       layer.run("moveFront", "getXIndexOf"), box.one("setRoundedCorners")});
  return info;
}

const ClassInfo& boxWhiskerLayerClass() {
  // The order of declaration matters here: the list below names just setBoxColors and
  // setWhiskerBrightness as the ends of a run, and setBoxColor is included because it stands
  // between them.
  static const Family own(
      "BoxWhiskerLayer",
      {
          procedure("setBoxColors", {"colors", optional("names")},
                    "Gives each box a colour of its own, -1 for the layer's, and a name that the legend shows."),
          procedure("setBoxColor", {"item", "boxColor"}, "Gives box number item a colour of its own."),
          procedure("setWhiskerBrightness", {"whiskerBrightness"},
                    "Draws each box's whiskers, edge and middle line in its own colour at this brightness: below 1 "
                    "darker, above 1 lighter."),
      });
  const Family &box = boxLayerMembers(), &layer = layerMembers();
  // The names given to run() and one() are plain strings that the compiler does not check against
  // the families, so a renamed member has to be renamed here as well.
  static const ClassInfo& info = *layerKind(
      "BoxWhiskerLayer",
      "A layer of boxes from bottom to top, with whiskers out to the least and greatest values and a line at the "
      "middle one.",
      "69155FEE-4897-4D30-A39A-8BF17263A8A6", "B9E3ED5F-B544-42FA-B453-CD56997A6BA7",
      {"765CF890-0552-4DC2-AE02-04D7762B1DC0", "28FA7B49-7C74-4DD6-9144-62D203803156",
       "F6CF5D93-985E-4E7A-861B-12EB86458C6B", "CDF9F7CB-F940-4B7C-9CB6-7481DD11A0DA",
       "AA71AAA7-A35D-4B59-9D26-194E8D88347D", "CA3FD193-DA9A-4993-9408-12D99A35DF74"},
      {box.one("setDataGap"), layer.run("setSize", "setHTMLImageMap"), own.run("setBoxColors", "setWhiskerBrightness"),
       box.one("setDataWidth"), layer.run("addCustomGroupLabel", "alignLayer"), box.one("setMinImageMapSize"),
       layer.run("moveFront", "getXIndexOf"), box.one("setRoundedCorners")});
  return info;
}

}  // namespace zintaro
