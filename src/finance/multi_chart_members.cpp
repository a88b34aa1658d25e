// What a finance chart hands on to the multi-chart it fills: sizes, decorations and every kind of output, so that a
// finance chart is used as any other chart is. The members are the multi-chart's own, declared there; only what
// differs for a finance chart is stated here.
#include <algorithm>
#include <stdexcept>

#include "chart/chart.h"
#include "finance/finance_chart.h"

namespace zintaro::finance {
namespace {

// The multi-chart's member of the same name, with the caller's arguments as they came.
Variant handOn(Call& call) {
  const Variant& multiChart = call.self<FinanceChart>().multiChart;
  // The name comes from the slot that was called, so this one function serves all the members
  // handed on. It relies on handedOn leaving the names as they are, since the multi-chart looks
  // the member up by that name.
  const Variant result = multiChart.call(call.slot().member->name, call.values());
  // A member declared to return nothing gives back an empty Variant, whatever the multi-chart's
  // call produced.
  return call.slot().result == Result::Nothing ? Variant() : result;
}

// Each member of the runs as the finance chart declares it. An object comes back in a Variant, as the multi-chart
// gave it, and each argument goes on as the caller gave it.
std::vector<Member> handedOn(std::initializer_list<Run> runs) {
  std::vector<Member> members;
  for (const Run& run : runs) {
    for (const Member* original : run.members) {
      // A copy, because the original still belongs to the family it was declared in and must keep
      // its own result kind and marshalling there.
      Member member = *original;
      // handOn already holds a finished Variant, so the two object kinds become a plain value and
      // need no wrapping. Other kinds stay, among them Nothing, which handOn tests for.
      if (member.result == Result::Object || member.result == Result::ObjectInVariant) member.result = Result::Value;
      // The class goes with the object kinds that were just replaced.
      member.resultClass = nullptr;
      // handOn reads only the name and the result kind from the declaration, so the original's tag
      // has no part in the call.
      member.tag = 0;
      // Conversion is left to the multi-chart's own member, so an argument is not converted here
      // first and then again there.
      for (Parameter& parameter : member.parameters) parameter.marshal = Marshal::AsReceived;
      // The local copy is not used after this, so it can be moved from; computedBy puts handOn in
      // place of the original function.
      members.push_back(std::move(member).computedBy(handOn));
    }
  }
  return members;
}

// The members, with parameters that the finance chart requires where the multi-chart has defaults.
std::vector<Member> requiring(
    std::vector<Member> members,
    std::initializer_list<std::pair<std::string_view, std::initializer_list<std::string_view>>> required) {
  // Works on the list it was given by value, so the declarations in the other families keep their
  // defaults.
  for (const auto& [name, parameters] : required) {
    const auto member = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == name; });
    // A wrong name in the table is a programming mistake, so it raises an error instead of
    // silently leaving a parameter optional.
    if (member == members.end()) throw std::logic_error("no member " + std::string(name) + " is handed on");
    for (std::string_view parameterName : parameters) {
      // The parameter found is replaced by one made from its name alone. That drops the default,
      // and with it whatever else was set on it, the marshalling from handedOn included, so the
      // order of handedOn and requiring matters.
      const auto parameter = std::find_if(member->parameters.begin(), member->parameters.end(),
                                          [&](const Parameter& p) { return p.name == parameterName; });
      if (parameter == member->parameters.end()) {
        throw std::logic_error(std::string(name) + " has no parameter " + std::string(parameterName));
      }
      *parameter = Parameter(parameter->name);
    }
  }
  return members;
}

}  // namespace

// Builds the list from the inside out: handedOn copies the chosen members, requiring takes
// defaults away, and withMeanings attaches the descriptions that suit a finance chart.
const Family& handedMembers() {
  // Fetching both families first makes sure that they are built before their members are copied.
  const Family &base = chartBaseMembers(), &multi = multiChartMembers();
  // Runs once, on the first call. A name that requiring cannot find throws from that call, and as
  // the static is then still not initialized, the next call tries again. A run is given by its
  // first and last member, so it depends on the order of declaration in the base family: a member
  // inserted between the two is handed on as well. For gradientColor only startX is missing from
  // the required list, so it stays as the multi-chart declares it.
  static const Family family(
      nullptr,
      withMeanings(
          requiring(
              handedOn({multi.one("addChart"), base.run("setSize", "getDrawArea"), base.run("addText", "layoutLegend"),
                        multi.one("setMainChart"), base.run("setRoundedFrame", "setResource")}),
              {{"dashLineColor", {"patternCode"}},
               {"gradientColor", {"startY", "endX", "endY", "startColor", "endColor"}},
               {"patternColor", {"h"}}}),
          {
              {"setSize", "Sets the size of the whole picture; the next stacked chart sets it again."},
              {"setAntiAlias", "Whether shapes are smoothed, and how text is, in what the chart draws itself."},
              {"addTitle2", "Adds a title at a side of the chart, given by an alignment, and returns its TextBox."},
              {"addTitle", "Adds a title at the top of the chart, and returns its TextBox."},
              {"addLegend", "Gives the chart a legend of its own, its top left at (x, y), and returns the LegendBox."},
              {"getLegend", "The LegendBox of the chart's own legend."},
              {"addText", "Adds a text whose point of the given alignment lies at (x, y), and returns its TextBox."},
              {"addLine", "Adds a straight line from (x1, y1) to (x2, y2), and returns it."},
              {"setColor",
               "Sets one entry of the palette of the finance chart's own title and background; the stacked charts "
               "keep theirs."},
              {"setColors2",
               "Sets the palette of the finance chart's own title and background; the stacked charts keep theirs, "
               "from the given entry on."},
              {"gradientColor", "A gradient from one colour at (startX, startY) to another at (endX, endY)."},
              {"setDefaultFonts",
               "Sets the fonts that the names \"normal\", \"bold\", \"italic\" and \"boldItalic\" stand for in the "
               "finance chart's own title and texts; the stacked charts keep theirs."},
              {"setNumberFormat",
               "Sets the marks that numbers are written with, in the stacked charts too; \"~\" is none."},
              {"setMonthNames", "Sets the twelve names that dates use for the months, in the stacked charts too."},
              {"setWeekDayNames",
               "Sets the seven names that dates use for the days, from Sunday, in the stacked charts too."},
              {"setAMPM", "Sets the marks of the morning and the afternoon, in the stacked charts too."},
              {"layout", "Lays the charts out now; questions about their geometry do so anyway."},
              {"makeChart",
               "Writes the stack of charts into a file in the format of its extension; 1 on success, 0 if it "
               "cannot."},
              {"makeChart2", "The stack of charts as image bytes, in the format of a code."},
              {"makeChart3", "A drawing surface that shows the stack of charts as it is now."},
              {"makePicture", "The stack of charts as an OLE picture."},
              {"getHTMLImageMap", "An HTML image map of the hot spots of every chart in the stack."},
              {"addLegend2", "Gives the chart a legend of its own, with its entries in noOfCols columns."},
              {"layoutLegend", "Lays the chart out, so that its legend's size is known, and returns it."},
              {"setRoundedFrame",
               "Rounds the picture's corners, clockwise from the top left, painting extColor beyond them."},
              {"getChartMetrics", "The geometry of the charts, as JSON, for a viewer in the browser."},
              {"getWidth", "The width of the whole picture in pixels."},
              {"getHeight", "The height of the whole picture in pixels, which grows with each chart."},
              {"setDropShadow", "Gives the picture a soft shadow; an offsetY of 2147483647 is the same as offsetX."},
              {"initDynamicLayer", "A drawing surface over the charts, for marks that change while the charts stay."},
              {"setThickFrame", "Gives the picture a frame of the thickness, with lines at its edges."},
          }));
  return family;
}

}  // namespace zintaro::finance
