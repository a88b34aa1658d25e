// Every member that sets something, called on a chart of its kind: the picture, the SVG or the image map that
// comes out must differ from what the same chart gives without the call, so that a member that changes nothing
// cannot pass unseen.
#include <cmath>
#include <functional>
#include <set>

#include "server/catalog.h"
#include "support/library_support.h"
#include "typelib/class_info.h"

using namespace zintaro;
using Sweep = WithRealEngine;

namespace {

// What is drawn, and the object whose members are called.
struct Scene {
  // The object may be the chart itself or a part of it, such as a layer, an axis or a data set. A
  // member is called on the object, but it is the chart whose output is compared, so the object
  // has to belong to that same chart for a change to show.
  Variant chart, object;
  std::function<void()> after = [] {};  // in both runs, after the call or in its place
};

// Takes doubles, so whole numbers written in the braces, as in {0, 60, 120}, are converted and
// become doubles in the array too. Each one is wrapped as a Variant, and the array is built from
// those.
Variant numbers(std::initializer_list<double> values) {
  std::vector<Variant> elements;
  for (double value : values) elements.emplace_back(value);
  return Variant::array(elements);
}

// Built once and shared by the scenes, which is why it is handed out as const. Its five values
// match the five labels A to E, and most other data in the scenes is five long for the same
// reason: a data set added beside it needs a value for each place.
const Variant& series() {
  static const Variant values = numbers({30, 60, 45, 80, 55});
  return values;
}

// A chart of each kind, drawn with the parts that its members act on: data, a title, a legend and axes.
Scene xyScene(const Variant& api, const std::function<Variant(const Variant&)>& add) {
  // The title, the legend and the axis labels are there before the layer is, so members that
  // restyle any of them have something to act on in each scene made here. The callback runs last,
  // and what it returns becomes the object of the scene: the chart, a layer or any other part.
  const Variant chart = api.call("XYChart", {320, 220});
  // The plot area spans 50 to 290 across and 30 to 180 down in a picture of 320 by 220, which
  // leaves margins for the title above and the axis labels below and to the left.
  chart.run("setPlotArea", {50, 30, 240, 150, 0xFFFFFFL, -1, 0xC0C0C0L, 0xE0E0E0L, 0xE0E0E0L});
  chart.call("addTitle", {"Sweep"});
  chart.call("addLegend", {60, 30});
  chart.call("xAxis").run("setLabels", {arrayOf({"A", "B", "C", "D", "E"})});
  return {chart, add(chart)};
}

// Calls a member by name with arguments gathered at run time, where the braces used elsewhere need
// them written out in the call. An empty vector makes an empty span, so members without
// parameters, such as moveBack, go through here too.
Variant callWith(const Variant& object, const char* name, const std::vector<Variant>& arguments) {
  // The vector's storage is viewed as an array of the base type VARIANT, without a copy. The span
  // steps by the size of a VARIANT, so this holds only as long as Variant adds no data members of
  // its own. The vector must outlive the call.
  const VARIANT* first = arguments.data();
  return object.call(name, std::span<const VARIANT>(first, arguments.size()));
}

// Adds one layer to the common XY scene through the named factory member, and makes that layer the
// object. The arguments are first copied into a vector of Variants, which is the form that
// callWith takes.
Scene layerScene(const Variant& api, const char* factory, Values arguments) {
  std::vector<Variant> copied;
  for (const Lent& argument : arguments) copied.push_back(argument.get());
  // Capturing by reference is enough here, because xyScene runs the callback before it returns and
  // does not keep it.
  return xyScene(api, [&](const Variant& chart) { return callWith(chart, factory, copied); });
}

// The chart is its own object here. The scene for a sector starts from this one and puts the
// sector in the object's place.
Scene pieScene(const Variant& api) {
  const Variant chart = api.call("PieChart", {320, 220});
  chart.run("setPieSize", {160, 110, 70});
  chart.run("setData", {series(), arrayOf({"A", "B", "C", "D", "E"})});
  chart.call("addTitle", {"Sweep"});
  chart.call("addLegend", {5, 5});
  return {chart, chart};
}

// Leaves the chart without a layer, so that each caller adds the one it needs. A scene that used
// this alone would have no data to draw.
Scene polarScene(const Variant& api) {
  const Variant chart = api.call("PolarChart", {320, 260});
  chart.run("setPlotArea", {160, 130, 100});
  chart.call("addTitle", {"Sweep"});
  chart.call("addLegend", {5, 5});
  return {chart, chart};
}

// Starts from the bare polar scene and makes the new layer the object. The arrows need angles,
// lengths and directions beside their radii, while the other factories take the data, a colour and
// a name.
Scene polarLayerScene(const Variant& api, const char* factory) {
  Scene scene = polarScene(api);
  // Wrapped in a string_view so that the characters are compared; two const char pointers compared
  // directly would only tell whether they are the same address. The vector layer gets no name
  // here, which its setIconSize recipe below has to make up for.
  if (std::string_view(factory) == "addVectorLayer")
    scene.object = scene.chart.call(factory, {series(), numbers({0, 60, 120, 180, 240}), numbers({20, 20, 20, 20, 20}),
                                              numbers({0, 45, 90, 135, 180})});
  else
    scene.object = scene.chart.call(factory, {series(), -1, "Layer"});
  return scene;
}

// Both meters share a scale of 0 to 100 with a step of 20 and a pointer at 40, so values such as
// 10, 60 and 90 from valueFor fall within the scale. The linear meter has a picture only 80 pixels
// high.
Scene meterScene(const Variant& api, bool angular) {
  const Variant chart = angular ? api.call("AngularMeter", {260, 220}) : api.call("LinearMeter", {260, 80});
  if (angular)
    chart.run("setMeter", {130, 130, 90, -90, 90});
  else
    chart.run("setMeter", {20, 20, 220, 20});
  chart.run("setScale", {0, 100, 20});
  chart.call("addPointer", {40});
  chart.call("addTitle", {"Sweep"});
  return {chart, chart};
}

Scene surfaceScene(const Variant& api) {
  const Variant chart = api.call("SurfaceChart", {320, 260});
  chart.run("setPlotRegion", {160, 120, 160, 160, 100});
  // Four x and four y values need 4 x 4 = 16 z values, given row by row. Each is 1 + x + y: the
  // first row runs 1, 2, 3, 4 and the last 4, 5, 6, 7, a plane that slopes both ways.
  chart.run("setData",
            {numbers({0, 1, 2, 3}), numbers({0, 1, 2, 3}), numbers({1, 2, 3, 4, 2, 3, 4, 5, 3, 4, 5, 6, 4, 5, 6, 7})});
  chart.call("addTitle", {"Sweep"});
  return {chart, chart};
}

// The object is the group, not the chart. The scene for the chart itself calls this one and then
// swaps the object.
Scene scatter3dScene(const Variant& api) {
  const Variant chart = api.call("ThreeDScatterChart", {320, 260});
  chart.run("setPlotRegion", {160, 120, 160, 160, 100});
  const Variant group = chart.call("addScatterGroup", {series(), numbers({5, 4, 3, 2, 1}), series(), "Group"});
  chart.call("addTitle", {"Sweep"});
  chart.call("addLegend", {5, 5});
  return {chart, group};
}

// Sixty time stamps one day apart, 86,400 seconds each, built once and shared. Their number must
// match the sixty values of each price list in financeScene.
const Variant& days() {
  static const Variant stamps = [] {
    std::vector<Variant> values;
    for (int i = 0; i < 60; ++i) values.emplace_back(63'900'000'000.0 + i * 86400.0);
    return Variant::array(values);
  }();
  return stamps;
}

// A finance chart with one main chart of candlesticks over sixty days. It is stacked from parts in
// the order of the calls, so the data has to be set before the main chart is added, and the scene
// ends with a step that is run only after the member under test.
Scene financeScene(const Variant& api) {
  const Variant chart = api.call("FinanceChart", {400});
  std::vector<Variant> high, low, open, close, volume;
  for (int i = 0; i < 60; ++i) {
    // The middle swings between 90 and 110. The high and the low stand 2 away from it and the open
    // and the close only 1, so on each day the high is the greatest of the four and the low the
    // least.
    const double middle = 100 + 10 * std::sin(i / 5.0);
    high.emplace_back(middle + 2), low.emplace_back(middle - 2), open.emplace_back(middle - 1);
    // The open is always middle - 1. On odd days the close is middle + 1, so the price rises by 2;
    // on even days it equals the open and the candle has no body. The volume runs from 1000 to
    // 1300 over a cycle of seven days.
    close.emplace_back(middle + (i % 2 ? 1 : -1)), volume.emplace_back(1000.0 + 50 * (i % 7));
  }
  // Kept under a name because it is used twice: as the closing prices of the chart, and as the
  // data of the line indicator in the closing step. That step holds copies of it and of the chart,
  // so it stays usable after this function returns.
  const Variant closes = Variant::array(close);
  chart.run("setData", {days(), Variant::array(high), Variant::array(low), Variant::array(open), closes,
                        Variant::array(volume), 0});
  chart.call("addMainChart", {120});
  chart.call("addCandleStick", {0x00FF00L, 0xFF0000L});
  // The style setters are for the charts stacked after them.
  return {chart, chart, [=] { chart.call("addLineIndicator", {60, closes, 0x3366CCL, "Line"}); }};
}

// A surface of 20 x 20 pixels in magenta, and a file of it.
Variant picture() {
  // Makes its own API object, since the recipes that use this are given a scene and not the test's
  // api. Each call returns a new surface.
  const Variant api = createObject(L"Zintaro.API"), surface = api.call("DrawArea");
  surface.run("setSize", {20, 20, 0xFF00FFL});
  return surface;
}

// The file is written on first use and its path is kept for the rest of the process, so that
// several recipes can name the same picture without drawing it again.
const std::wstring& pictureFile() {
  static const std::wstring path = [] {
    wchar_t folder[MAX_PATH];
    // GetTempPathW returns the folder with a backslash at its end, so the file name can be
    // appended directly.
    GetTempPathW(MAX_PATH, folder);
    // The process id in the name keeps two test processes running at the same time from writing
    // over each other's file.
    const std::wstring file =
        std::wstring(folder) + L"zintaro-sweep-" + std::to_wstring(GetCurrentProcessId()) + L".png";
    picture().call("outPNG", {file});
    return file;
  }();
  return path;
}

// A small chart of 100 by 80 to be placed inside another. It is made anew in each call, with an
// API object of its own, because the recipe that uses it has only a scene at hand.
Variant pictureChart() {
  const Variant api = createObject(L"Zintaro.API"), chart = api.call("XYChart", {100, 80, 0xFF00FFL});
  chart.call("addBarLayer", {numbers({1, 2})});
  return chart;
}

// An XY chart whose labels use everything that the settings for dates and numbers affect. The
// label format on the x axis asks for the day of the week, the month, and am or pm.
Variant datedChart(const Variant& api) {
  const Variant chart = xyScene(api, [](const Variant& made) {
                          made.call("addLineLayer", {series(), -1, "Line"});
                          return made;
                        }).chart;
  const Variant axis = chart.call("xAxis");
  axis.run("setDateScale", {63'900'000'000.0, 63'900'000'000.0 + 4 * 86400, 86400});
  axis.run("setLabelFormat", {"ddd mmm a"});
  // The step of 1250.5 puts a tick at a number that has both a thousands place and a decimal, so a
  // change to either separator shows in its label. The data, at most 80, lies flat at the foot of
  // this scale, which does not matter here.
  chart.call("yAxis").run("setLinearScale", {0, 2500, 1250.5});
  chart.call("yAxis").run("setLabelFormat", {"{value|1}"});
  return chart;
}

using Maker = std::function<Scene(const Variant&)>;

// Gives for each class name a function that builds a chart of that kind and picks the object of
// that class. The makers are kept for the whole run, but each call of one builds a new chart,
// which is what lets the test draw the same scene twice and change only one of them.
const std::map<std::string, Maker>& scenes() {
  static const std::map<std::string, Maker> made = [] {
    std::map<std::string, Maker> m;
    const auto chartItself = [](const Variant& chart) { return chart; };
    // The callback returns the chart it was given, so the object is the chart itself and not the
    // bar layer just added.
    m["XYChart"] = [=](const Variant& api) {
      return xyScene(api, [](const Variant& chart) {
        chart.call("addBarLayer", {series(), -1, "Bars"});
        return chart;
      });
    };
    // Makes a maker for one part of a shared scene: two bar data sets on an XY chart, with the
    // named part found or added and returned as the object. The names passed in are string
    // literals, so the pointer captured in the kept function stays valid.
    const auto onBars = [](const char* part) {
      return [=](const Variant& api) {
        return xyScene(api, [=](const Variant& chart) {
          const Variant layer = chart.call("addBarLayer", {series(), -1, "Bars"});
          layer.call("addDataSet", {numbers({20, 35, 50, 30, 65}), -1, "Second"});
          if (std::string_view(part) == "Layer") return chart.call("getLayer", {0});
          // The data set comes from a line layer added on top of the bars, so for this part alone
          // the chart holds a second layer.
          if (std::string_view(part) == "DataSet")
            return chart.call("addLineLayer", {numbers({10, 20, 30, 20, 10}), 0x0000FFL, "Line"})
                .call("getDataSet", {0});
          if (std::string_view(part) == "Axis") return chart.call("yAxis");
          if (std::string_view(part) == "PlotArea") return chart.call("getPlotArea");
          if (std::string_view(part) == "TextBox") return chart.call("addText", {100, 60, "Text"});
          if (std::string_view(part) == "Line") return chart.call("addLine", {60, 60, 200, 120});
          if (std::string_view(part) == "Mark") return chart.call("yAxis").call("addMark", {50, 0xFF0000L, "Mark"});
          if (std::string_view(part) == "LegendBox") return chart.call("getLegend");
          // Reached for any name not matched above, so a misspelt part would silently be tested as
          // a table. At present only ZTMLTable is meant to get here.
          return chart.call("addTable", {60, 60, 7, 2, 2});
        });
      };
    };
    for (const char* part : {"Layer", "DataSet", "Axis", "PlotArea", "TextBox", "Line", "Mark", "LegendBox"})
      m[part] = onBars(part);
    m["ZTMLTable"] = onBars("ZTMLTable");
    // These six factories take the same arguments, the data, a colour and a name, so one maker
    // serves them all. The name given to the layer gives the legend an entry to show.
    for (const auto& [kind, factory] :
         std::vector<std::pair<std::string, const char*>>{{"BarLayer", "addBarLayer"},
                                                          {"LineLayer", "addLineLayer"},
                                                          {"AreaLayer", "addAreaLayer"},
                                                          {"SplineLayer", "addSplineLayer"},
                                                          {"StepLineLayer", "addStepLineLayer"},
                                                          {"TrendLayer", "addTrendLayer"}}) {
      // A plain copy of the pointer to the literal, so that the maker kept in the map does not
      // depend on the temporary list that the loop runs over.
      const char* name = factory;
      m[kind] = [=](const Variant& api) {
        Scene scene = layerScene(api, name, {series(), -1, "Layer"});
        // The trend layer is left with its one data set. The others get a second, so that members
        // that stack, space or order data sets have two to work on.
        if (std::string_view(name) != "addTrendLayer")
          scene.object.call("addDataSet", {numbers({20, 35, 50, 30, 65}), -1, "Second"});
        return scene;
      };
    }
    m["ScatterLayer"] = [](const Variant& api) {
      return layerScene(api, "addScatterLayer", {numbers({0, 1, 2, 3, 4}), series(), "Layer", 1, 9});
    };
    m["InterLineLayer"] = [](const Variant& api) {
      // The fill needs two lines that exist already, so two line layers are added first and their
      // lines handed to the third. The object is the fill, and the line layers stay on the chart
      // as layers 0 and 1.
      return xyScene(api, [](const Variant& chart) {
        const Variant upper = chart.call("addLineLayer", {series()}).call("getLine");
        const Variant lower = chart.call("addLineLayer", {numbers({10, 20, 15, 30, 20})}).call("getLine");
        return chart.call("addInterLineLayer", {upper, lower, 0x8080FFL});
      });
    };
    m["VectorLayer"] = [](const Variant& api) {
      return layerScene(api, "addVectorLayer",
                        {numbers({0, 1, 2, 3, 4}), series(), numbers({20, 20, 20, 20, 20}),
                         numbers({0, 45, 90, 135, 180}), 0, -1, "Layer"});
    };
    m["BoxWhiskerLayer"] = [](const Variant& api) {
      // The lists are, in order, the tops and bottoms of the boxes, the upper and lower ends of
      // the whiskers, and the middle marks. For the first box 20 < 40 < 50 < 60 < 80, and the
      // other four keep the same order.
      return layerScene(api, "addBoxWhiskerLayer",
                        {numbers({60, 70, 65, 80, 75}), numbers({40, 50, 45, 60, 55}), numbers({80, 90, 85, 95, 90}),
                         numbers({20, 30, 25, 40, 35}), numbers({50, 60, 55, 70, 65})});
    };
    m["CandleStickLayer"] = [](const Variant& api) {
      // Highs, lows, opens and closes, in that order. The first candle goes from 40 up to 60 and
      // the second from 70 down to 50, and they go on alternating, so that a change to either the
      // rising or the falling style can show.
      return layerScene(api, "addCandleStickLayer",
                        {numbers({80, 90, 85, 95, 90}), numbers({20, 30, 25, 40, 35}), numbers({40, 70, 45, 80, 55}),
                         numbers({60, 50, 65, 60, 75})});
    };
    m["HLOCLayer"] = [](const Variant& api) {
      return layerScene(api, "addHLOCLayer",
                        {numbers({80, 90, 85, 95, 90}), numbers({20, 30, 25, 40, 35}), numbers({40, 70, 45, 80, 55}),
                         numbers({60, 50, 65, 60, 75})});
    };
    m["DiscreteHeatMapLayer"] = [](const Variant& api) {
      // Ten values with five to a row make two rows of cells.
      return layerScene(api, "addDiscreteHeatMapLayer", {numbers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 5});
    };
    m["ContourLayer"] = [](const Variant& api) {
      // Nine points on a 3 x 3 grid, with z = 1 + x + y, so the values run from 1 to 5. Recipes
      // that name a level, such as the custom contour at 3.5, rely on this range.
      return layerScene(api, "addContourLayer",
                        {numbers({0, 1, 2, 0, 1, 2, 0, 1, 2}), numbers({0, 0, 0, 1, 1, 1, 2, 2, 2}),
                         numbers({1, 2, 3, 2, 3, 4, 3, 4, 5})});
    };
    m["ColorAxis"] = [](const Variant& api) {
      Scene scene = layerScene(api, "addContourLayer",
                               {numbers({0, 1, 2, 0, 1, 2, 0, 1, 2}), numbers({0, 0, 0, 1, 1, 1, 2, 2, 2}),
                                numbers({1, 2, 3, 2, 3, 4, 3, 4, 5})});
      // Wide enough for the axis beside the plot area, its labels to the right of its bar.
      scene.chart.run("setSize", {400, 220});
      // The axis replaces the layer as the object. It stands at x = 300, just past the right edge
      // of the plot area at 290, which is why the picture is widened from 320 to 400.
      scene.object = scene.object.call("setColorAxis", {300, 105, 4, 140, 6});
      return scene;
    };
    m["MultiChart"] = [](const Variant& api) {
      // An XY chart inside, with dates and numbers that the multi-chart's notation reaches.
      const Variant chart = api.call("MultiChart", {320, 220});
      // The settings under test are called on the outer chart, and the dates and numbers they
      // affect are drawn by the inner one, so a change in the output shows that the setting was
      // handed down.
      const Variant inner = datedChart(api);
      chart.run("addChart", {0, 0, inner});
      chart.call("addTitle", {"Sweep"});
      return Scene{chart, chart};
    };
    m["PieChart"] = pieScene;
    m["Sector"] = [](const Variant& api) {
      Scene scene = pieScene(api);
      scene.object = scene.chart.call("getSector", {1});
      return scene;
    };
    m["PolarChart"] = [](const Variant& api) {
      Scene scene = polarScene(api);
      // The layer gives the chart something to draw, but what the call returns is dropped: the
      // object stays the chart, as polarScene set it.
      scene.chart.call("addLineLayer", {series(), -1, "Layer"});
      return scene;
    };
    m["AngularAxis"] = [](const Variant& api) {
      Scene scene = polarLayerScene(api, "addLineLayer");
      scene.object = scene.chart.call("AngularAxis");
      return scene;
    };
    m["RadialAxis"] = [](const Variant& api) {
      Scene scene = polarLayerScene(api, "addLineLayer");
      scene.object = scene.chart.call("RadialAxis");
      return scene;
    };
    m["PolarLineLayer"] = [](const Variant& api) { return polarLayerScene(api, "addLineLayer"); };
    m["PolarAreaLayer"] = [](const Variant& api) { return polarLayerScene(api, "addAreaLayer"); };
    m["PolarSplineLineLayer"] = [](const Variant& api) { return polarLayerScene(api, "addSplineLineLayer"); };
    m["PolarSplineAreaLayer"] = [](const Variant& api) { return polarLayerScene(api, "addSplineAreaLayer"); };
    m["PolarVectorLayer"] = [](const Variant& api) { return polarLayerScene(api, "addVectorLayer"); };
    m["PyramidChart"] = [](const Variant& api) {
      const Variant chart = api.call("PyramidChart", {320, 260});
      chart.run("setPyramidSize", {160, 130, 150, 200});
      chart.run("setData", {series(), arrayOf({"A", "B", "C", "D", "E"})});
      chart.call("addTitle", {"Sweep"});
      chart.call("addLegend", {5, 5});
      return Scene{chart, chart};
    };
    m["PyramidLayer"] = [&m](const Variant& api) {
      Scene scene = m.at("PyramidChart")(api);
      scene.object = scene.chart.call("getLayer", {1});
      return scene;
    };
    m["TreeMapChart"] = [](const Variant& api) {
      const Variant chart = api.call("TreeMapChart", {320, 220});
      chart.run("setPlotArea", {10, 30, 300, 180});
      // The data goes to the root node, so the five values become its children. These are the
      // nodes at level 1 that recipes reach through getLevelPrototype.
      chart.call("getRootNode").run("setData", {series(), arrayOf({"A", "B", "C", "D", "E"})});
      chart.call("addTitle", {"Sweep"});
      return Scene{chart, chart};
    };
    m["TreeMapNode"] = [&m](const Variant& api) {
      Scene scene = m.at("TreeMapChart")(api);
      scene.object = scene.chart.call("getRootNode");
      return scene;
    };
    m["AngularMeter"] = [](const Variant& api) { return meterScene(api, true); };
    m["LinearMeter"] = [](const Variant& api) { return meterScene(api, false); };
    m["MeterPointer"] = [](const Variant& api) {
      Scene scene = meterScene(api, true);
      // A second pointer, at 70, beside the one at 40 that the scene has. Only this one is the
      // object.
      scene.object = scene.chart.call("addPointer", {70});
      return scene;
    };
    m["SurfaceChart"] = surfaceScene;
    m["ThreeDScatterChart"] = [](const Variant& api) {
      Scene scene = scatter3dScene(api);
      // The same scene as for the group, with the chart put back as the object.
      scene.object = scene.chart;
      return scene;
    };
    m["ThreeDScatterGroup"] = scatter3dScene;
    m["FinanceChart"] = financeScene;
    (void)chartItself;
    return m;
  }();
  return made;
}

// The chart's picture, its SVG and its image map, which between them show whatever a member changes.
std::string outputOf(const Variant& chart) {
  // The three outputs are joined into one string, so a single comparison tells whether any of them
  // differs. A member that changes only the links of the image map counts as much as one that
  // moves a pixel.
  std::string output;
  for (const short format : {0, 5}) {
    const Variant bytes = chart.call("makeChart2", {format});
    const auto* data = static_cast<const char*>(bytes.parray->pvData);
    // The length comes from the bounds of the array, not from a terminator, since the bytes of a
    // picture may hold zeros.
    output.append(data, bytes.parray->rgsabound[0].cElements);
  }
  return output + narrow(chart.call("getHTMLImageMap", {"x"}).toText());
}

// Chooses the members to sweep by the start of their names, and leaves out properties, whose kind
// is not Method. setSize and addTitle are taken, getLayer and makeChart2 are not. A new member
// whose name starts in another way is not tested unless its prefix is added here.
bool isSetter(const Slot& slot) {
  const std::string_view name = slot.member->name;
  if (slot.kind != MemberKind::Method || name == "Init" || name == "InitParent") return false;
  for (const char* start : {"set", "add", "enable", "move", "swap", "sync", "pack", "align", "insert", "append"})
    if (name.starts_with(start)) return true;
  return false;
}

// A value for a parameter that has none of its own, chosen by its name.
Variant valueFor(std::string_view parameter) {
  // The name is put in lower case first, so the lists below must be written in lower case or they
  // never match.
  std::string name(parameter);
  std::transform(name.begin(), name.end(), name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
  // Compares the whole name, unlike the find calls, which also match inside a longer one. The
  // tests run from top to bottom and the first match wins, so a broad match placed earlier takes
  // names away from a narrower one after it.
  const auto is = [&](std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
  };
  // Matches anywhere in the name, so a parameter such as edgeColor is covered too. Magenta is a
  // colour that no scene sets on its own chart, so it stands out against what was there before.
  if (name.find("color") != std::string::npos) return Variant(0xFF00FFL);
  // With 200 for the far corner on the next line, a shape runs from (70, 70) to (200, 200), which
  // lies inside the 320 by 220 picture of the XY scene.
  if (is({"x", "y", "x1", "y1", "cx", "cy", "leftx", "topy", "pos"})) return Variant(70);
  if (is({"x2", "y2"})) return Variant(200);
  if (is({"w", "width", "h", "height", "size", "r", "radius", "d", "depth"})) return Variant(60);
  if (is({"font"})) return Variant(L"bold");
  if (name.find("fontsize") != std::string::npos || is({"fontheight"})) return Variant(16);
  if (name.find("angle") != std::string::npos) return Variant(30);
  if (is({"text", "label", "name", "title", "str"})) return Variant(L"Swept");
  if (name.find("format") != std::string::npos || is({"labeltemplate"})) return Variant(L"<{value}>");
  // These values differ from those of series() at each of the five places, so data that replaces
  // the scene's own changes the drawing.
  if (is({"data", "xdata", "ydata", "zdata", "numbers", "values", "zdatax", "zdatay", "angles", "lengths",
          "directions"}))
    return numbers({10, 90, 20, 70, 40});
  if (is({"texts", "labels", "names"})) return arrayOf({"p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "k"});
  if (is({"colors"})) return arrayOf({0xFF00FFL, 0x00FFFFL, 0xFFFF00L, 0x804000L, 0x008040L});
  if (is({"b", "vertical", "swapxy"})) return Variant(true);
  // Together with the 90 on the next line this gives a range in the right order, 10 to 90, which
  // differs from the 0 to 100 of the meter scenes.
  if (is({"value", "startvalue", "minvalue", "lowerlimit"})) return Variant(10);
  if (is({"endvalue", "maxvalue", "upperlimit"})) return Variant(90);
  if (is({"alignment", "align", "a"})) return Variant(9);
  if (is({"img", "filename", "path"})) return Variant(L"");
  // What is left over gets a small number. When that shows nothing for some member, the member
  // wants a recipe of its own below.
  return Variant(2);
}

}  // namespace

// Calls that show what a member does, where values chosen by parameter names alone would not, and what both
// pictures need for it to show.
struct Recipe {
  // Run only on the chart that gets the change, after the other chart has been drawn. It must work
  // through the scene it is given, because the two runs have separate charts and objects.
  std::function<void(const Scene&)> call;
  // Run on both charts before either is drawn. Whatever is done here is in both pictures and so
  // cannot be what makes them differ.
  std::function<void(const Scene&)> prepare = [](const Scene&) {};
  // In the picture without the call, what the call does besides the member, so that only the member differs.
  std::function<void(const Scene&)> instead = [](const Scene&) {};
};

// The keys are either a member name, which serves each class that has the member, or a class and a
// member joined by a dot, which the test looks for first. Entries are assigned in order, so a
// later one with the same key replaces an earlier one: setLabelLayout is given 1 and later 0, and
// 0 is what counts.
const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> made = [] {
    std::map<std::string, Recipe> r;
    // Makes a recipe that only calls the member with fixed arguments. They are copied into the
    // function, since the recipes outlive the lists they were written from, and the same values
    // are used again for each class that shares the recipe.
    const auto args = [](std::string member, std::vector<Variant> arguments) {
      return Recipe{[member, arguments](const Scene& scene) { callWith(scene.object, member.c_str(), arguments); }};
    };
    const auto set = [&](std::string key, std::vector<Variant> arguments) {
      // The member's name is what follows the dot: "PieChart.set3D2" gives "set3D2". Without a
      // dot, find returns npos, and npos + 1 wraps round to 0, so the whole key is taken. The
      // assignment replaces the entire recipe, so a prepare step has to be assigned after this
      // call, or it is lost.
      r[key] = args(key.substr(key.find('.') + 1), arguments);
    };
    // Made in the call, so that each run has its own.
    const auto late = [&](std::string key, std::function<std::vector<Variant>(const Scene&)> arguments) {
      // The name is cut out of the key as in set. The argument function is given the scene,
      // because some arguments, such as a second y axis, must come from the very chart that the
      // member is called on.
      const std::string member = key.substr(key.find('.') + 1);
      r[key] = {[member, arguments](const Scene& scene) { callWith(scene.object, member.c_str(), arguments(scene)); }};
    };
    // Charts.
    set("setAntiAlias", {false, 0});
    set("setDefaultFonts", {"Liberation Serif"});
    set("addLegend", {5, 150, false, "", 10});
    set("addLegend2", {5, 150, 3});
    set("setMonthNames", {arrayOf({"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9", "q10", "q11", "q12"})});
    set("setWeekDayNames", {arrayOf({"w1", "w2", "w3", "w4", "w5", "w6", "w7"})});
    r["setTransparentColor"] = {[](const Scene& scene) {
      // The colour is read from the drawn chart, near its corner, so that it is one that the
      // picture really contains. A colour chosen blindly might match no pixel, and then nothing
      // would turn transparent.
      const Variant corner = scene.chart.call("makeChart3").call("getPixel", {1, 1});
      scene.object.run("setTransparentColor", {corner});
    }};
    // Layers and their data sets.
    set("setDataCombineMethod", {1});
    set("addCustomDataLabel", {0, 1, "Custom"});
    set("addCustomGroupLabel", {0, 1, "Custom"});
    set("addCustomAggregateLabel", {1, "Custom"});
    set("setAggregateLabelFormat", {"<{value}>"});
    set("setLegendOrder", {1});
    set("setLegend", {1});
    set("setBaseLine", {40});
    set("setHTMLImageMap", {"swept.html"});
    set("setSymbolOffset", {8, 8});
    set("setLineWidth", {7});
    set("setMinImageMapSize", {60});
    set("setRoundedCorners", {12, 12, 12, 12});
    set("set3D", {12});
    set("set3D2", {12, 12, 2, 2});
    set("setXData", {numbers({0, 2, 3, 6, 9})});
    set("setXData2", {0, 12});
    set("moveBack", {});
    r["addDataGroup"] = {[](const Scene& scene) {
                           scene.object.run("addDataGroup", {"Group"});
                           scene.object.call("addDataSet", {numbers({5, 5, 5, 5, 5}), -1, "Grouped"});
                         },
                         [](const Scene& scene) { scene.object.run("setDataCombineMethod", {1}); }};
    // Lines and symbols. Lines and polar layers draw no symbols until they are given one, which z values size and an
    // offset moves.
    set("setSymbolScale", {numbers({5, 20, 40, 10, 30})});
    // Takes any object with a setDataSymbol member: a data set for the layers of an XY chart, the
    // layer itself for those of a polar chart.
    const auto symbolOn = [](const Variant& object) { object.run("setDataSymbol", {2, 9}); };
    // The keys with a class name take precedence over the plain setSymbolScale above, which stays
    // in force for layers that draw symbols without being told to. The prepare step is assigned
    // after set, which would otherwise wipe it out.
    for (const char* kind : {"LineLayer", "SplineLayer", "StepLineLayer"}) {
      set(std::string(kind) + ".setSymbolScale", {numbers({5, 20, 40, 10, 30})});
      r[std::string(kind) + ".setSymbolScale"].prepare = [=](const Scene& scene) {
        symbolOn(scene.object.call("getDataSet", {0}));
      };
    }
    set("DataSet.setSymbolOffset", {8, 8});
    r["DataSet.setSymbolOffset"].prepare = [=](const Scene& scene) { symbolOn(scene.object); };
    for (const char* kind :
         {"PolarLineLayer", "PolarAreaLayer", "PolarSplineLineLayer", "PolarSplineAreaLayer", "PolarVectorLayer"}) {
      set(std::string(kind) + ".setSymbolScale", {numbers({5, 20, 40, 10, 30})});
      set(std::string(kind) + ".setSymbolOffset", {8, 8});
      // Both members need the same preparation, so it is assigned in a loop once both recipes
      // exist. The helper is captured by value, because the recipes go on being used after this
      // function has ended.
      for (const char* member : {".setSymbolScale", ".setSymbolOffset"})
        r[std::string(kind) + member].prepare = [=](const Scene& scene) { symbolOn(scene.object); };
    }
    // A legend key shows only for a layer with a name.
    set("PolarVectorLayer.setIconSize", {20, 30});
    r["PolarVectorLayer.setIconSize"].prepare = [](const Scene& scene) {
      // The scene makes the vector layer without a name. Setting the same series again with one
      // leaves the arrows' values as they were and adds only the legend entry.
      scene.object.run("setData", {series(), -1, "Vectors"});
    };
    set("setFastLineMode", {});
    // Axes.
    set("setLabelStyle", {"bold", 14, 0xFF0000L});
    set("setTitlePos", {4});
    set("setRounding", {false, false});
    set("setLinearScale", {0, 200});
    set("setLinearScale3", {"<{value}>"});
    set("setLabelStep", {2});
    // Tries a list of calls and ignores the ones that fail, since the object may not have the
    // member at all. It suits preparation only: a failure here goes unreported.
    const auto tryEach = [](const Variant& object, std::vector<std::pair<const char*, std::vector<Variant>>> calls) {
      for (const auto& [member, arguments] : calls) errorOf([&] { callWith(object, member, arguments); });
    };
    // A label of each point that shows the extra fields.
    const auto showFields = [=](const Scene& scene) {
      tryEach(scene.object, {{"setDataLabelFormat", {"{field0}"}}, {"setLabelFormat", {"{field0}"}}});
      tryEach(scene.chart, {{"setLabelFormat", {"{field0}"}}});
      errorOf([&] { scene.chart.call("getLayer", {0}).run("setDataLabelFormat", {"{field0}"}); });
    };
    r["addExtraField"] = {[](const Scene& scene) {
                            scene.object.run("addExtraField", {arrayOf({"e1", "e2", "e3"})});
                          },
                          showFields};
    r["addExtraField2"] = {[](const Scene& scene) {
                             scene.object.run("addExtraField2", {numbers({7, 8, 9})});
                           },
                           showFields};
    // A wide area over the layer, which the layer comes in front of, or goes behind again.
    const auto areaOver = [](const Scene& scene) {
      // Values of 100 reach above the 80 that is the highest in series(), so the area covers the
      // layer along its whole width.
      scene.chart.call("addAreaLayer", {numbers({100, 100, 100, 100, 100}), 0x808080L});
    };
    r["moveFront"] = {[](const Scene& scene) { scene.object.run("moveFront"); }, areaOver};
    // The layer is brought in front of the area first, in both charts. Without that it would
    // already lie behind, and moving it back would change nothing.
    r["moveBack"] = {[](const Scene& scene) { scene.object.run("moveBack"); },
                     [=](const Scene& scene) { areaOver(scene), scene.object.run("moveFront"); }};
    // Dates along the x axis, and numbers with decimals and thousands along the y axis.
    const auto datesAndNumbers = [](const Scene& scene) {
      // The first call that fails ends the whole block. A chart with no x axis, such as a pie, is
      // therefore left as it was and the error does not count against the member under test.
      errorOf([&] {
        const Variant axis = scene.chart.call("xAxis");
        axis.run("setDateScale", {63'900'000'000.0, 63'900'000'000.0 + 4 * 86400, 86400});
        axis.run("setLabelFormat", {"ddd mmm a"});
        // As in datedChart, the tick at 1250.5 has a thousands place and a decimal, so both
        // separators show in its label.
        scene.chart.call("yAxis").run("setLinearScale", {0, 2500, 1250.5});
        scene.chart.call("yAxis").run("setLabelFormat", {"{value|1}"});
      });
    };
    r["setMonthNames"].prepare = datesAndNumbers;
    r["setWeekDayNames"].prepare = datesAndNumbers;
    set("setAMPM", {"vorm", "nachm"});
    r["setAMPM"].prepare = datesAndNumbers;
    set("setNumberFormat", {"'", ",", "m"});
    r["setNumberFormat"].prepare = datesAndNumbers;
    set("setFontTable", {3, "Liberation Serif"});
    // The text names its font as font3, the entry of the table that the call sets. Both charts
    // carry the text, so what differs is only the font that the entry stands for.
    r["setFontTable"].prepare = [](const Scene& scene) { scene.chart.call("addText", {20, 20, "Fonts", "font3", 12}); };
    set("enableVectorOutput", {});
    set("setOutputOptions", {"width=640"});
    set("setLegend", {1});
    set("setLegendOrder", {1, 1});
    set("setGapColor", {0xFF00FFL, 3});
    // The value 1.7e308 marks a place without data, here the second and the fourth, so the line
    // has two gaps to be coloured. Objects that have no data sets raise an error, which is
    // ignored.
    r["setGapColor"].prepare = [](const Scene& scene) {
      errorOf([&] { scene.object.call("getDataSet", {0}).run("setData", {numbers({30, 1.7e308, 45, 1.7e308, 55})}); });
    };
    for (const char* factory : {"addBarLayer", "addLineLayer", "addAreaLayer", "addSplineLayer", "addStepLineLayer"})
      set((std::string("XYChart.") + factory).c_str(), {numbers({90, 10, 90, 10, 90})});
    // These factories make a layer without data, which alone would draw nothing, so the call also
    // adds data sets. The layer of bars from high to low needs two, the highs at 99 and the lows
    // at 1.
    for (const char* factory : {"addBarLayer2", "addLineLayer2", "addAreaLayer2", "addHLOCLayer2"}) {
      const std::string name = factory;
      r["XYChart." + name] = {[name](const Scene& scene) {
        const Variant layer = callWith(scene.object, name.c_str(), {});
        if (name == "addHLOCLayer2")
          layer.call("addDataSet", {numbers({99, 99, 99, 99, 99})}),
              layer.call("addDataSet", {numbers({1, 1, 1, 1, 1})});
        else
          layer.call("addDataSet", {numbers({90, 10, 90, 10, 90})});
      }};
    }
    set("XYChart.addHLOCLayer", {numbers({99, 99, 99, 99, 99}), numbers({1, 1, 1, 1, 1})});
    // A background, on which the size and corners of a box show.
    const auto filled = [](const Scene& scene) { scene.object.run("setBackground", {0xFFFF00L, 0}); };
    for (const char* kind : {"TextBox", "LegendBox", "Mark", "ColorAxis"}) {
      for (const char* member : {"setSize", "setWidth", "setHeight", "setRoundedCorners"}) {
        const std::string key = std::string(kind) + "." + member;
        // The recipe is made from the bare member name, while the key also holds the class, so
        // these sizes apply only to the four kinds of box listed. The sizes are larger than
        // valueFor would give in width: 150 against 60.
        r[key] = std::string_view(member) == "setSize"             ? args(member, {150, 60})
                 : std::string_view(member) == "setRoundedCorners" ? args(member, {12, 12, 12, 12})
                 : std::string_view(member) == "setWidth"          ? args(member, {150})
                                                                   : args(member, {60});
        // Assigned after the recipe, which would otherwise replace it. The background is in both
        // charts, so it only makes the change of size or shape visible.
        r[key].prepare = filled;
      }
    }
    // The position of a title shows only if there is a title, so both charts get one. The general
    // recipe for setTitlePos above has no such step and does not serve for these axes.
    r["Axis.setTitlePos"] = {[](const Scene& scene) { scene.object.run("setTitlePos", {7}); },
                             [](const Scene& scene) { scene.object.call("setTitle", {"Title"}); }};
    // Copies the recipe as it stands at this point, prepare step included, so it has to come after
    // the assignment to Axis.setTitlePos.
    r["RadialAxis.setTitlePos"] = r["ColorAxis.setTitlePos"] = r["Axis.setTitlePos"];
    set("setAutoScale", {0.5, 0.5, 0});
    set("setMinTickInc", {50});
    // Pictures, as files and as surfaces.
    for (const char* member : {"setWallpaper", "setBgImage", "setBackground2", "setDataSymbol2"})
      set(member, {pictureFile()});
    late("setDataSymbol3", [](const Scene&) { return std::vector<Variant>{picture()}; });
    set("setDataSymbol4", {numbers({-500, -500, 500, -500, 0, 500}), 15});
    late("setResource", [](const Scene&) { return std::vector<Variant>{"swept", picture()}; });
    // The text refers to the picture by the name under which the call registers it. Both charts
    // hold the text, but only in the changed one does the name lead to a picture.
    r["setResource"].prepare = [](const Scene& scene) { scene.chart.call("addText", {20, 20, "<*img=swept*>"}); };
    r["addDrawObj"] = {[](const Scene& scene) {
      scene.object.call("addDrawObj", {scene.object.call("addLine", {0, 0, 300, 200, 0xFF00FFL, 5})});
    }};
    late("addChart", [](const Scene& scene) {
      const Variant chart = scene.object.call("getChart", {0});
      (void)chart;
      // At (150, 100) the chart of 100 by 80 reaches to (250, 180), inside the 320 by 220 of the
      // multi-chart scene.
      return std::vector<Variant>{150, 100, pictureChart()};
    });
    // Axes and layers that a member refers to.
    late("setUseYAxis", [](const Scene& scene) { return std::vector<Variant>{scene.chart.call("yAxis2")}; });
    for (const char* member : {"syncAxis", "syncScale"}) {
      late(member, [](const Scene& scene) { return std::vector<Variant>{scene.chart.call("yAxis2")}; });
      // The second axis gets a scale of 0 to 500 in both charts, far from the one that data of at
      // most 80 leads to. Taking over that scale therefore moves what is drawn.
      r[member].prepare = [](const Scene& scene) { scene.chart.call("yAxis2").run("setLinearScale", {0, 500}); };
    }
    late("alignLayer", [](const Scene& scene) {
      // Layers are counted from 0, so the last one is at the count less one.
      const long last = scene.chart.call("getLayerCount").toLong() - 1;
      return std::vector<Variant>{scene.chart.call("getLayer", {last}), 1};
    });
    r["alignLayer"].prepare = [](const Scene& scene) {
      const Variant bars = scene.chart.call("addBarLayer2", {3});
      bars.call("addDataSet", {numbers({5, 5, 5, 5, 5})}), bars.call("addDataSet", {numbers({5, 5, 5, 5, 5})});
      bars.run("moveBack");
    };
    set("setLabels2", {numbers({1, 2, 3, 4, 5}), "{value}x"});
    set("setBarGap", {0.6});
    set("setOverlapRatio", {0.5});
    set("setBarShape2", {numbers({0, 0, 1, 0, 0.5, 1})});
    set("setDataGap", {0.6});
    set("setColorMethod", {2, 0xFF00FFL, 0x00FFFFL});
    set("setArrowHead2", {numbers({-8, 0, 0, -20, 8, 0})});
    set("addConfidenceBand", {0.95, static_cast<long>(0x40FF00FF)});
    set("addPredictionBand", {0.95, static_cast<long>(0x40FF00FF)});
    set("setZData", {numbers({9, 8, 7, 6, 5, 4, 3, 2, 1})});
    set("setZBounds", {0, 20});
    set("AngularMeter.setMeter", {130, 130, 60, -90, 90});
    set("addColorScale", {numbers({0, 0xFF0000, 50, 0x00FF00, 100, 0x0000FF})});
    set("PieChart.set3D2", {numbers({10, 20, 30, 40, 50})});
    set("setLabelLayout", {1});
    set("setPyramidSides", {4});
    set("StepLineLayer.setAlignment", {6});
    // A mark's label stands above its line at the right end unless told otherwise; arrows stand on their tails.
    set("Mark.setAlignment", {7});
    set("VectorLayer.setArrowAlignment", {8});
    set("PolarVectorLayer.setArrowAlignment", {8});
    set("ZTMLTable.setText", {0, 0, "Cell"});
    set("ZTMLTable.setCell", {0, 0, 1, 1, "Cell"});
    for (const char* side : {"setCenterLabel", "setRightLabel", "setLeftLabel"})
      set(side, {"{label}!", "bold", 12, 0xFF00FFL});
    set("setLabelLayout", {0});
    set("PolarChart.setGridColor", {0xFF00FFL, 3, 0xFF00FFL, 3});
    // Boxes and texts.
    set("setWidth", {300});
    set("setHeight", {120});
    set("setCols", {-1});
    set("setReverse", {});
    // Extra fields where a kind's own texts name them: the legend's entries on every chart (a key of the client's
    // own where the kind lists none), the layers' labels of a pyramid, the nodes' labels of a tree map, the points'
    // labels of a polar chart and the hot spots of a contour layer.
    const auto fieldsIn = [&](const std::string& kind, std::function<void(const Scene&)> prepare) {
      // Gives one kind its own recipes for both members, in place of the general ones made with
      // showFields, which try label formats that these kinds do not draw with. The call stays the
      // same; only the place where {field0} is shown differs.
      r[kind + ".addExtraField"] = {[](const Scene& scene) {
                                      scene.object.run("addExtraField", {arrayOf({"e1", "e2", "e3"})});
                                    },
                                    prepare};
      r[kind + ".addExtraField2"] = {[](const Scene& scene) {
                                       scene.object.run("addExtraField2", {numbers({7, 8, 9})});
                                     },
                                     prepare};
    };
    // Adds a legend with one key and a text that names the field. As this is done to both charts,
    // the new legend itself makes no difference between them, only the field in it.
    const auto keyNamesField = [](const Scene& scene) {
      const Variant legend = scene.chart.call("addLegend", {5, 5});
      legend.run("addKey", {"Key", 0x808080L});
      legend.run("setText", {"{label} {field0}"});
    };
    for (const char* kind :
         {"AngularMeter", "LinearMeter", "SurfaceChart", "ThreeDScatterChart", "MultiChart", "FinanceChart"})
      fieldsIn(kind, keyNamesField);
    fieldsIn("PyramidChart", [](const Scene& scene) { scene.chart.run("setRightLabel", {"{label} {field0}"}); });
    // The labels of the nodes at level 1 are set through the prototype of their level. The chart
    // and the root node share this, since a field added to either shows in the same labels.
    const auto childLabels = [](const Scene& scene) {
      scene.chart.call("getLevelPrototype", {1}).run("setLabelFormat", {"{label} {field0}"});
    };
    fieldsIn("TreeMapChart", childLabels);
    fieldsIn("TreeMapNode", childLabels);
    // The added line has three points, one for each of the three extra values, and its labels show
    // nothing but the field.
    fieldsIn("PolarChart", [](const Scene& scene) {
      scene.chart.call("addLineLayer", {numbers({40, 70, 50}), 0x0000FFL, "Labelled"})
          .run("setDataLabelFormat", {"{field0}"});
    });
    fieldsIn("ContourLayer", [](const Scene& scene) {
      // Here the field appears in the links of the image map and not in the picture, which
      // outputOf covers because it appends the map to the drawings.
      scene.object.run("setHTMLImageMap", {"", "f={field0}&x={x}&y={y}"});
    });
    // Meters: labels outside the dial, the numbers of the scale with a decimal, outlines of the client's own.
    set("AngularMeter.setLabelPos", {false, 6});
    for (const char* kind : {"AngularMeter", "LinearMeter"}) {
      // The scale runs from 0 to 100 and has no thousands, so the change must show in the decimal
      // separator. The label format with one decimal makes sure that there is one.
      r[std::string(kind) + ".setNumberFormat"] = {
          [](const Scene& scene) {
            scene.object.run("setNumberFormat", {"'", ",", "m"});
          },
          [](const Scene& scene) { scene.object.run("setLabelFormat", {"{value|1}"}); }};
    }
    set("MeterPointer.setShape2", {numbers({-0.5, 0, 0.5, 0, 0, 1})});
    set("MeterPointer.setShapeAndOffset2", {numbers({-0.5, 0, 0.5, 0, 0, 1}), 0.2, 0.9});
    // Pyramids: five sides seen from above, gaps wider than the usual ones, values with decimals in the labels.
    set("setPyramidSides", {5});
    // Assigned after the second recipe for setPyramidSides, which replaced the first together with
    // anything attached to it.
    r["setPyramidSides"].prepare = [](const Scene& scene) { scene.chart.run("setViewAngle", {20}); };
    set("setJoinLineGap", {12, 30, 8});
    r["PyramidChart.setNumberFormat"] = {[](const Scene& scene) {
                                           scene.object.run("setNumberFormat", {"'", ",", "m"});
                                         },
                                         [](const Scene& scene) { scene.chart.run("setRightLabel", {"{value|1}"}); }};
    // Tree maps: a node with children of its own, the smallest first, a label of the whole.
    r["setMapLevel"] = {[](const Scene& scene) { scene.object.run("setMapLevel", {1}); },
                        [](const Scene& scene) {
                          // Node 0 gets two children, given as 20 and 10, so that there is a level
                          // below the first for the new map level to reach.
                          scene.chart.call("getRootNode").call("getNode", {0}).run("setData", {numbers({20, 10})});
                        }};
    set("setSorting", {-1});
    set("TreeMapNode.setLabelFormat", {"Total {value}", "bold", 10});
    r["TreeMapChart.setNumberFormat"] = {
        [](const Scene& scene) {
          scene.object.run("setNumberFormat", {"'", ",", "m"});
        },
        [](const Scene& scene) { scene.chart.call("getLevelPrototype", {1}).run("setLabelFormat", {"{value|1}"}); }};
    // 3-D charts: walls hidden, the z axis on the right; surfaces: lines and zones within the data, and the back
    // side seen from below.
    set("setWallVisibility", {false, true, false});
    set("setZAxisPos", {6});
    set("addSurfaceLine", {0.5, 0.5, 2.5, 2.5, 0xFF00FFL, 3});
    set("addSurfaceLine2", {numbers({0.5, 1.5, 2.5}), numbers({0.5, 2.5, 0.5}), 0xFF00FFL, 3});
    set("addSurfaceZone", {1, 1, 2, 2, 0xFF00FFL});
    // Shared by the three recipes for the back side, which would be hidden in the usual view from
    // above.
    const auto fromBelow = [](const Scene& scene) { scene.chart.run("setViewAngle", {-40, 30}); };
    set("setBackSideBrightness", {0.3});
    set("setBackSideColor", {0x00FF00L});
    set("setBackSideLighting", {0.9, 0.1, 0, 1});
    for (const char* member : {"setBackSideBrightness", "setBackSideColor", "setBackSideLighting"})
      r[member].prepare = fromBelow;
    set("setWContourColor", {0xFF00FFL});
    r["setWContourColor"].prepare = [](const Scene& scene) {
      std::vector<Variant> w;
      // The sixteen values rise by 10 along a row and by 3 from row to row, from 0 up to 30 + 9 =
      // 39. Because the two slopes differ, lines of equal w do not run along the lines of equal z,
      // where both slopes are 1.
      for (int i = 0; i < 16; ++i) w.emplace_back((i % 4) * 10.0 + (i / 4) * 3.0);
      scene.chart.run("setData2", {numbers({0, 1, 2, 3}), numbers({0, 1, 2, 3}),
                                   numbers({1, 2, 3, 4, 2, 3, 4, 5, 3, 4, 5, 6, 4, 5, 6, 7}), Variant::array(w)});
    };
    // A legend of one column, whose rows stand apart.
    set("setKeySpacing", {30, 20});
    // XY charts: bars that reach above the end of the scale, a second y axis of other ticks.
    set("XYChart.setClipping", {20});
    r["XYChart.setClipping"].prepare = [](const Scene& scene) {
      // Against a scale that ends at 50, the values 60, 80 and 55 stand out above the plot area,
      // so there is something for the clipping to cut or let through.
      scene.chart.call("yAxis").run("setLinearScale", {0, 50});
    };
    set("XYChart.addAxis", {4, 40});
    set("XYChart.addContourLayer",
        {numbers({0, 2, 4, 0, 2, 4}), numbers({0, 0, 0, 100, 100, 100}), numbers({1, 2, 3, 4, 5, 6})});
    set("XYChart.addDiscreteHeatMapLayer2",
        {numbers({0, 1, 2, 3, 4}), numbers({0, 50, 100}), numbers({1, 2, 3, 4, 5, 6, 7, 8})});
    // The two lines, without the fill between them.
    const auto twoLines = [](const Scene& scene) {
      // The upper line stays above the lower one at each of the five places, by 45 at the least,
      // so the fill between them is wide enough to see.
      const Variant upper = scene.chart.call("addLineLayer", {numbers({60, 70, 65, 75, 70}), 0x0000FFL});
      const Variant lower = scene.chart.call("addLineLayer", {numbers({20, 25, 15, 30, 20}), 0x0000FFL});
      return std::pair{upper.call("getLine"), lower.call("getLine")};
    };
    // The lines are added as part of the call, because the fill needs them as arguments. The step
    // that stands in for the call adds the same two lines to the other chart; without it the lines
    // alone would make the pictures differ, whether or not the fill was drawn.
    r["XYChart.addInterLineLayer"] = {[=](const Scene& scene) {
                                        const auto [upper, lower] = twoLines(scene);
                                        scene.object.call("addInterLineLayer", {upper, lower, 0xFF00FFL});
                                      },
                                      [](const Scene&) {}, [=](const Scene& scene) { twoLines(scene); }};
    r["PlotArea.setGridAxis"] = {
        [](const Scene& scene) {
          scene.object.run("setGridAxis", {scene.chart.call("xAxis"), scene.chart.call("yAxis2")});
        },
        [](const Scene& scene) {
          // With a step of 125 over 0 to 500 the second axis has ticks at each quarter of the
          // height. The grid can only be seen to change axes if its lines fall elsewhere than
          // those of the first y axis.
          scene.chart.call("yAxis2").run("setLinearScale", {0, 500, 125});
        }};
    // Axes: a step along the labels of the x axis; a format that holds above 50 alone, against one for all.
    r["Axis.setLabelStep"] = {[](const Scene& scene) { scene.chart.call("xAxis").run("setLabelStep", {2}); }};
    // The condition governs the label format set after it, so the order of the two calls matters.
    // The other chart gets the same format without a condition: there 40 and 60 both stand in
    // angle brackets, while with the condition only 60 does.
    r["Axis.setFormatCondition"] = {[](const Scene& scene) {
                                      scene.object.run("setFormatCondition", {">", 50});
                                      scene.object.run("setLabelFormat", {"<{value}>"});
                                    },
                                    [](const Scene&) {},
                                    [](const Scene& scene) { scene.object.run("setLabelFormat", {"<{value}>"}); }};
    // Layers: labels that only some bars and areas are long enough for; areas that overlay rather than stack.
    for (const char* kind : {"BarLayer", "AreaLayer"}) {
      const std::string key = std::string(kind) + ".setMinLabelSize";
      set(key, {100});
      // A least size for labels has nothing to act on until the layer has labels, so both charts
      // get them.
      r[key].prepare = [](const Scene& scene) { scene.object.run("setDataLabelFormat", {"{value}"}); };
    }
    set("AreaLayer.setDataCombineMethod", {0});
    set("AreaLayer.setGapColor", {0xFF00FFL});
    // Takes a copy of the preparation made for the general recipe, so it must stay below the lines
    // that define both.
    r["AreaLayer.setGapColor"].prepare = r["setGapColor"].prepare;
    // A layer's only entry in the legend, which NoLegend takes out, and another layer's entry, which the layer's
    // moves behind.
    const auto named = [](const Scene& scene) { scene.object.call("getDataSet", {0}).run("setDataName", {"Named"}); };
    for (const char* kind :
         {"ScatterLayer", "TrendLayer", "VectorLayer", "CandleStickLayer", "HLOCLayer", "BoxWhiskerLayer"}) {
      const std::string legend = std::string(kind) + ".setLegend", order = std::string(kind) + ".setLegendOrder";
      set(legend, {2});
      r[legend].prepare = named;
      set(order, {0, 99});
      r[order].prepare = [=](const Scene& scene) {
        named(scene);
        // A single entry has no order, so a second layer with the name Other is added for it to
        // change places with.
        scene.chart.call("addLineLayer", {numbers({50, 50, 50, 50, 50}), 0x0000FFL, "Other"});
      };
    }
    set("ContourLayer.setLegend", {2});
    r["ContourLayer.setLegend"].prepare = [](const Scene& scene) {
      // The level 3.5 lies within the layer's values of 1 to 5. The contour brings a text of its
      // own, which gives the legend an entry that the setting can then take out.
      scene.object.call("addCustomContour", {3.5, 0xFF0000L, 2, "Level {value}"});
    };
    // Two data sets of symbols, which stack.
    set("ScatterLayer.setDataCombineMethod", {1});
    r["ScatterLayer.setDataCombineMethod"].prepare = [](const Scene& scene) {
      // With one data set there would be nothing to stack on, and both ways of combining would
      // give the same picture.
      scene.object.call("addDataSet", {numbers({20, 35, 50, 30, 65}), -1, "Second"});
    };
    // Edges that are drawn, which the width of the layer's lines widens.
    for (const char* kind : {"Layer", "BarLayer", "InterLineLayer", "DiscreteHeatMapLayer"}) {
      const std::string key = std::string(kind) + ".setLineWidth";
      set(key, {7});
      r[key].prepare = [](const Scene& scene) { scene.object.run("setBorderColor", {0x000000L}); };
    }
    // A gap in the upper line, which the fill bridges.
    set("InterLineLayer.setGapColor", {0xFF00FFL});
    r["InterLineLayer.setGapColor"].prepare = [](const Scene& scene) {
      // Layer 0 is the upper of the two lines, the first that the scene adds. Its third value is
      // replaced by 1.7e308 in both charts, and the other four stay as in series().
      scene.chart.call("getLayer", {0}).call("getDataSet", {0}).run("setData", {numbers({30, 60, 1.7e308, 80, 55})});
    };
    // Labels along the contour lines, closer together.
    set("ContourLayer.setContourLabelSpacing", {20, 0});
    r["ContourLayer.setContourLabelSpacing"].prepare = [](const Scene& scene) {
      scene.object.run("setContourLabelFormat", {"{value}"});
    };
    return r;
  }();
  return made;
}

// Members that may leave a chart of their kind as it was, with the reason; a class name alone stands for all of its
// members, a member name alone for that member in every class.
const std::map<std::string, const char*>& exceptions() {
  // An exception only keeps a member out of the failures. The member is still called, and an error
  // from it is passed over as well as a lack of change. Unlike the pending list, nothing reports
  // an entry here that is no longer needed. The test looks at the keys alone; the reasons are for
  // the reader.
  static const std::map<std::string, const char*> listed = [] {
    std::map<std::string, const char*> e;
    e["setSearchPath"] = "only where image files named later are looked for";
    e["enableVectorOutput"] = "only where a chart has so many shapes that pixels would be smaller";
    e["setFastLineMode"] = "only thins lines of more points than there are columns of pixels";
    for (const char* kind : {"InterLineLayer", "ContourLayer", "DiscreteHeatMapLayer"}) {
      for (const char* member : {"setDataCombineMethod", "addDataSet", "addDataGroup", "setLegendOrder", "setBaseLine",
                                 "addCustomGroupLabel", "setAggregateLabelFormat", "setAggregateLabelStyle",
                                 "addCustomAggregateLabel", "set3D", "set3D2"})
        e[std::string(kind) + "." + member] = "its data is not a list of data sets that stack or stand in depth";
    }
    e["FinanceChart.setSize"] = "the next chart stacked sets the size of the whole again";
    e["MultiChart.setMainChart"] = e["FinanceChart.setMainChart"] = "only names the chart that a viewer follows";
    for (const char* kind : {"PieChart", "PyramidChart", "TreeMapChart", "PolarChart", "AngularMeter", "LinearMeter",
                             "SurfaceChart", "ThreeDScatterChart"}) {
      for (const char* member : {"setMonthNames", "setWeekDayNames", "setAMPM"})
        e[std::string(kind) + "." + member] = "nothing of this kind writes a date unless its format asks for one";
    }
    for (const char* kind : {"MultiChart", "FinanceChart", "AngularMeter", "LinearMeter", "SurfaceChart"}) {
      for (const char* member : {"addLegend", "addLegend2"})
        e[std::string(kind) + "." + member] = "the chart has no entries of its own for a legend to list";
    }
    e["InterLineLayer.addExtraField"] = e["InterLineLayer.addExtraField2"] =
        "the layer fills between two lines and has no points, labels or hot spots of its own that fields go with";
    for (const char* member : {"setLineWidth", "setGapColor", "set3D", "set3D2"})
      e[std::string("ScatterLayer.") + member] = "a scatter layer draws its symbols flat, with no line between them";
    for (const char* member : {"setXData", "setXData2", "alignLayer", "setDataLabelFormat", "setDataLabelStyle",
                               "addCustomDataLabel", "setLegend", "setHTMLImageMap"})
      e[std::string("InterLineLayer.") + member] =
          "a fill has no points, entries or hot spots of its own: it follows the two lines given";
    for (const char* kind : {"ContourLayer", "DiscreteHeatMapLayer"}) {
      for (const char* member : {"setXData", "setXData2", "alignLayer"})
        e[std::string(kind) + "." + member] = "its places are the grid or the points given when it is made";
    }
    e["DiscreteHeatMapLayer.setLegend"] = "the colour axis tells what the colours of the cells mean, not the legend";
    for (const char* kind : {"CandleStickLayer", "HLOCLayer", "BoxWhiskerLayer", "TrendLayer"})
      e[std::string(kind) + ".setBaseLine"] = "nothing of this kind rises from a base line";
    e["CandleStickLayer.addDataSet"] = e["HLOCLayer.addDataSet"] =
        "its data sets are the highs, lows, opens and closes, which it has: one more has no part";
    e["VectorLayer.addDataSet"] = e["VectorLayer.setDataCombineMethod"] =
        "it draws the arrows of its one data set, with the lengths and directions it was made with";
    e["TrendLayer.setDataCombineMethod"] = "each data set has a line of its own, fitted to its own values";
    e["HLOCLayer.setRoundedCorners"] = "its bars are lines, with no boxes whose corners could round";
    e["FinanceChart.setWeekDayNames"] = e["FinanceChart.setAMPM"] =
        "the date labels of its formats show neither days of the week nor am and pm";
    return e;
  }();
  return listed;
}

// Members for which no call that shows their effect has been found yet. Each is either a fault or wants a call of
// its own above; none may join the list.
const std::set<std::string>& pending() {
  // Each entry must be a class and a member joined by a dot, since it is compared with the full
  // name only. The test holds the list to account: an entry that now changes the output without an
  // error, or whose member no longer exists, fails until it is removed.
  static const std::set<std::string> listed = {
      "AngularAxis.setLabelGap",
      "AngularAxis.setLabelStyle",
      "ColorAxis.addLabel",
      "ColorAxis.addMark",
      "ColorAxis.addZone",
      "ColorAxis.setColorScale",
      "ColorAxis.setFormatCondition",
      "ColorAxis.setLabelStep",
      "ColorAxis.setRoundedCorners",
      "ColorAxis.setRounding",
      "ColorAxis.setWidth",
      "FinanceChart.addBand",
      "FinanceChart.addBarIndicator2",
      "FinanceChart.addChart",
      "FinanceChart.addLineIndicator2",
      "FinanceChart.addThreshold",
      "FinanceChart.enableAntiAlias",
      "FinanceChart.setAntiAlias",
      "FinanceChart.setColor",
      "FinanceChart.setColors2",
      "FinanceChart.setData",
      "FinanceChart.setDateLabelFormat",
      "FinanceChart.setDateLabelSpacing",
      "FinanceChart.setDefaultFonts",
      "FinanceChart.setToolTipDateFormat",
      "PolarChart.setNumberFormat",
      "PolarLineLayer.setBorderColor",
      "PolarLineLayer.setGapColor",
      "PolarSplineLineLayer.setBorderColor",
      "PolarSplineLineLayer.setGapColor",
      "RadialAxis.setFormatCondition",
      "RadialAxis.setLabelStep",
      "RadialAxis.setMinTickInc",
      "RadialAxis.syncAxis",
      "RadialAxis.syncScale",
  };
  return listed;
}

// For each setter of each class, two identical scenes are made, one is drawn as it is and the
// other after the call, and the outputs are compared. Members without effect and members that
// raise are only collected in the loop; they are judged at the end against the exceptions and the
// pending list, so one run reports all of them.
TEST_F(Sweep, EverySetterChangesWhatComesOut) {
  std::set<std::string> unseen;
  std::vector<std::string> quiet, raising;
  int calls = 0;
  for (ClassRef declared : allClasses()) {
    const ClassInfo& info = declared();
    const auto scene = scenes().find(info.name());
    if (scene == scenes().end()) {
      // A class without a scene does not fail the test. It is noted here and printed at the end,
      // so a new class should be looked for in that output.
      unseen.insert(info.name());
      continue;
    }
    for (const Slot& slot : info.slots()) {
      if (!isSetter(slot)) continue;
      const std::string member = std::string(info.name()) + "." + slot.member->name;
      SCOPED_TRACE(member);
      // A recipe for this class and member comes first, then one for the member name in general.
      // If neither exists, the arguments are chosen by parameter name.
      auto recipe = recipes().find(member);
      if (recipe == recipes().end()) recipe = recipes().find(slot.member->name);
      // The comparison rests on the maker giving the same chart each time. A scene that drew on
      // the clock or on random numbers would make each member seem to have an effect.
      const Scene without = scene->second(api), made = scene->second(api);
      std::string before;
      const int unprepared = errorOf([&] {
        if (recipe != recipes().end())
          recipe->second.prepare(without), recipe->second.prepare(made), recipe->second.instead(without);
        // The closing step of the scene runs after the preparation and before drawing. In this run
        // it takes the place just after where the call would have been.
        without.after();
        before = outputOf(without.chart);
      });
      if (unprepared) {
        // The note in brackets tells where the error arose. It is cut off again below, so that the
        // name can be looked up in the lists.
        raising.push_back(member + " (before the call)");
        continue;
      }
      std::vector<Variant> arguments;
      for (const Parameter& parameter : slot.parameters) {
        // Only the parameters before the first optional one are filled in, and the rest are left
        // to their defaults. A member whose effect lies in an optional parameter needs a recipe.
        if (parameter.isOptional) break;
        arguments.push_back(valueFor(parameter.name));
      }
      // Members whose preparation failed are not counted, as their call is never made.
      ++calls;
      const int error = errorOf([&] {
        if (recipe != recipes().end())
          recipe->second.call(made);
        else
          callWith(made.object, slot.member->name, arguments);
      });
      if (error) {
        raising.push_back(member);
        continue;
      }
      std::string after;
      // The comma runs the closing step first and then draws, in the same order as for the
      // unchanged chart.
      if (errorOf([&] { made.after(), after = outputOf(made.chart); })) {
        raising.push_back(member + " (after the call)");
        continue;
      }
      // A switch that is already on shows when it is put off.
      const auto isOn = [](const Variant& value) { return value.vt == VT_BOOL && value.boolVal; };
      // Tried only where the arguments were chosen by name and one of them was true. A recipe
      // states its arguments on purpose, so its result is taken as it is.
      if (after == before && recipe == recipes().end() && std::any_of(arguments.begin(), arguments.end(), isOn)) {
        for (Variant& argument : arguments) {
          if (isOn(argument)) argument = Variant(false);
        }
        // A third scene is needed because the second has already had the call with true, and
        // switching that one off again would only bring it back to its first state.
        const Scene again = scene->second(api);
        errorOf([&] { callWith(again.object, slot.member->name, arguments), again.after(); });
        // If drawing fails here, the assignment does not take place and the text still equals the
        // first one, so the member is listed as changing nothing.
        errorOf([&] { after = outputOf(again.chart); });
      }
      if (after == before) quiet.push_back(member);
    }
  }
  // Splits the name at the dot, so that "PieChart.setAMPM" is looked up whole, as "PieChart" and
  // as "setAMPM". Any of the three in the list is enough.
  const auto isExcepted = [](const std::string& member) {
    const std::string kind = member.substr(0, member.find('.')), name = member.substr(member.find('.') + 1);
    return exceptions().contains(member) || exceptions().contains(kind) || exceptions().contains(name);
  };
  std::string report;
  std::set<std::string> stillPending;
  // Both lists are judged alike, so a pending member may either change nothing or raise an error
  // and still count as pending.
  for (const auto& [list, what] : {std::pair{&quiet, "changes nothing"}, std::pair{&raising, "raises an error"}}) {
    for (const std::string& entry : *list) {
      // Removes a note such as " (before the call)". An entry without one is kept whole, since
      // substr then runs to npos.
      const std::string member = entry.substr(0, entry.find(" ("));
      if (isExcepted(member)) continue;
      if (pending().contains(member)) {
        stillPending.insert(member);
        continue;
      }
      // ADD_FAILURE records the failure and lets the loop go on, so the remaining members are
      // reported in the same run.
      ADD_FAILURE() << entry << " " << what;
    }
  }
  for (const std::string& member : pending())
    EXPECT_TRUE(stillPending.contains(member)) << member << " now shows what it does: take it off the list";
  std::printf("%d calls, %zu pending\n", calls, stillPending.size());
  // Printed in full, with the excepted and pending members too, so that the output shows what the
  // lists above are holding back.
  for (const std::string& member : quiet) std::printf("quiet %s\n", member.c_str());
  for (const std::string& member : raising) std::printf("raises %s\n", member.c_str());
  for (const std::string& kind : unseen) std::printf("unseen %s\n", kind.c_str());
}
