// The meter whose scale runs along a straight line, with a rail, zones and bars.
#include "meters3d/meters.h"

namespace zintaro {

// Apart from its identity and meaning, the linear meter differs from the dial only in its own
// table and in how the runs are cut; construction and the destroy request are the same.
const ClassInfo& linearMeterClass() {
  // addBar has to stay outside the span that ends at addZone, because it is listed by itself
  // later; moved before addZone, it would be listed twice. addZone shares only its name with the
  // dial's: here it makes a text box for the label and has a single form, so it needs no handler.
  static const Family own(
      "LinearMeter",
      {
          procedure("setMeter", {"leftX", "topY", "width", "height", {"axisPos", 4}, {"isReversed", false}},
                    "Puts the meter in a rectangle; its scale runs along the longer side, with the labels at the "
                    "side that axisPos names, and from the right or the top if reversed."),
          procedure("setRail", {"railColor", {"railWidth", 2}, {"railOffset", 6}},
                    "Adds a rail along the scale, railOffset pixels inside the scale's line."),
          maker(textBoxClass, "addZone", {"startValue", "endValue", "color", {"label", ""}},
                "Colours the meter between two values, with a label in the middle; a label wider than the meter, or "
                "longer than the zone, stands beside it, away from the scale's labels (beyond them where that side "
                "has more room), and wraps or gets smaller to stay in the picture."),
          maker(textBoxClass, "addBar", {"startValue", "endValue", "color", {"effect", 0}, {"roundedCorners", 0}},
                "Adds a bar along the scale from one value to another, with an effect and rounded corners, and "
                "returns its label, empty at first."),
      });
  const Family &meter = meterBaseMembers(), &base = chartBaseMembers();
  // The first span takes setMeter, setRail and addZone, and addBar follows addColorScale. An entry
  // added to the table after addZone is in no run until it is named here.
  static const ClassInfo info({
      .identity = {"LinearMeter",
                   "DC6F63FB-8773-4251-9E59-2DCA455087B0",
                   "FCA7A799-795D-4BDE-9400-3113A0860D92",
                   {"8D1D4FDC-78EE-4F54-B4A4-705A391BC964", "49C66B5B-6FBA-4B4A-879A-2C56D03CC3E5",
                    "7894B3EB-FA63-4931-AA76-F93BDAFA618F", "3796412D-CE98-4FC0-B645-101E892D96B0",
                    "4452D339-6BC3-4468-B6DE-60755CEDEF39"}},
      .meaning = "A meter whose scale runs along a straight line, with a rail, zones, bars and pointers.",
      .construct = instanceOf<Wrapper>,
      .runs = {binding(), own.run("setMeter", "addZone"), meter.run("addPointer", "getCoor"),
               base.run("setSize", "setOutputOptions"), meter.one("addColorScale"), own.one("addBar"),
               base.one("setResource")},
      .destroyRequest = "BaseChart.destroy",
  });
  return info;
}

}  // namespace zintaro
