// A check of a chart's layout read from its scene: no two texts overlap, no text lies partly over a mark of the
// plot (one wholly inside a mark labels it), and none leaves the picture.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "chart/chart.h"
#include "core/session.h"

namespace layout_check {

using namespace vizire;

// The ink of a text run, as drawn.
struct Ink {
  std::string text;
  Rect box;
};

inline void collectInk(const Scene& scene, Point offset, std::vector<Ink>& inks) {
  for (const Scene::Item& entry : scene.items()) {
    if (const auto* text = std::get_if<item::Text>(&entry)) {
      if (text->color.alpha == 0 || text->glyphs.empty()) continue;
      const Rect box = text->outline().bounds();
      if (box.isEmpty()) continue;
      std::string shown;
      for (const item::Text::Glyph& glyph : text->glyphs) shown += glyph.character < 128 ? char(glyph.character) : '?';
      inks.push_back({shown, box.moved(offset)});
    } else if (const auto* group = std::get_if<item::Group>(&entry)) {
      collectInk(*group->scene, offset + group->offset, inks);
    }
  }
}

inline bool isInside(const HotSpot& spot, Point p) {
  const std::vector<Point>& points = spot.points;
  switch (spot.shape) {
    case HotSpot::Shape::Rectangle: return Rect::spanning(points[0], points[1]).contains(p);
    case HotSpot::Shape::Circle: return length(p - points[0]) <= length(points[1] - points[0]);
    case HotSpot::Shape::Polygon: {
      bool inside = false;
      for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point a = points[i], b = points[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      }
      return inside;
    }
  }
  return false;
}

inline std::string describe(const Ink& ink) {
  std::ostringstream out;
  out << '"' << ink.text << "\" at " << ink.box.left << "," << ink.box.top << "-" << ink.box.right << ","
      << ink.box.bottom;
  return out.str();
}

// Each fault as a line: texts that overlap, a text partly over a mark (one wholly inside a mark labels it), and a
// text beyond the picture.
inline std::vector<std::string> layoutFaults(const Chart& chart) {
  const Picture picture = chart.picture();
  std::vector<Ink> inks;
  collectInk(*picture.scene, {}, inks);
  std::vector<std::string> faults;
  const Rect whole = Rect::at({}, picture.size).grown(0.5);
  for (std::size_t i = 0; i < inks.size(); ++i) {
    const Rect& box = inks[i].box;
    if (box.left < whole.left || box.top < whole.top || box.right > whole.right || box.bottom > whole.bottom)
      faults.push_back("outside: " + describe(inks[i]));
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      const Rect both = inks[i].box.intersection(inks[j].box);
      if (both.width() > 1 && both.height() > 1)
        faults.push_back("overlap: " + describe(inks[i]) + " and " + describe(inks[j]));
    }
  }
  for (const HotSpot& spot : chart.hotSpots()) {
    if (spot.query.starts_with("dataSet={dataSet}&dataSetName=")) continue;  // the legend's own entries
    for (const Ink& ink : inks) {
      const Rect box = ink.box.grown(-1);
      if (box.isEmpty()) continue;
      int in = 0, samples = 0;
      for (int row = 0; row <= 2; ++row) {
        for (int column = 0; column <= 6; ++column, ++samples)
          in += isInside(spot, {box.left + box.width() * column / 6, box.top + box.height() * row / 2});
      }
      if (in > 0 && in < samples) faults.push_back("on a mark: " + describe(ink) + " (" + spot.area({}) + ")");
    }
  }
  return faults;
}

inline std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// The chart of an engine handle, if it is one.
inline const Chart* chartOf(const Value& handle) {
  return dynamic_cast<const Chart*>(Session::current().find(handle).object);
}

}  // namespace layout_check
