// Chart viewers: their attribute store, the state that travels to the browser and back, full ranges and axes in
// step with the view port, and their HTML.
#include "support/engine_support.h"

namespace {

// The literal 0xFF000000 is too large for a 32-bit int and so is unsigned; the cast makes it the
// int with the same bits, -16777216.
const Value transparent = static_cast<int>(0xFF000000), automatic = -1;
// A number of kind Short, as the tests pass it both for attribute keys and for defaults. The kind
// matters where a test checks that a default comes back unconverted.
Value key(int number) { return Value(Value::Kind::Short, number); }

// Each test gets a fresh viewer with the id "chart1". The id is part of the names looked for in
// the HTML, such as chart1_img, chart1_map and chart1_JsChartViewerState, so changing it here
// breaks those expectations.
class Viewer : public EngineTest {
 protected:
  // The viewer member already exists here, although it is declared last: its default initializer
  // runs before the constructor's body.
  Viewer() { viewer("WebChartViewer.putAttrS", {":id", "chart1"}); }

  std::string html() const { return viewer.text("WebChartViewer.renderHTML", {"", "", ""}); }
  // The value of the hidden state field, unescaped.
  static std::string stateField(const std::string& html) {
    const std::string marker = "name=\"chart1_JsChartViewerState\" value=\"";
    const std::size_t start = html.find(marker) + marker.size();
    // The value ends at the next plain quote. That works because quotes inside the value are
    // written as &quot; and cannot end it early.
    std::string value = html.substr(start, html.find('"', start) - start);
    // Only &quot; is turned back, six characters into one, until none is left: {&quot;attrs&quot;
    // becomes {"attrs". Other entities would stay as they are.
    for (std::size_t at; (at = value.find("&quot;")) != std::string::npos;) value.replace(at, 6, "\"");
    return value;
  }
  // A new viewer, as the next request of the page makes it, given the state.
  static Handle postedBack(const std::string& state) {
    // The id is put before the state, so that a test can tell whether a posted state replaced it.
    const Handle next = create("WebChartViewer");
    next("WebChartViewer.putAttrS", {":id", "chart1"});
    next("WebChartViewer.putAttrS", {":state", state});
    return next;
  }

  Handle viewer = create("WebChartViewer");
};

}  // namespace

// The defaults passed to the reads differ from the stored values, so a value that was not found
// shows up as its default.
TEST_F(Viewer, KeysAreTextOrNumbersAndReadsFallBackOnTheirDefault) {
  EXPECT_EQ(viewer("WebChartViewer.getAttrF", {key(4), key(0)}).kind(), Value::Kind::Short) << "the default as given";
  EXPECT_EQ(viewer.text("WebChartViewer.getAttrS", {":url", ""}), "");
  viewer("WebChartViewer.putAttrF", {key(6), 0.5});
  EXPECT_EQ(viewer.number("WebChartViewer.getAttrF", {"6", key(1)}), 0.5) << "4 and \"4\" are one key";
  // The store is not split by type: a value put as a number can be read as text. The other way
  // round, text that is no number gives the caller's default, here 7.
  EXPECT_EQ(viewer.text("WebChartViewer.getAttrS", {key(6), ""}), "0.5");
  viewer("WebChartViewer.putAttrS", {"note", "not a number"});
  EXPECT_EQ(viewer.number("WebChartViewer.getAttrF", {"note", 7.0}), 7);
  EXPECT_EQ(viewer.text("WebChartViewer.getAttrS", {":id", ""}), "chart1");
  // A numbered key such as 4 refuses text that is no number when it is put, whereas the free key
  // "note" above takes any text. errorOf gives an empty string when nothing was raised.
  EXPECT_NE(errorOf([&] { viewer("WebChartViewer.putAttrF", {key(4), "left"}); }), "");
}

TEST_F(Viewer, ThePostedStateRestoresTheViewPortSettingsAndCustomValuesButNotTheViewersOwn) {
  viewer("WebChartViewer.putAttrF", {key(4), 0.25});
  viewer("WebChartViewer.putAttrF", {key(6), 0.5});
  viewer("WebChartViewer.putAttrS", {key(9), "Red"});
  viewer("WebChartViewer.putAttrF", {key(13), 3});
  // This value has to survive two escapings, as a JSON string and as an HTML attribute, so it
  // holds a quote and angle brackets.
  viewer("WebChartViewer.putAttrS", {"tab", "quotes \" and <b>"});
  viewer("WebChartViewer.putAttrS", {":url", "chart.png"});
  viewer("WebChartViewer.putAttrS", {":map", "<area>"});
  viewer("WebChartViewer.setFullRange", {"x", 0, 100});
  const std::string posted = stateField(html());
  EXPECT_EQ(posted.find("chart.png"), std::string::npos);
  EXPECT_EQ(posted.find("<area>"), std::string::npos);

  const Handle next = postedBack(posted);
  EXPECT_EQ(next.number("WebChartViewer.getAttrF", {key(4), key(0)}), 0.25);
  EXPECT_EQ(next.number("WebChartViewer.getAttrF", {key(6), key(1)}), 0.5);
  EXPECT_EQ(next.text("WebChartViewer.getAttrS", {key(9), "Black"}), "Red");
  EXPECT_EQ(next.number("WebChartViewer.getAttrF", {key(13), key(2)}), 3);
  EXPECT_EQ(next.text("WebChartViewer.getAttrS", {"tab", ""}), "quotes \" and <b>");
  // The new viewer was never given a full range, so 50, half of 0 to 100, can only come from the
  // range in the state.
  EXPECT_EQ(next.number("WebChartViewer.getValueAtViewPort", {"x", 0.5, false}), 50);
  EXPECT_EQ(next.text("WebChartViewer.getAttrS", {":url", ""}), "");
  EXPECT_EQ(next.text("WebChartViewer.getAttrS", {":map", ""}), "");
}

TEST_F(Viewer, AStateThatIsNoGoodOneChangesNothing) {
  // This state is well-formed JSON with a permitted key, so its length of just over 70,000
  // characters is all that speaks against it.
  const std::string huge = "{\"attrs\":{\"tab\":\"" + std::string(70'000, 'x') + "\"}}";
  for (const std::string& bad : {
           std::string("{\"attrs\":{\"4\":0.5}"),                     // cut short
           std::string("{\"attrs\":{\"4\":0.5}} x"),                  // more after it
           std::string("{\"attrs\":{\"4\":1e999}}"),                  // not finite
           std::string("{\"attrs\":{\"4\":NaN}}"),                    // not JSON
           std::string("{\"attrs\":{\":url\":\"//evil.example\"}}"),  // the viewer's own
           std::string("{\"attrs\":{\":id\":\"other\"}}"),
           std::string("{\"attrs\":{\"4\":\"0.5\"}}"),        // a text where a number belongs
           std::string("{\"attrs\":{\"9\":5}}"),              // and the other way round
           std::string("{\"attrs\":{\"4\":0.8,\"6\":0.5}}"),  // beyond the full range
           std::string("{\"attrs\":{\"6\":0}}"),              // no width
           std::string("{\"attrs\":{\"8\":1e6}}"),            // no 16-bit integer
           std::string("{\"attrs\":{\"13\":-1}}"),            // no zoom ratio
           std::string("{\"ranges\":{\"x\":[0]}}"),
           std::string("{\"other\":{}}"),
           std::string("{\"attrs\":{\"tab\":\"\\ud800\"}}"),  // half a character
           huge,
       }) {
    const Handle next = postedBack(bad);
    // The defaults must come back, so a state is refused as a whole: in the case with 0.8 and 0.5,
    // each number would do alone, yet neither may be kept. The messages are cut to 60 characters
    // because of the huge case.
    EXPECT_EQ(next.number("WebChartViewer.getAttrF", {key(4), key(0)}), 0) << bad.substr(0, 60);
    EXPECT_EQ(next.number("WebChartViewer.getAttrF", {key(6), key(1)}), 1) << bad.substr(0, 60);
    EXPECT_EQ(next.text("WebChartViewer.getAttrS", {key(9), "Black"}), "Black") << bad.substr(0, 60);
    EXPECT_EQ(next.text("WebChartViewer.getAttrS", {":id", ""}), "chart1") << bad.substr(0, 60);
    EXPECT_EQ(next.text("WebChartViewer.getAttrS", {"tab", ""}), "") << bad.substr(0, 60);
  }
  // The counterpart to the refusals: spaces around tokens, an exponent with a capital E, escapes
  // and an empty "ranges" are all accepted. A start of 0.5 with a width of 0.5 ends exactly at 1,
  // which is still within the full range.
  const Handle good =
      postedBack(" { \"attrs\" : { \"4\" : 0.5, \"6\":5E-1, \"tab\":\"\\u00e9\\n\" }, \"ranges\":{} } ");
  EXPECT_EQ(good.number("WebChartViewer.getAttrF", {key(4), key(0)}), 0.5);
  EXPECT_EQ(good.text("WebChartViewer.getAttrS", {"tab", ""}), "\xC3\xA9\n");
}

TEST_F(Viewer, FullRangesConvertBothWays) {
  viewer("WebChartViewer.setFullRange", {"x", 100, 300});
  viewer("WebChartViewer.setFullRange", {"y", 1, 10000});
  // The last argument chooses between linear and logarithmic. Linear: 100 + 0.25 * 200 = 150, and
  // back (250 - 100) / 200 = 0.75. Logarithmic over four decades: 10^(0.5 * 4) = 100, and back
  // log10(10) / 4 = 0.25. Powers and logarithms round, hence the tolerances.
  EXPECT_EQ(viewer.number("WebChartViewer.getValueAtViewPort", {"x", 0.25, false}), 150);
  EXPECT_EQ(viewer.number("WebChartViewer.getViewPortAtValue", {"x", 250, false}), 0.75);
  EXPECT_NEAR(viewer.number("WebChartViewer.getValueAtViewPort", {"y", 0.5, true}), 100, 1e-9);
  EXPECT_NEAR(viewer.number("WebChartViewer.getViewPortAtValue", {"y", 10, true}), 0.25, 1e-12);
  // A range that was never set is an error, and its message names the range in quotes.
  EXPECT_NE(errorOf([&] {
              viewer("WebChartViewer.getValueAtViewPort", {"z", 0.5, false});
            }).find("\"z\""),
            std::string::npos);
  // Setting a range again replaces it. A logarithmic reading needs both ends above zero, so -1 to
  // 1 raises an error.
  viewer("WebChartViewer.setFullRange", {"x", -1, 1});
  EXPECT_NE(errorOf([&] { viewer("WebChartViewer.getValueAtViewPort", {"x", 0.5, true}); }), "");
}

TEST_F(Viewer, AxesShowThePartOfTheFullRangeThatTheViewPortShows) {
  const Handle chart = create("XYChart", {500, 300, 0xFFFFFF, transparent, 0});
  chart("XYChart.setPlotArea", {50, 20, 401, 201, 0xFFFFFF, -1, -1, 0xC0C0C0, transparent});
  chart("XYChart.addLineLayer", {List{10, 20, 30}, automatic, "", 0});
  const Handle xAxis = chart.part("XYChart.xAxis"), yAxis = chart.part("XYChart.yAxis");
  xAxis("Axis.setLinearScale", {0, 200, 0, 0});
  // Keys 4 and 5 are the view port's left and top, 6 and 7 its width and height, as fractions of
  // the full range. Here it spans 0.25 to 0.75 across and 0.5 to 0.75 down.
  viewer("WebChartViewer.putAttrF", {key(4), 0.25});
  viewer("WebChartViewer.putAttrF", {key(6), 0.5});
  viewer("WebChartViewer.putAttrF", {key(5), 0.5});
  viewer("WebChartViewer.putAttrF", {key(7), 0.25});

  // Without a full range, the axis's own becomes it: 0 to 200, of which 50 to 150 are shown.
  viewer("WebChartViewer.syncAxisWithViewPort", {xAxis, "x", key(3)});
  // The range must be taken from the axis before the axis is narrowed. Taken afterwards, its end
  // would be 150 and not 200.
  EXPECT_EQ(viewer.number("WebChartViewer.getValueAtViewPort", {"x", 1, false}), 200);
  EXPECT_EQ(xAxis.number("Axis.getMinValue"), 50);
  EXPECT_EQ(xAxis.number("Axis.getMaxValue"), 150);
  // On an upright axis the view port's top is the high end: 0.5 to 0.75 from the top are 25 to 50 of 0 to 100.
  viewer("WebChartViewer.setFullRange", {"y", 0, 100});
  viewer("WebChartViewer.syncAxisWithViewPort", {yAxis, "y", key(3)});
  EXPECT_EQ(yAxis.number("Axis.getMinValue"), 25);
  EXPECT_EQ(yAxis.number("Axis.getMaxValue"), 50);
  // A logarithmic axis takes the part even in the logarithm: 10^1 to 10^3 of 10^0 to 10^4.
  viewer("WebChartViewer.setFullRange", {"y", 1, 10000});
  viewer("WebChartViewer.putAttrF", {key(5), 0.25});
  viewer("WebChartViewer.putAttrF", {key(7), 0.5});
  // The view port now runs from 0.25 to 0.75 down, which is also 0.25 to 0.75 counted from the
  // bottom. Of four decades that is exponent 1 to 3. The last argument is 4 for a logarithmic
  // axis, 3 for a linear one and 5 for dates.
  viewer("WebChartViewer.syncAxisWithViewPort", {yAxis, "y", key(4)});
  EXPECT_NEAR(yAxis.number("Axis.getMinValue"), 10, 1e-9);
  EXPECT_NEAR(yAxis.number("Axis.getMaxValue"), 1000, 1e-9);
  // Dates are chart times, a day apart here: the view port shows 6 to 18 o'clock.
  viewer("WebChartViewer.setFullRange", {"t", 63'000'000'000.0, 63'000'086'400.0});
  // Across, the view port is still 0.25 to 0.75. A day has 86,400 seconds, so the ends lie 21,600
  // and 64,800 after its start.
  viewer("WebChartViewer.syncAxisWithViewPort", {xAxis, "t", key(5)});
  EXPECT_EQ(xAxis.number("Axis.getMinValue"), 63'000'021'600.0);
  EXPECT_EQ(xAxis.number("Axis.getMaxValue"), 63'000'064'800.0);
  // A reversed axis has its high end at the left: the view port's left half shows 100 to 200.
  xAxis("Axis.setReverse", {true});
  viewer("WebChartViewer.putAttrF", {key(4), 0});
  // The range "x" is still the 0 to 200 stored by the first call, although the axis has shown
  // dates since. With left 0 and width 0.5, the reversed axis shows fractions 0.5 to 1 of it.
  viewer("WebChartViewer.syncAxisWithViewPort", {xAxis, "x", key(3)});
  EXPECT_EQ(xAxis.number("Axis.getMinValue"), 100);
  EXPECT_EQ(xAxis.number("Axis.getMaxValue"), 200);
  EXPECT_NE(errorOf([&] { viewer("WebChartViewer.syncAxisWithViewPort", {xAxis, "x", key(6)}); }), "");
}

TEST_F(Viewer, TheHtmlStreamsTheChartFromThePageItselfWhateverTheRequestSays) {
  const Handle chart = create("XYChart", {300, 200, 0xFFFFFF, transparent, 0});
  chart("XYChart.addBarLayer", {List{1, 2, 3}, automatic, "", 0});
  viewer("WebChartViewer.setChart", {chart, key(0)});
  viewer("WebChartViewer.putAttrS", {":map", "<area shape=\"rect\" coords=\"1,2,3,4\">"});
  // The arguments are the script name, the query string and further attributes for the image. The
  // query already carries parameters of an earlier streaming request, which must not be repeated
  // ahead of the new ones.
  const std::string html = viewer.text("WebChartViewer.renderHTML",
                                       {"/charts/page.asp", "a=1&b=x%22y&ztDirectStream=old&c1_JsChartViewerState=s",
                                        "class=\"big\" onclick=\"zoom()\""});
  // The page's own a and b are kept, with %22 not escaped a second time, and the viewer's
  // parameters follow directly. Each & becomes &amp; because the URL stands in an attribute; %7B
  // is the opening brace of the state.
  EXPECT_NE(html.find("<img id=\"chart1_img\" src=\"/charts/page.asp?a=1&amp;b=x%22y&amp;ztDirectStream=chart1&amp;"
                      "chart1_JsChartViewerState=%7B"),
            std::string::npos)
      << html;
  EXPECT_NE(html.find("width=\"300\" height=\"200\" usemap=\"#chart1_map\" class=\"big\" onclick=\"zoom()\">"),
            std::string::npos)
      << "the page's own attributes as they are";
  // The map's areas are markup given by the page and are inserted unescaped, unlike the metrics
  // below, whose quotes become &quot; to fit in an attribute.
  EXPECT_NE(html.find("<map name=\"chart1_map\" id=\"chart1_map\">\n<area shape=\"rect\" coords=\"1,2,3,4\"></map>"),
            std::string::npos);
  EXPECT_NE(html.find("data-zt-metrics=\"{&quot;width&quot;:300"), std::string::npos);
  EXPECT_NE(html.find("<input type=\"hidden\" id=\"chart1_JsChartViewerState\" name=\"chart1_JsChartViewerState\""),
            std::string::npos);

  // A visitor can give the script name and the query string too.
  for (const auto& [scriptName, query] : std::vector<std::pair<std::string, std::string>>{
           {"//evil.example/x", ""},
           {"http://evil.example/x", ""},
           {"/x\"><script>alert(1)</script>", "\"><script>alert(1)</script>=1&q='onerror='alert(1)"},
       }) {
    const std::string hostile = viewer.text("WebChartViewer.renderHTML", {scriptName, query, ""});
    const std::size_t start = hostile.find("src=\"") + 5;
    const std::string source = hostile.substr(start, hostile.find('"', start) - start);
    // The source must stay on the page's own host: either a bare query, which a browser resolves
    // against the current page, or a path with one leading slash. Two slashes would start a host
    // name, and the check for a colon below rules out a scheme.
    EXPECT_TRUE(source.starts_with("?") || (source.starts_with("/") && !source.starts_with("//"))) << source;
    EXPECT_EQ(source.find_first_of("<>'\" :"), std::string::npos) << source;
    EXPECT_EQ(hostile.find("<script"), std::string::npos) << hostile;
  }
}

TEST_F(Viewer, APartialUpdateCarriesTheImageItselfAndTheMessage) {
  const Handle chart = create("XYChart", {120, 80, 0xFFFFFF, transparent, 0});
  viewer("WebChartViewer.setChart", {chart, key(0)});
  viewer("WebChartViewer.putAttrF", {key(4), 0.5});
  const std::string answer = viewer.text("WebChartViewer.partialUpdateChart", {"Zoomed <in>", key(3)});
  EXPECT_NE(answer.find("\"image\":\"data:image/png;base64,iVBORw0KGgo"), std::string::npos) << answer.substr(0, 80);
  EXPECT_NE(answer.find("\"width\":120,\"height\":80"), std::string::npos);
  EXPECT_NE(answer.find("\"message\":\"Zoomed \\u003Cin\\u003E\",\"timeout\":3"), std::string::npos);
  // The state is JSON text inside a JSON string, so its quotes are escaped once more. The brace
  // right after 0.5 shows that ":id" does not travel with it.
  EXPECT_NE(answer.find("\"state\":\"{\\\"attrs\\\":{\\\"4\\\":0.5}"), std::string::npos) << answer;
  viewer("WebChartViewer.putAttrS", {":url", "chart.png?id=5"});
  // Once ":url" is set, the answer gives that address in place of the embedded image data.
  EXPECT_NE(viewer.text("WebChartViewer.partialUpdateChart", {"", key(0)}).find("\"image\":\"chart.png?id=5\""),
            std::string::npos);
}

TEST_F(Viewer, AViewPortControlShowsItsImageAndNoStateOfItsOwn) {
  const Handle control = create("WebChartViewer");
  control("WebChartViewer.putAttrF", {":vpc", key(1)});
  control("WebChartViewer.putAttrS", {":id", "vpc1"});
  control("WebChartViewer.putAttrS", {":url", "overview.png"});
  // The whole output is compared, so a hidden state field, metrics or a map would fail the test.
  // The id goes on the outer element, and the image takes it with _img added.
  EXPECT_EQ(control.text("WebChartViewer.renderHTML", {"", "", "alt=\"overview\""}),
            "<div id=\"vpc1\" data-zt-viewer=\"viewPortControl\">\n<img id=\"vpc1_img\" src=\"overview.png\" "
            "alt=\"overview\">\n</div>\n");
}

TEST_F(Viewer, AViewerKeepsItsChart) {
  Handle chart = create("XYChart", {120, 80, 0xFFFFFF, transparent, 0});
  viewer("WebChartViewer.setChart", {chart, key(0)});
  // The client destroys its own handle before the HTML is made, so the width of 120 below has to
  // come from what the viewer holds.
  chart("BaseChart.destroy");
  EXPECT_NE(html().find("width=\"120\""), std::string::npos) << "the chart lives on in the viewer";
  // The first handle has been destroyed, so the refused format is tried with a new, valid chart;
  // that leaves the format as the reason for the error.
  const Handle other = create("XYChart", {120, 80, 0xFFFFFF, transparent, 0});
  EXPECT_NE(errorOf([&] { viewer("WebChartViewer.setChart", {other, key(8)}); }), "") << "no such format";
}
