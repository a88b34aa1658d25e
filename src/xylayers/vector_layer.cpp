// VectorLayer: arrows at points, of given lengths and directions.
#include "bridge/startup.h"
#include "xylayers/xylayers.h"

namespace zintaro {
namespace {

// The head's size, or a polygon in an array.
Variant setArrowHead(Call& call) {
  // One method name serves two kinds of argument. An array goes to setArrowHead2 with the first
  // argument alone, so a height passed beside a polygon is dropped; anything else goes on as it
  // came, with both width and height.
  if (startup::IsArrayLike(call[0])) return call.own("setArrowHead2", {call[0]});
  return forward(call);
}

}  // namespace

const ClassInfo& vectorLayerClass() {
  // The size arguments come in opposite orders: setArrowHead takes width then height, setIconSize
  // height then width. In both, 0 for the second makes it equal to the first, so setArrowHead(10)
  // gives heads 10 by 10. With a stem 2 pixels wide, the default head is 2 * 2 + 5 = 9 wide.
  // endMargin defaults to noValue because 0 is itself a usable margin.
  static const Family own(
      "VectorLayer",
      {
          procedure("setVector", {"lengths", "directions", {"lengthScale", 0}},
                    "Sets each arrow's length and its direction in degrees clockwise from up; lengths in pixels "
                    "(PixelScale), x or y axis units, or with EndPoints the x and y of each arrow's end."),
          procedure("setArrowHead2", {"polygon"},
                    "Draws the heads as a polygon of x and y pairs in pixels about the tip at 0, 0 of an arrow "
                    "pointing up; an empty one for no heads."),
          procedure("setArrowHead", {"width", {"height", 0}},
                    "Gives the heads a width and a length in pixels, as long as wide for 0, and by default 5 pixels "
                    "more than twice the stem's width; an array is a polygon, as setArrowHead2 takes.")
              .handledBy(setArrowHead),
          procedure("setArrowStem", {"polygon"},
                    "Draws the stems this many pixels wide, or as a polygon of pairs: x in pixels across, y from 0 "
                    "at the tail to 1 at the head."),
          procedure("setArrowAlignment", {"alignment"},
                    "Where an arrow stands on its point: its tail (Bottom), its middle (Center) or its tip (Top)."),
          procedure("setIconSize", {"height", {"width", 0}}, "The size of the legend key; as wide as high for 0."),
          procedure("setVectorMargin", {"startMargin", {"endMargin", noValue}},
                    "Leaves this many pixels between the point and the tail, and before the tip; the same at both "
                    "ends without an endMargin."),
      });
  const Family& layer = layerMembers();
  // setVectorMargin is declared last in own but listed on its own after alignLayer, so the run of
  // arrow members has to end at setIconSize; stretching it to the end of the family would list the
  // margin twice.
  static const ClassInfo info({
      .identity = {"VectorLayer",
                   "5E95B922-77B5-49BC-AD0C-F381900E61AE",
                   "0BEF0D7A-7D56-4401-9153-834761AB7EDC",
                   {"90B64CEE-103E-42E7-A134-12BCF55CBF9F", "D1F88777-125A-4D45-A9E5-D83A46E00C0D",
                    "3F48EF29-5FDF-4ACC-B02B-73ED62136E2E"}},
      .meaning = "A layer of arrows at points, each of a length and a direction.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("setVector", "setIconSize"), layer.run("setSize", "alignLayer"),
               own.one("setVectorMargin"), layer.run("moveFront", "getXIndexOf")},
  });
  return info;
}

}  // namespace zintaro
