// The requests of the chart base, its elements and the multi-chart.
#include "chart/multi_chart.h"
#include "core/request_table.h"
#include "paint/color_makers.h"

namespace vizire {
namespace {

// Colour makers for any owner with a theme: a chart, or a drawing surface.
template <class Owner>
struct ColorRequests {
  static Color dashLineColor(Owner& owner, Color color, int patternCode) {
    return dashedColor(owner, color, static_cast<std::uint32_t>(patternCode));
  }
  static Color gradientColor(Owner& owner, double startX, double startY, double endX, double endY, Color startColor,
                             Color endColor) {
    return linearGradientColor(owner, owner.theme(), {startX, startY}, {endX, endY}, startColor, endColor, false);
  }
  static Color gradientColor2(Owner& owner, Series c, double angle, double scale1, double startX, double startY) {
    return angledGradientColor(owner, owner.theme(), c, angle, scale1, {startX, startY});
  }
  static Color patternColor(Owner& owner, Colors c, int h, std::optional<double> startX, std::optional<double> startY) {
    return vizire::patternColor(owner, owner.theme(), c, h, {startX.value_or(0), startY.value_or(0)});
  }
  static Color patternColor2(Owner& owner, std::string filename, std::optional<double> startX,
                             std::optional<double> startY) {
    return vizire::patternColor(owner, owner.theme(), filename, {startX.value_or(0), startY.value_or(0)});
  }
  static Color linearGradient(Owner& owner, double startX, double startY, double endX, double endY, Color startColor,
                              Color endColor, bool periodic) {
    return linearGradientColor(owner, owner.theme(), {startX, startY}, {endX, endY}, startColor, endColor, periodic);
  }
  static Color linearGradient2(Owner& owner, double startX, double startY, double endX, double endY, Series c,
                               bool periodic) {
    return linearGradientColor(owner, owner.theme(), {startX, startY}, {endX, endY}, c, periodic);
  }
  static Color radialGradient(Owner& owner, double cx, double cy, Length rx, Length ry, Color startColor,
                              Color endColor, bool periodic) {
    return radialGradientColor(owner, owner.theme(), {cx, cy}, {rx, ry}, startColor, endColor, periodic);
  }
  static Color radialGradient2(Owner& owner, double cx, double cy, Length rx, Length ry, Series c, bool periodic) {
    return radialGradientColor(owner, owner.theme(), {cx, cy}, {rx, ry}, c, periodic);
  }

  static void add(RequestTable::Class& requests) {
    requests.action<dashLineColor>("dashLineColor(color, patternCode)");
    requests.action<gradientColor>("gradientColor(startX, startY, endX, endY, startColor, endColor)");
    requests.action<gradientColor2>("gradientColor2(c, angle, scale1, startX, startY)");
    requests.action<patternColor>("patternColor(c, h, startX, startY)");
    requests.action<patternColor2>("patternColor2(filename, startX, startY)");
    requests.action<linearGradient>("linearGradientColor(startX, startY, endX, endY, startColor, endColor, periodic)");
    requests.action<linearGradient2>("linearGradientColor2(startX, startY, endX, endY, c, periodic)");
    requests.action<radialGradient>("radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic)");
    requests.action<radialGradient2>("radialGradientColor2(cx, cy, rx, ry, c, periodic)");
  }
};

void addChartBaseRequests(RequestTable& table) {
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
  chart.setter<&Chart::setColor>("setColor(paletteEntry, color)");
  chart.setter<&Chart::setColors>("setColors(colors)");
  chart.setter<&Chart::setColors2>("setColors2(paletteEntry, colors)");
  chart.action<&Chart::getColor>("getColor(paletteEntry)");
  chart.action<&Chart::halfColor>("halfColor(c)");
  chart.action<&Chart::autoColor>("autoColor()");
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
}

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

  auto line = table.of("Line");
  line.setter<&Line::setPos>("setPos(x1, y1, x2, y2)");
  line.setter<&Line::setColor>("setColor(c)");
  line.setter<&Line::setWidth>("setWidth(w)");
  line.setter<&Line::setZOrder>("setZOrder(z)");
}

void addMultiChartRequests(RequestTable& table) {
  auto multi = table.of("MultiChart");
  multi.action<MultiChart::create>("create(width, height, bgColor, edgeColor, raisedEffect)");
  multi.setter<&MultiChart::addChart>("addChart(x, y, c)");
}

}  // namespace

void addChartRequests(RequestTable& table) {
  addChartBaseRequests(table);
  addElementRequests(table);
  addMultiChartRequests(table);
}

}  // namespace vizire
