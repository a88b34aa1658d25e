/*
 * Assembles the root object from the families of constants, encoders, factories and other members.
 * slotOrder lays them out in one fixed sequence, from which they get their numbers, and rootClass
 * builds the class description from it once. Each root object then creates its own engine and its
 * own set of constants. eachElement serves the members that apply another member to a whole array.
 */
#include "api/root.h"
#include "web/web.h"

namespace zintaro {
namespace {

// slotOrder takes this family as a whole, so a member added here would shift the numbers of those
// placed after it.
const Family& informationMembers() {
  static const Family family(
      nullptr, {
                   function("getVersion", {}, "The engine's version as the number 0xMMmmbbbb: major, minor, build."),
                   function("getDescription", {}, "The engine's name and version as text."),
                   function("getCopyright", {}, "The engine's copyright notice."),
                   function("getBootLog", {}, "What the engine found on this machine, such as its default font."),
               });
  return family;
}

// The places of factories whose classes are still to come, so that the members after them keep their numbers.
Run notYet(int factories) { return {{}, factories, 0}; }

// Each version of the interface added its constants, then its methods, behind those of the one before.
std::vector<Run> slotOrder() {
  // Names select members from these families: one takes a single member, run takes a stretch from
  // its first to its last name in the family's own order.
  const Family &constants = constantMembers(), &factories = factoryMembers(), &time = timeMembers(),
               &encoders = encoderMembers(), &arrays = arrayMembers();
  // The sequence is what fixes the numbers, so additions belong at the end.
  // encoders.run("ArrowShape", "flatBorder") covers four members, with the filters for seconds and
  // minutes in the middle, which is why those two stand apart from the other filters in their
  // family. Without the notYet(1) ahead of PyramidChart, that factory and everything after it
  // would move up by one.
  return {
      constants.run("BottomLeft", "Bottom"),
      constants.run("Transparent", "SameAsMainColor"),
      constants.run("NoValue", "LogTick"),
      constants.one("TouchBar"),
      constants.run("NoAntiAlias", "AutoAntiAlias"),
      constants.run("TryPalette", "BMP"),
      constants.run("Overlay", "Cross2Symbol"),
      constants.run("DashLine", "YAxisScale"),
      constants.run("AngularAxisScale", "RadialAxisScale"),
      skipFieldId(),
      skipProcedureId(),
      informationMembers().all(),
      encoders.one("testFont"),
      time.run("chartTime", "chartTime2"),
      factories.one("PieChart"),
      factories.one("XYChart"),
      factories.one("PolarChart"),
      factories.one("MultiChart"),
      factories.one("DrawArea"),
      factories.run("ArrayMath", "RanTable"),
      factories.one("DBTable"),
      encoders.one("libgTTFTest"),
      arrays.one("RecordSetToArray"),

      constants.run("TopLeft2", "BottomRight2"),
      constants.run("HLOCDefault", "PencilPointer"),
      constants.run("ChartBackZ", "XYAxisAtOrigin"),
      constants.run("MinorTickOnly", "MicroTickOnly"),
      constants.one("AutoGrid"),
      constants.run("NoShape", "CircleShapeNoShading"),
      encoders.run("CrossShape", "SelectItemFilter"),
      time.run("getChartWeekDay", "NTime2"),
      factories.one("FinanceChart"),
      factories.one("LinearMeter"),
      factories.one("AngularMeter"),

      constants.run("NormalGlare", "NoGlare"),
      constants.run("AggregateSum", "DirectionHorizontalVertical"),
      encoders.run("CColor", "softLighting"),
      factories.one("FinanceSimulator"),
      webFactoryMembers().one("WebChartViewer"),
      factories.one("ImageMapHandler"),

      constants.run("LinearTick", "tickInc"),
      constants.run("SVG", "SVGZ"),
      constants.run("GlassSphereShape", "SolidSphereShape"),
      constants.one("EndPoints"),
      constants.run("DefaultShading", "RectangularFrame"),
      encoders.run("brushedMetalColor", "cylinderEffect"),
      notYet(1),  // SurfaceChart
      factories.one("PyramidChart"),

      constants.run("ClearType", "CompatAntiAlias"),
      constants.one("DataBound"),
      encoders.run("ClearTypeMono", "phongLighting"),
      arrays.run("bSearch", "arraySlice"),
      notYet(1),  // ThreeDScatterChart
      factories.one("RanSeries"),

      constants.run("TriangularPointer2", "LinePointer2"),
      constants.one("PDF"),
      encoders.run("ArrowShape", "flatBorder"),
      webFactoryMembers().one("WebViewPortControl"),

      constants.one("NewShape"),
      constants.run("TreeMapSquarify", "TreeMapSliceAndDice"),
      encoders.one("xySize"),
      factories.one("MultiPagePDF"),
      factories.one("TreeMapChart"),
  };
}

}  // namespace

// Runs for each root object, so two roots share neither an engine nor constants. Factories such as
// makeDrawArea pass this engine on to the objects they create.
Root::Root(const ClassInfo& info) : EngineClient(info) {
  const startup::ApartmentState& apartment = startup::apartment();
  engine = Engine(createObject(L"Vizire.Zintaro"));
  // fieldAt returns references into this vector by field index without a check, so the values must
  // stand in the order of the constants' fields, one for each.
  constants_ = initialConstants(apartment);
}

// The description is built on the first call, and slotOrder with it; later calls return the same
// object.
const ClassInfo& rootClass() {
  static const ClassInfo info({
      .identity = {"API",
                   "D5BD4E11-C316-4009-9E52-4EAC8F3A92F3",
                   "565E7BCA-3A84-46E7-93BB-CA4BF8628A56",
                   {"B1E61D23-EEA0-4A9A-B02E-4BBCA5A7929B", "D85423DA-9D55-47DD-93AF-4F47F70544F7",
                    "0A63092C-5C12-41D5-82F4-EC1C3FAA57C0", "6D7F0AC1-5EC3-4A04-A439-94DF8BEEC92D",
                    "C15709CF-2E49-4C98-82F5-D8F3F1C439E4", "00465108-BBB5-492C-89F1-0E18CF5EB7B5"}},
      .meaning =
          "The root object, created as Zintaro.API: constants, utilities, and the factories of all other objects.",
      .construct = instanceOf<Root>,
      .runs = slotOrder(),
  });
  return info;
}

// Calls the member by name through the root, so each element gets the same treatment as a single
// argument would. The results go into a new array of the same length.
Variant eachElement(Call& call, const char* single) {
  const Variant& array = call[0];
  // Empty and Null come back unchanged, before anything asks them for an upper bound.
  if (array.isEmpty() || array.isNull()) return array;
  const long last = array.upperBound();
  Variant results = Variant::array(last + 1);
  for (long i = 0; i <= last; ++i) {
    // When the array came by reference, its elements go on as references too, so what the member
    // writes back lands in the caller's array. NColor2 on such an array holding 0x80FF0000 returns
    // 0x0000FF and leaves 0xFF0000 in the element. Otherwise the member gets the plain value.
    results.setAt(i, call.own(single, {call.isByReference(0) ? array.referenceAt(i) : array.at(i)}));
  }
  return results;
}

}  // namespace zintaro
