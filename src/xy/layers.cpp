// The kinds of layer: bars, lines, areas, symbols, steps and splines.
#include "bridge/startup.h"
#include "xy/xy.h"

namespace zintaro {
namespace {

// The name sent depends on the first argument: ArrayOverloadName is given the plain name and
// call[0], and the other name that barMembers declares, through orSends, is BarLayer.setBarShape2.
// The handler and that declaration belong together, so a change to the names in one has to be made
// in the other.
Variant setBarShape(Call& call) {
  // All three arguments go along whichever name is chosen, which works because setBarShape and
  // setBarShape2 declare the same list in the same order: shape, dataGroup, dataItem.
  return sendAs(call, startup::ArrayOverloadName("BarLayer.setBarShape", call[0]), {call[0], call[1], call[2]});
}

// The order of the entries matters, because barLayerClass cuts stretches out of this list by their
// first and last names: from setBarGap to setMinLabelSize also brings setBarWidth. An entry added
// inside a stretch joins the class there and moves what follows it; an entry added between two
// stretches joins the class only when a run is made to name it.
const Family& barMembers() {
  // Only setBarShape has a handler of its own. setBarShape2 remains a member in its own right, so
  // a caller can also ask for the polygon form by name.
  static const Family family(
      "BarLayer",
      {
          procedure("setBarGap", {"barGap", {"subBarGap", 0.2}},
                    "Sets the gap between categories, and between the bars of one, as shares; TouchBar for none."),
          procedure("setBarWidth", {"barWidth", {"subBarWidth", -1}}, "Gives bars a width in pixels."),
          procedure("setMinLabelSize", {"s"}, "Labels only the bars at least this many pixels long."),
          procedure("setBarShape", {"shape", {"dataGroup", -1}, {"dataItem", -1}},
                    "Gives bars a shape: a shape code, or a polygon within the unit square.")
              .orSends("BarLayer.setBarShape2")
              .handledBy(setBarShape),
          procedure("setBarShape2", {"shape", {"dataGroup", -1}, {"dataItem", -1}},
                    "Gives bars the shape of a polygon within the unit square."),
          procedure("setIconSize", {"height", {"width", -1}},
                    "The size of the layer's keys in the legend; as wide as high without a width."),
          procedure("setOverlapRatio", {"overlapRatio", {"firstOnTop", true}},
                    "Lets the bars of a category overlap by this share of their width, the first data set on top "
                    "or at the back."),
          procedure("setMinImageMapSize", {"s"}, "Makes the hot spot of a bar at least this many pixels across."),
          procedure("setRoundedCorners",
                    {{"r1", engineChooses}, {"r2", engineChooses}, {"r3", engineChooses}, {"r4", engineChooses}},
                    "Rounds the corners of bars, clockwise from the top left."),
      });
  return family;
}

// What the layers of lines and symbols share.
const Family& lineMembers() {
  // Line, scatter, spline and step line layers all draw on this list. setFastLineMode stands last,
  // outside the stretch from setSymbolScale to getLine, so that scatterLayerClass can leave it out
  // and the other three can place it after the general layer members.
  static const Family family(
      "LineLayer",
      {
          procedure("setSymbolScale", {"zDataX", {"scaleTypeX", 0}, optional("zDataY"), {"scaleTypeY", 0}},
                    "Sizes the symbols that setDataSymbol gives the points from z values: PixelScale, XAxisScale, "
                    "YAxisScale, or EndPoints for a symbol that reaches to the z value; without zDataY, as high as it "
                    "is wide. A point's label stands in the middle of its symbol."),
          procedure("setGapColor", {"LineColor", {"lineWidth", -1}},
                    "Bridges gaps in the data with a line of this colour, and this width or the layer's."),
          procedure("setImageMapWidth", {"width"},
                    "The size in pixels of the hot spot about each point; without it, a hot spot covers the point's "
                    "symbol as drawn, and is at least 10 pixels across."),
          function("getLine", {{"DataSet", 0}}, "What stands for the line of a data set, for an inter-line layer."),
          procedure("setFastLineMode", {{"b", true}},
                    "Draws only the points that show in each column of pixels, however few there are to a "
                    "column; a line with many more points than columns is drawn so without it."),
      });
  return family;
}

// setGapColor is declared anew in each family that has it, because the arguments differ: one fill
// colour here, a colour and a width for lines, two colours for the region between lines.
const Family& areaMembers() {
  static const Family family(
      "AreaLayer", {
                       procedure("setMinLabelSize", {"s"}, "Labels only where the area is this many pixels high."),
                       procedure("setGapColor", {"fillColor"}, "Bridges gaps in the data with an area of this colour."),
                   });
  return family;
}

// An omitted gapColor21 goes as -1, which stands for the first colour again: setGapColor(0xFF0000)
// fills with 0xFF0000 whichever line is above.
const Family& interLineMembers() {
  static const Family family(
      "InterLineLayer",
      {
          procedure("setGapColor", {"gapColor12", {"gapColor21", -1}},
                    "Bridges a gap in either line and fills it: the first colour where the first line is above, the "
                    "second, or the first again, where it is below."),
      });
  return family;
}

const Family& stepMembers() {
  static const Family family(
      "StepLineLayer", {
                           procedure("setAlignment", {"a"},
                                     "Where a value's step lies: Left from its point on, Center about it, Right up to "
                                     "it."),
                       });
  return family;
}

// The two entries do not stand together in the class: setTension opens it, while setMonotonicity
// falls between two stretches of layer members, so splineLayerClass takes each with a call of one.
const Family& splineMembers() {
  static const Family family(
      "SplineLayer",
      {
          procedure("setTension", {"tension"}, "How tightly the curve follows the points: 0 smooth, 1 straight."),
          procedure("setMonotonicity", {"m"},
                    "Where the curve may not bump beyond its points: MonotonicNone, X, Y, XY or Auto."),
      });
  return family;
}

}  // namespace

// Builds the description of one layer class from what sets it apart; the construct function is the
// same for all. Each call allocates a new ClassInfo that nothing here deletes, so a caller should
// call once and keep the result, as the class functions below do with a static reference.
ClassInfo* layerKind(const char* name, const char* meaning, const char* classId, const char* interfaceId,
                     std::vector<const char*> older, std::vector<Run> own) {
  // The binding has to be the first run, since the places of all later members are counted after
  // it. Callers therefore pass only their own runs and leave the binding out.
  std::vector<Run> runs = {binding()};
  // The runs keep the order in which the caller listed them, and that order is the member order of
  // the class.
  runs.insert(runs.end(), own.begin(), own.end());
  // The designated initialisers must follow the order in which ClassInfo's description declares
  // its fields. older and runs are moved from here, so neither may be read afterwards.
  return new ClassInfo({
      .identity = {name, classId, interfaceId, std::move(older)},
      .meaning = meaning,
      .construct = instanceOf<Wrapper>,
      .runs = std::move(runs),
  });
}

// The members of bars and of layers in general alternate: three bar members, layer members, four
// bar members from setBarShape to setOverlapRatio, layer members, setMinImageMapSize, layer
// members, setRoundedCorners. Together the bar runs take up all nine entries of barMembers, each
// once.
const ClassInfo& barLayerClass() {
  // The static makes layerKind run on the first call only; later calls return the same object.
  // Because the families are also built on first use, layerMembers, which is defined elsewhere, is
  // ready whenever this runs.
  static const ClassInfo& info = *layerKind(
      "BarLayer", "A layer of bars.", "04C32DDE-0D97-405E-911A-502435822931", "6B475EC6-D4F7-4FB6-96D0-9110BF4C4A3A",
      {"9BC2F678-CC7F-4B26-A68A-68924DD3E6A4", "147657CB-AF11-4CC2-96E3-83BAB8D5B7B0",
       "468D8159-D8CF-49A6-B716-BA9DF3314F9A", "C43AAFF8-0563-4665-B0FE-E0C89B184E9F"},
      {barMembers().run("setBarGap", "setMinLabelSize"), layerMembers().run("setSize", "setHTMLImageMap"),
       barMembers().run("setBarShape", "setOverlapRatio"), layerMembers().run("addCustomGroupLabel", "alignLayer"),
       barMembers().one("setMinImageMapSize"), layerMembers().run("moveFront", "getXIndexOf"),
       barMembers().one("setRoundedCorners")});
  return info;
}

const ClassInfo& lineLayerClass() {
  // The four entries from setSymbolScale to getLine come before the layer members, and
  // setFastLineMode after them, so the line family is split around the others.
  static const ClassInfo& info = *layerKind(
      "LineLayer", "A layer of lines through the points.", "0719EB1A-770E-496A-B527-BF7DEEBEDE2D",
      "1EAB09C2-8C2E-46CA-8B37-E230A73B5DA5",
      {"C46BD2DF-C821-4938-9AB7-D4638255767B", "AC9013C9-E2AA-48A6-A804-5388FE25ED64",
       "A8A7AE7F-7E57-4D02-A7D6-E8A27271E882", "D2F43847-D760-48F5-B1CA-CE3C8BFC8B5A"},
      {lineMembers().run("setSymbolScale", "getLine"), layerMembers().all(), lineMembers().one("setFastLineMode")});
  return info;
}

const ClassInfo& areaLayerClass() {
  // The layer members are split after setHTMLImageMap to let setGapColor in. Listing them with
  // all() and adding setGapColor at the end would give the later ones other places.
  static const ClassInfo& info =
      *layerKind("AreaLayer", "A layer of filled areas.", "814CB7C1-8064-492A-90C3-4BDDADE93D36",
                 "640E78F6-4876-4B50-B1BF-9736997FE0F4",
                 {"8645287C-E827-440B-A315-F600F0FCF54C", "4E6864CE-4487-41B2-BEB0-7188B11978EE"},
                 {areaMembers().one("setMinLabelSize"), layerMembers().run("setSize", "setHTMLImageMap"),
                  areaMembers().one("setGapColor"), layerMembers().run("addCustomGroupLabel", "getXIndexOf")});
  return info;
}

const ClassInfo& scatterLayerClass() {
  // Takes the symbol members of lineMembers but not setFastLineMode, which is about drawing lines
  // and has no place in a layer without them.
  static const ClassInfo& info =
      *layerKind("ScatterLayer", "A layer of symbols at x and y positions, drawn flat, with no line between them.",
                 "E3A9BBA1-DA66-4D41-B52D-79D1377219AE", "20FB07BB-BEC7-435C-BD86-22F871688A25",
                 {"681B37DC-A68C-4A23-8D1A-11B1A164E5DC", "66FA42D8-7AA5-44CA-BA52-27F481A6B849"},
                 {lineMembers().run("setSymbolScale", "getLine"), layerMembers().all()});
  return info;
}

const ClassInfo& splineLayerClass() {
  // Here the layer members are split after alignLayer, not after setHTMLImageMap as for areas, so
  // that setMonotonicity comes before moveFront. The split is particular to each class and cannot
  // be copied from one to another.
  static const ClassInfo& info =
      *layerKind("SplineLayer", "A layer of smooth curves through the points.", "933469BC-242F-4485-97C7-45A20B2E9EAD",
                 "E2687E26-5668-4620-83F9-DCDD7DD238C6",
                 {"8F20A536-2798-4A62-A319-EEB20EB16FF5", "B1E5D52D-8585-4FB9-8374-8AB0B28202FE"},
                 {splineMembers().one("setTension"), lineMembers().run("setSymbolScale", "getLine"),
                  layerMembers().run("setSize", "alignLayer"), splineMembers().one("setMonotonicity"),
                  layerMembers().run("moveFront", "getXIndexOf"), lineMembers().one("setFastLineMode")});
  return info;
}

const ClassInfo& stepLineLayerClass() {
  // Differs from lineLayerClass in its runs only by setAlignment, which comes first and so moves
  // each later member on by one place.
  static const ClassInfo& info =
      *layerKind("StepLineLayer", "A layer of lines that go in steps.", "E2662C35-5CB5-43ED-9754-53F66007D37A",
                 "3023724F-4263-487A-A505-33E9AF545F53",
                 {"0EFDAF1B-39D9-45E7-AF4E-6EFB3712AE72", "0CFB04E7-3EA7-4634-9FC8-930E043FB57D"},
                 {stepMembers().one("setAlignment"), lineMembers().run("setSymbolScale", "getLine"),
                  layerMembers().all(), lineMembers().one("setFastLineMode")});
  return info;
}

const ClassInfo& interLineLayerClass() {
  // Takes nothing from lineMembers, since the layer has no points to size or mark; the lines it
  // fills between are given to addInterLineLayer, as values that getLine returned.
  static const ClassInfo& info =
      *layerKind("InterLineLayer",
                 "A layer that fills the region between two lines: its places are theirs, and it has no points, "
                 "legend entries or hot spots of its own.",
                 "A150A227-D32B-4105-BA41-B0EB8138D355", "F0BF709A-322A-433B-B080-8AB0376ECAD3",
                 {"3EEFD68E-0D79-4E59-A83E-5C1AA5EB6DBF", "B66246F3-0602-440A-B908-7D6B9133482C"},
                 {layerMembers().run("setSize", "setHTMLImageMap"), interLineMembers().one("setGapColor"),
                  layerMembers().run("addCustomGroupLabel", "getXIndexOf")});
  return info;
}

}  // namespace zintaro
