/*
 * Answers a chart viewer's requests out of one attribute store and renders the result as HTML or
 * as a JSON update. A page first puts attributes, a posted state and a chart; syncAxisWithViewPort
 * then turns the view port into axis limits, and renderHTML or partialUpdateChart writes image,
 * map, metrics, model and state. For the address, metrics and model, a text given under a colon
 * key wins over what the chart supplies. Synchronise axes before partialUpdateChart, which may
 * draw the chart at once.
 */
#include "viewer/web_chart_viewer.h"

#include "viewer/page_address.h"
#include "xy/axis.h"

namespace vizire {
namespace {

const char* mediaTypeOf(ImageFormat format) {
  switch (format) {
    case ImageFormat::Gif: return "image/gif";
    case ImageFormat::Jpeg: return "image/jpeg";
    case ImageFormat::WirelessBitmap: return "image/vnd.wap.wbmp";
    case ImageFormat::Bmp: return "image/bmp";
    case ImageFormat::Svg:
    case ImageFormat::Svgz: return "image/svg+xml";
    case ImageFormat::Pdf: return "application/pdf";
    default: return "image/png";
  }
}

std::string attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + escapedForMarkup(value) + "\"";
}

double valueAt(std::pair<double, double> range, double ratio, bool isLogScale) {
  const auto [low, high] = range;
  if (!isLogScale) return low + ratio * (high - low);
  require(low > 0 && high > 0, "a logarithmic full range must lie above 0");
  // Equal steps of ratio multiply by equal factors: halfway from 1 to 10000 lies 1 * 10000^0.5 =
  // 100, where the linear scale gives 5000.5.
  return low * std::pow(high / low, ratio);
}

}  // namespace

Value WebChartViewer::getAttrS(Argument key, Argument fallback) const {
  const std::optional<std::string> text = store_.text(key.text());
  return text ? Value(*text) : fallback.value();
}

Value WebChartViewer::getAttrF(Argument key, Argument fallback) const {
  const std::optional<double> number = store_.number(key.text());
  return number ? Value(*number) : fallback.value();
}

void WebChartViewer::putAttrS(Argument key, WholeText value) {
  const std::string name = key.text();
  if (name == ":state") {
    // The copy is kept only if the state is accepted, for syncAxisWithViewPort may yet go back to
    // it. The text itself is stored below either way, under a colon key that does not travel.
    ViewerStore before = store_;
    if (restoreState(store_, value.text)) beforeState_ = std::move(before);
  }
  store_.attributes[name] = Value(std::move(value.text));
}

void WebChartViewer::putAttrF(Argument key, double value) { store_.attributes[key.text()] = Value(value); }

void WebChartViewer::setFullRange(std::string id, double minValue, double maxValue) {
  store_.ranges[id] = {minValue, maxValue};
}

std::pair<double, double> WebChartViewer::fullRange(const std::string& id) const {
  const auto found = store_.ranges.find(id);
  if (found == store_.ranges.end()) fail("there is no full range \"" + id + "\": set one, or synchronise an axis");
  return found->second;
}

double WebChartViewer::getValueAtViewPort(std::string id, double ratio, bool isLogScale) const {
  return valueAt(fullRange(id), ratio, isLogScale);
}

double WebChartViewer::getViewPortAtValue(std::string id, double value, bool isLogScale) const {
  const auto [low, high] = fullRange(id);
  // The inverse of valueAt. A range of no width answers 0 instead of dividing by 0.
  if (!isLogScale) return high == low ? 0 : (value - low) / (high - low);
  require(low > 0 && high > 0 && value > 0, "a logarithmic full range and its values must lie above 0");
  return high == low ? 0 : std::log(value / low) / std::log(high / low);
}

void WebChartViewer::syncAxisWithViewPort(Axis& axis, std::string id, int mode) {
  require(mode >= 3 && mode <= 5, "mode is not 3 (linear), 4 (logarithmic) or 5 (dates)");
  const bool isLog = mode == 4;
  // A posted range that a logarithmic axis cannot take means the state was not this page's: it is ignored whole.
  const auto posted = store_.ranges.find(id);
  if (isLog && beforeState_ && posted != store_.ranges.end() &&
      !(posted->second.first > 0 && posted->second.second > 0)) {
    // If the store held the same range before the post, the state did not bring it in and stays;
    // valueAt then refuses the range. Otherwise the store from before the post returns, without
    // anything put in since.
    const auto before = beforeState_->ranges.find(id);
    if (before == beforeState_->ranges.end() || before->second != posted->second)
      store_ = *std::exchange(beforeState_, {});
  }
  // Searched afresh, because the store may have been replaced above and posted then no longer
  // points into it.
  if (!store_.ranges.contains(id)) {
    // The axis's own range, as the chart lays it out now.
    if (isLog && axis.getMinValue() <= 0) {
      // valueAt refuses a logarithmic range that reaches 0 or below, so the axis first moves to a
      // logarithmic scale with no limits given, and its range is read after that.
      axis.setLogScale(std::nullopt, std::nullopt, 0, 0);
      Session::current().advanceRevision();
    }
    store_.ranges[id] = {axis.getMinValue(), axis.getMaxValue()};
  }
  // The view port runs from the left and from the top of the picture; the axis may run either way.
  const bool highAtEnd = axis.getCoor(axis.getMaxValue()) > axis.getCoor(axis.getMinValue());
  const auto at = [&](const char* key, double fallback) { return store_.number(key).value_or(fallback); };
  double start = axis.isHorizontal() ? at("4", 0) : at("5", 0);
  double end = start + (axis.isHorizontal() ? at("6", 1) : at("7", 1));
  // Mirrors the part for an axis whose high end comes first. Top 0.2 and height 0.3 give 0.2 to
  // 0.5, mirrored to 0.5 to 0.8, so a full range of 0 to 100 shows 50 to 80.
  if (!highAtEnd) std::tie(start, end) = std::pair(1 - end, 1 - start);
  const std::pair<double, double> range = fullRange(id);
  const double low = valueAt(range, start, isLog), high = valueAt(range, end, isLog);
  require(std::isfinite(low) && std::isfinite(high), "the view port lies beyond what the full range can show");
  if (mode == 3) axis.setLinearScale(low, high, 0, 0);
  if (mode == 4) axis.setLogScale(low, high, 0, 0);
  if (mode == 5) axis.setDateScale(low, high, 0, 0);
}

void WebChartViewer::setChart(Chart& chart, ImageFormat format) {
  // Naming the same chart again changes the format alone, so use is not called a second time for
  // it.
  if (chart_ != &chart) {
    if (chart_) stopUsing(*chart_);
    use(chart);
    chart_ = &chart;
  }
  format_ = format;
}

std::string WebChartViewer::metrics() const {
  const std::string given = textOf(":metrics");
  return given.empty() && chart_ ? chart_->getChartMetrics() : given;
}

std::string WebChartViewer::model() const {
  const std::string given = textOf(":model");
  return given.empty() && chart_ ? chart_->getJsChartModel("") : given;
}

std::string WebChartViewer::renderHTML(std::string scriptName, std::string queryString, std::string extraAttrs) const {
  const std::string id = textOf(":id"), state = stateText(store_), map = textOf(":map");
  const bool isControl = store_.number(":vpc").value_or(0) != 0;
  std::string source = textOf(":url");
  // A set address wins, and a view-port control streams no chart.
  if (source.empty() && chart_ && !isControl) {
    // The address carries the state, so that the request for the image can restore the same view
    // port.
    source = pageAddress(scriptName, queryString, {{"ztDirectStream", id}, {id + "_JsChartViewerState", state}});
  }

  std::string html =
      "<div" + attribute("id", id) + attribute("data-zt-viewer", isControl ? "viewPortControl" : "viewer");
  if (const std::string text = metrics(); !text.empty()) html += attribute("data-zt-metrics", text);
  if (const std::string text = model(); !text.empty()) html += attribute("data-zt-model", text);
  html += ">\n";
  if (!source.empty()) {
    html += "<img" + attribute("id", id + "_img") + attribute("src", source);
    if (chart_) {
      html += attribute("width", std::to_string(chart_->getWidth()));
      html += attribute("height", std::to_string(chart_->getHeight()));
    }
    if (!map.empty() && !isControl) html += attribute("usemap", "#" + id + "_map");
    if (!extraAttrs.empty()) html += " " + extraAttrs;
    html += ">\n";
  }
  if (!map.empty() && !isControl)
    html += "<map" + attribute("name", id + "_map") + attribute("id", id + "_map") + ">\n" + map + "</map>\n";
  if (!isControl) {
    const std::string field = id + "_JsChartViewerState";
    html += "<input type=\"hidden\"" + attribute("id", field) + attribute("name", field) + attribute("value", state) +
            ">\n";
  }
  return html + "</div>\n";
}

std::string WebChartViewer::partialUpdateChart(std::string msg, double timeout) const {
  require(timeout >= 0, "timeout is negative");
  std::string source = textOf(":url");
  Json answer = Json::object().set("id", textOf(":id"));
  if (source.empty() && chart_) {
    // A data address has no header to announce compression, so the plain SVG form is embedded
    // instead of the compressed one.
    const ImageFormat format = format_ == ImageFormat::Svgz ? ImageFormat::Svg : format_;
    source = std::string("data:") + mediaTypeOf(format) + ";base64," + base64(chart_->makeChart2(format));
  }
  // Without an address or a chart the image is an empty text; width and height below appear only
  // with a chart.
  answer.set("image", source);
  if (chart_) answer.set("width", chart_->getWidth()).set("height", chart_->getHeight());
  return answer.set("map", textOf(":map"))
      .set("metrics", metrics())
      .set("model", model())
      .set("state", stateText(store_))
      .set("message", msg)
      .set("timeout", timeout)
      .text();
}

}  // namespace vizire
