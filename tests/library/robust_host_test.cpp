// What a host may set for its whole process: floating-point exceptions unmasked, as some hosts run, and a locale that
// writes a decimal comma. Neither changes a picture, nor breaks an SVG, PDF or JSON.
#include <charconv>
#include <clocale>

#include <float.h>

#include "support/library_support.h"

using HostSettings = WithRealEngine;

namespace {

std::string textOf(const Variant& value) {
  if (value.vt == VT_BSTR) return narrow(value.bstrVal);
  const std::span<const std::uint8_t> bytes = value.byteSpan();
  return {bytes.begin(), bytes.end()};
}

// Exactly, and without the locale that this is about.
std::string numbersOf(const Variant& values) {
  std::string text;
  const auto add = [&](const Variant& value) {
    char number[32];
    text.append(number, std::to_chars(number, std::end(number), value.toDouble()).ptr) += ' ';
    return true;
  };
  if (values.vt & VT_ARRAY) return values.forEach(add), text;
  return add(values), text;
}

// Array arithmetic; a chart with gaps, fractions, a logarithmic axis and a spline, and a pie, in every format, with
// their image maps and their models for the browser.
std::vector<std::string> drawAll(const Variant& api) {
  std::vector<std::string> outputs;
  const Variant noValue = api.call("NoValue");
  const Variant xy = api.call("XYChart", {360, 240});
  xy.call("setPlotArea", {50, 30, 280, 170});
  xy.call("addTitle", {L"Rate {value|2}"});
  xy.call("addLegend", {50, 5, false});
  xy.call("addLineLayer", {arrayOf({0.125, noValue, 2.5, 1e-3, 7.75}), 0xFF0000, L"Line"});
  xy.call("addSplineLayer", {arrayOf({1.5, 2.25, noValue, 0.3, 4}), 0x0000FF, L"Spline"});
  xy.call("yAxis").call("setLogScale", {0.001, 10});
  xy.call("xAxis").call("setLabelFormat", {L"{value|1}"});
  const Variant pie = api.call("PieChart", {200, 200});
  pie.call("setPieSize", {100, 100, 70});
  pie.call("setData", {arrayOf({1.5, 2.25, 0.001, 3}), arrayOf({L"a", L"b", L"c", L"d"})});
  pie.call("setLabelFormat", {L"{percent|2}%"});
  // Arithmetic on gaps, zeros and negative numbers.
  const Variant math = api.call("ArrayMath", {arrayOf({4, 0, noValue, -2, 8, 0, 1e300, 3})});
  math.call("div", {arrayOf({2, 0, 1, 0, 4, 3, 1e-300, 7})});
  math.call("rate", {1});
  math.call("movStdDev", {3});
  outputs.push_back(numbersOf(math.call("result")) + numbersOf(math.call("stdDev")) + numbersOf(math.call("med")));
  for (const Variant& chart : {xy, pie}) {
    for (int format = 0; format <= 7; ++format) outputs.push_back(textOf(chart.call("makeChart2", {format})));
    outputs.push_back(textOf(chart.call("getHTMLImageMap", {L"x.asp", L"", L"title='{value|3}'"})));
    outputs.push_back(textOf(chart.call("getJsChartModel")));
  }
  return outputs;
}

}  // namespace

TEST_F(HostSettings, UnmaskedExceptionsAndADecimalCommaChangeNothing) {
  const std::vector<std::string> expected = drawAll(api);
  ASSERT_EQ(expected.size(), 21u);
  EXPECT_NE(expected[6].find("<svg"), std::string::npos);
  EXPECT_NE(expected[10].find('{'), std::string::npos) << "a model";

  unsigned int control;
  _clearfp();
  ASSERT_EQ(_controlfp_s(&control, _MCW_EM & ~(_EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW), _MCW_EM), 0);
  const std::vector<std::string> unmasked = drawAll(api);
  unsigned int afterwards;
  _controlfp_s(&afterwards, 0, 0);
  EXPECT_EQ(afterwards & _MCW_EM, _MCW_EM & ~(_EM_INVALID | _EM_ZERODIVIDE | _EM_OVERFLOW)) << "the host's own again";
  _controlfp_s(&control, _MCW_EM, _MCW_EM);
  EXPECT_TRUE(unmasked == expected);

  ASSERT_NE(std::setlocale(LC_ALL, "German_Germany.1252"), nullptr);
  ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
  const std::vector<std::string> withComma = drawAll(api);
  std::setlocale(LC_ALL, "C");
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(withComma[i] == expected[i]) << "output " << i;
}
