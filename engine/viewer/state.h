// What a viewer keeps: its attributes and its named full ranges, and the state of them that travels to the browser
// and back in the hidden field "<id>_JsChartViewerState". docs/viewer.md describes the state for page scripts.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/value.h"

namespace vizire {

struct ViewerStore {
  // Keys are text: a number key 4 is "4". A value is a number or a text, as it was put.
  std::map<std::string, Value> attributes;
  std::map<std::string, std::pair<double, double>> ranges;

  std::optional<double> number(const std::string& key) const;
  std::optional<std::string> text(const std::string& key) const;
};

// Keys that begin with a colon are the viewer's own (id, image, map, metrics, model) and never travel.
bool travels(const std::string& key);

// The attributes that travel and the ranges, as JSON.
std::string stateText(const ViewerStore& store);
// Takes the attributes and ranges of a state into the store. A state that is not one, is too long, holds a
// number that is not finite, tries to set a key of the viewer's own or leaves the view port out of bounds changes
// nothing, and the answer is false.
bool restoreState(ViewerStore& store, std::string_view text);

}  // namespace vizire
