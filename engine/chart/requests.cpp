// The requests of the chart base, its elements and the multi-chart.
#include "chart/multi_chart.h"
#include "core/request_table.h"
#include "paint/color_requests.h"

namespace vizire {
namespace {

// Puts a part of a chart in front of the others. The request names no chart: the part's own is meant.
void addDrawObj(Argument obj) {
  // dynamic_cast also accepts classes derived from the one it names, so everything built on Box is
  // caught by the first test. A null pointer fails all three casts and ends at the rejection
  // below.
  Object* const part = obj.locate().object;
  // The three branches are alike because z is reached through each concrete type rather than
  // through Object. The cast to void lets the assignment and the return share one statement. Parts
  // brought forward one after another all get the same depth, so this value alone does not order
  // them among themselves.
  if (auto* box = dynamic_cast<Box*>(part)) return void(box->z = depth::chartFront);
  if (auto* line = dynamic_cast<Line*>(part)) return void(line->z = depth::chartFront);
  if (auto* table = dynamic_cast<ZtmlTable*>(part)) return void(table->z = depth::chartFront);
  // Reached only when no cast matched; nothing has been changed by then.
  obj.reject("is not a text, a line or a table of a chart");
}

// Each entry ties a method to a text that gives the request's name and then its parameters' names.
// The method is a template argument, bound when this is compiled, so renaming it in the class
// stops the build here, while the text has to be kept in step by hand.
void addChartBaseRequests(RequestTable& table) {
  // Requests know the class as BaseChart, while the C++ class behind it is Chart. The same holds
  // for other names in these functions: the string is the outward name and need not match the
  // type.
  auto chart = table.of("BaseChart");
  chart.destructor<Chart>();
  chart.setter<&Chart::setSize>("setSize(width, height)");
  chart.setter<&Chart::setBorder>("setBorder(color)");
  chart.setter<&Chart::setBackground>("setBackground(bgColor, edgeColor, raisedEffect)");
  chart.setter<&Chart::setWallpaper>("setWallpaper(img)");
  chart.setter<&Chart::setBgImage>("setBgImage(img, align)");
  chart.setter<&Chart::setTransparentColor>("setTransparentColor(c)");
  chart.setter<&Chart::setAntiAlias>("setAntiAlias(antiAliasShape, antiAliasText)");
  chart.setter<&Chart::setSearchPath>("setSearchPath(path)");
  chart.setter<&Chart::addTitle2>("addTitle2(alignment, text, font, fontSize, fontcolor, bgColor, edgeColor)");
  chart.setter<&Chart::addTitle>("addTitle(text, font, fontSize, fontcolor, bgColor, edgeColor)");
  chart.setter<&Chart::addText>("addText(x, y, text, font, fontSize, fontcolor, alignment, angle, vertical)");
  chart.setter<&Chart::addLine>("addLine(x1, y1, x2, y2, color, lineWidth)");
  chart.setter<&Chart::addLegend>("addLegend(x, y, vertical, font, fontSize)");
  chart.setter<&Chart::addLegend2>("addLegend2(x, y, noOfCols, font, fontHeight)");
  chart.setter<&Chart::getLegend>("getLegend()");
  chart.setter<&Chart::layoutLegend>("layoutLegend()");
  chart.setter<&Chart::addTable>("addTable(x, y, alignment, col, row)");
  chart.setter<&Chart::setColor>("setColor(paletteEntry, color)");
  chart.setter<&Chart::setColors>("setColors(colors)");
  chart.setter<&Chart::setColors2>("setColors2(paletteEntry, colors)");
  chart.action<&Chart::getColor>("getColor(paletteEntry)");
  chart.action<&Chart::halfColor>("halfColor(c)");
  chart.action<&Chart::autoColor>("autoColor()");
  // Adds a further group of requests from a template shared through paint/color_requests.h. The
  // template argument names the class that they act on, and the entries go to the same BaseChart
  // group as those around this line.
  ColorRequests<Chart>::add(chart);
  chart.setter<&Chart::setDefaultFonts>("setDefaultFonts(normal, bold, italic, boldItalic)");
  chart.setter<&Chart::setFontTable>("setFontTable(index, font)");
  chart.setter<&Chart::setNumberFormat>("setNumberFormat(thousandSeparator, decimalPointChar, signChar)");
  chart.setter<&Chart::setMonthNames>("setMonthNames(names)");
  chart.setter<&Chart::setWeekDayNames>("setWeekDayNames(names)");
  chart.setter<&Chart::setAMPM>("setAMPM(AM, PM)");
  chart.action<&Chart::layout>("layout()");
  chart.action<&Chart::makeChart>("makeChart(filename)");
  chart.action<&Chart::makeChart2>("makeChart2(format)");
  chart.action<&Chart::formatValue>("formatValue(value, formatString)");
  chart.setter<&Chart::addExtraField>("addExtraField(texts)");
  chart.setter<&Chart::addExtraField2>("addExtraField2(numbers)");
  chart.action<&Chart::getHTMLImageMap>("getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY)");
  chart.action<&Chart::getChartMetrics>("getChartMetrics()");
  chart.action<&Chart::getJsChartModel>("getJsChartModel(options)");
  chart.setter<&Chart::setRoundedFrame>("setRoundedFrame(extColor, r1, r2, r3, r4)");
  chart.setter<&Chart::enableVectorOutput>("enableVectorOutput()");
  chart.action<&Chart::getWidth>("getWidth()");
  chart.action<&Chart::getHeight>("getHeight()");
  chart.setter<&Chart::setDropShadow>("setDropShadow(color, offsetX, offsetY, blurRadius)");
  chart.action<&Chart::adjustBrightness>("adjustBrightness(c, brightness)");
  chart.action<&Chart::getAbsOffsetX>("getAbsOffsetX()");
  chart.action<&Chart::getAbsOffsetY>("getAbsOffsetY()");
  chart.setter<&Chart::setThickFrame>("setThickFrame(thickness, frameColor, outerEdgeColor, innerEdgeColor)");
  chart.setter<&Chart::setOutputOptions>("setOutputOptions(options)");
  // The one entry here bound to a free function instead of a method of Chart. It receives only the
  // argument, which is why the chart that the request is made on plays no part in it.
  chart.setter<addDrawObj>("addDrawObj(obj)");
  chart.setter<&Chart::getDrawArea>("getDrawArea()");
  chart.action<&Chart::makeChart3>("makeChart3()");
  chart.setter<&Chart::initDynamicLayer>("initDynamicLayer()");
  chart.setter<&Chart::removeDynamicLayer>("removeDynamicLayer()");
  chart.setter<&Chart::setResource>("setResource(id, drawareaObj)");
}

// Several names recur across these groups with different parameters: setPos takes two numbers for
// a box, two and an alignment for a table, and four for a line. Each group is opened by its own
// class name, which keeps them apart.
void addElementRequests(RequestTable& table) {
  auto box = table.of("Box");
  box.setter<&Box::setPos>("setPos(x, y)");
  box.setter<&Box::setSize>("setSize(w, h)");
  box.setter<&Box::setBackground>("setBackground(color, edgeColor, raisedEffect)");
  box.action<&Box::getWidth>("getWidth()");
  box.action<&Box::getHeight>("getHeight()");
  box.action<&Box::getImageCoor>("getImageCoor(offsetX, offsetY)");
  box.setter<&Box::setZOrder>("setZOrder(z)");
  box.setter<&Box::setRoundedCorners>("setRoundedCorners(r1, r2, r3, r4)");
  box.action<&Box::getLeftX>("getLeftX()");
  box.action<&Box::getTopY>("getTopY()");

  auto text = table.of("TextBox");
  text.setter<&TextBox::setText>("setText(text)");
  text.setter<&TextBox::setAlignment>("setAlignment(a)");
  text.setter<&TextBox::setFontStyle>("setFontStyle(font, fontIndex)");
  text.setter<&TextBox::setFontSize>("setFontSize(fontHeight, fontWidth)");
  text.setter<&TextBox::setFontAngle>("setFontAngle(angle, vertical)");
  text.setter<&TextBox::setFontColor>("setFontColor(color)");
  text.setter<&TextBox::setMargin2>("setMargin2(leftMargin, rightMargin, topMargin, bottomMargin)");
  text.setter<&TextBox::setMargin>("setMargin(m)");
  text.setter<&TextBox::setWidth>("setWidth(width)");
  text.setter<&TextBox::setHeight>("setHeight(height)");
  text.setter<&TextBox::setMaxWidth>("setMaxWidth(maxWidth)");
  text.setter<&TextBox::setTruncate>("setTruncate(maxWidth, maxLines)");

  auto legend = table.of("LegendBox");
  legend.setter<&LegendBox::addKey>("addKey(text, color, lineWidth, symbol)");
  legend.setter<&LegendBox::addKey2>("addKey2(pos, text, color, lineWidth, symbol)");
  legend.setter<&LegendBox::setKeySize>("setKeySize(width, height, gap)");
  legend.setter<&LegendBox::setKeySpacing>("setKeySpacing(keySpacing, lineSpacing)");
  // The method's name differs from the request's here. Box has a getImageCoor as well, without the
  // dataItem parameter, so this text must not be "corrected" to match the method.
  legend.action<&LegendBox::getEntryImageCoor>("getImageCoor(dataItem, offsetX, offsetY)");
  legend.action<&LegendBox::getHTMLImageMap>("getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY)");
  legend.setter<&LegendBox::setKeyBorder>("setKeyBorder(edgeColor, raisedEffect)");
  legend.setter<&LegendBox::setCols>("setCols(noOfCols)");
  legend.setter<&LegendBox::setReverse>("setReverse(b)");
  legend.setter<&LegendBox::setLineStyleKey>("setLineStyleKey(b)");

  // The split in this group follows what the methods do: those that change the table or hand out a
  // TextBox to be changed are setters, and those that lay it out or return a number are actions. A
  // new table method should be placed by the same test, not by whether its name starts with get.
  auto cells = table.of("ZTMLTable");
  cells.setter<&ZtmlTable::setPos>("setPos(x, y, alignment)");
  cells.setter<&ZtmlTable::insertCol>("insertCol(col)");
  // The same as insertCol with col equal to the present count: in a table of 3 columns the new one
  // gets number 3.
  cells.setter<&ZtmlTable::appendCol>("appendCol()");
  cells.action<&ZtmlTable::getColCount>("getColCount()");
  cells.setter<&ZtmlTable::insertRow>("insertRow(row)");
  cells.setter<&ZtmlTable::appendRow>("appendRow()");
  cells.action<&ZtmlTable::getRowCount>("getRowCount()");
  // Cells are addressed by column first and then row, the reverse of how the table stores them.
  cells.setter<&ZtmlTable::setText>("setText(col, row, text)");
  cells.setter<&ZtmlTable::setCell>("setCell(col, row, width, height, text)");
  // Despite its name this can change the table, because a cell without a text box is given one
  // when it is asked for.
  cells.setter<&ZtmlTable::getCell>("getCell(col, row)");
  cells.setter<&ZtmlTable::getColStyle>("getColStyle(col)");
  cells.setter<&ZtmlTable::getRowStyle>("getRowStyle(row)");
  cells.setter<&ZtmlTable::getStyle>("getStyle()");
  cells.action<&ZtmlTable::layout>("layout()");
  // The size requests run the owner's layout before they answer, so they cost far more than
  // getColCount and getRowCount, which only read the length of a list.
  cells.action<&ZtmlTable::getColWidth>("getColWidth(col)");
  cells.action<&ZtmlTable::getRowHeight>("getRowHeight(row)");
  cells.action<&ZtmlTable::getWidth>("getWidth()");
  cells.action<&ZtmlTable::getHeight>("getHeight()");
  // Writes the same z that addDrawObj sets, so whichever of the two requests comes last decides
  // the table's depth.
  cells.setter<&ZtmlTable::setZOrder>("setZOrder(z)");

  auto line = table.of("Line");
  line.setter<&Line::setPos>("setPos(x1, y1, x2, y2)");
  line.setter<&Line::setColor>("setColor(c)");
  line.setter<&Line::setWidth>("setWidth(w)");
  line.setter<&Line::setZOrder>("setZOrder(z)");
}

void addMultiChartRequests(RequestTable& table) {
  auto multi = table.of("MultiChart");
  // Named without an ampersand because create is a static function: there is no multi-chart yet
  // for it to act on. The two entries below are methods of an existing one.
  multi.action<MultiChart::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  multi.setter<&MultiChart::addChart>("addChart(x, y, c)");
  multi.setter<&MultiChart::setMainChart>("setMainChart(c)");
}

}  // namespace

// The only function here that other sources can call, since the helpers sit in the unnamed
// namespace. The helpers open different class names, so no group is filled from two places.
void addChartRequests(RequestTable& table) {
  addChartBaseRequests(table);
  addElementRequests(table);
  addMultiChartRequests(table);
}

}  // namespace vizire
