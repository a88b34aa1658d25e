// The engine's side of a chart viewer in the browser, and of its view-port control, which is a viewer with ":vpc"
// set: an attribute store, named full ranges of which the view port shows a part, and the HTML of both.
#pragma once

#include "chart/chart.h"
#include "viewer/state.h"

namespace vizire {

class Axis;

class WebChartViewer : public Root {
 public:
  // A key is a text or a number; 4 and "4" are one key. A read answers the default, as given, where nothing is
  // stored; a text read of a number gives its text, and a number read of a text that is no number the default.
  Value getAttrS(Argument key, Argument fallback) const;
  Value getAttrF(Argument key, Argument fallback) const;
  // Under ":state", the state that a browser posted is taken in as well, where it is a good one.
  void putAttrS(Argument key, WholeText value);
  void putAttrF(Argument key, double value);

  void setFullRange(std::string id, double minValue, double maxValue);
  // Positions run from 0 at the start of the full range to 1 at its end; on a logarithmic scale they are even in
  // the logarithm.
  double getValueAtViewPort(std::string id, double ratio, bool isLogScale) const;
  double getViewPortAtValue(std::string id, double value, bool isLogScale) const;
  // Gives the axis the part of the full range that the view port shows: its left and width on a horizontal axis,
  // its top and height on an upright one, whichever way the axis runs. Without a full range of that id, the
  // axis's own range becomes it. Mode 3 is a linear scale, 4 a logarithmic one, 5 dates.
  void syncAxisWithViewPort(Axis& axis, std::string id, int mode);

  // The chart whose image the page streams, in this format, when no image address is set.
  void setChart(Chart& chart, ImageFormat format);
  std::string renderHTML(std::string scriptName, std::string queryString, std::string extraAttrs) const;
  // JSON: the image (its address, or the image itself as a data address), map, metrics, model and state, with a
  // message for the browser to show for timeout seconds (0: until the next update).
  std::string partialUpdateChart(std::string msg, double timeout) const;

  const ViewerStore& store() const { return store_; }

 private:
  std::string textOf(const std::string& key) const { return store_.text(key).value_or(""); }
  std::pair<double, double> fullRange(const std::string& id) const;
  std::string metrics() const;
  std::string model() const;

  ViewerStore store_;
  std::optional<ViewerStore> beforeState_;  // as it was before the posted state was taken
  Chart* chart_ = nullptr;
  ImageFormat format_ = ImageFormat::Png;
};

}  // namespace vizire
