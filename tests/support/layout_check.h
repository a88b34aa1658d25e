// A check of a chart's layout read from its scene: no two texts overlap, no text lies partly over a mark of the
// plot (one wholly inside a mark labels it), and none leaves the picture.
#pragma once

#include <sstream>
#include <string>
#include <vector>

// By its path from here: the library tests also see the library's own chart/chart.h.
#include "../../engine/chart/chart.h"
#include "core/session.h"

namespace layout_check {

// The ink of a text run, as drawn.
struct Ink {
  std::string text;
  vizire::Rect box;
};

inline void collectInk(const vizire::Scene& scene, vizire::Point offset, std::vector<Ink>& inks) {
  for (const vizire::Scene::Item& entry : scene.items()) {
    if (const auto* text = std::get_if<vizire::item::Text>(&entry)) {
      if (text->color.alpha == 0 || text->glyphs.empty()) continue;
      const vizire::Rect box = text->outline().bounds();
      if (box.isEmpty()) continue;
      std::string shown;
      for (const vizire::item::Text::Glyph& glyph : text->glyphs)
        shown += glyph.character < 128 ? char(glyph.character) : '?';
      inks.push_back({shown, box.moved(offset)});
    } else if (const auto* group = std::get_if<vizire::item::Group>(&entry)) {
      collectInk(*group->scene, offset + group->offset, inks);
    }
  }
}

inline bool isInside(const vizire::HotSpot& spot, vizire::Point p) {
  const std::vector<vizire::Point>& points = spot.points;
  switch (spot.shape) {
    case vizire::HotSpot::Shape::Rectangle: return vizire::Rect::spanning(points[0], points[1]).contains(p);
    case vizire::HotSpot::Shape::Circle: return vizire::length(p - points[0]) <= vizire::length(points[1] - points[0]);
    case vizire::HotSpot::Shape::Polygon: {
      bool inside = false;
      for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const vizire::Point a = points[i], b = points[j];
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
inline std::vector<std::string> layoutFaults(const vizire::Chart& chart) {
  const vizire::Picture picture = chart.picture();
  std::vector<Ink> inks;
  collectInk(*picture.scene, {}, inks);
  std::vector<std::string> faults;
  const vizire::Rect whole = vizire::Rect::at({}, picture.size).grown(0.5);
  for (std::size_t i = 0; i < inks.size(); ++i) {
    const vizire::Rect& box = inks[i].box;
    if (box.left < whole.left || box.top < whole.top || box.right > whole.right || box.bottom > whole.bottom)
      faults.push_back("outside: " + describe(inks[i]));
    for (std::size_t j = i + 1; j < inks.size(); ++j) {
      const vizire::Rect both = inks[i].box.intersection(inks[j].box);
      if (both.width() > 1 && both.height() > 1)
        faults.push_back("overlap: " + describe(inks[i]) + " and " + describe(inks[j]));
    }
  }
  for (const vizire::HotSpot& spot : chart.hotSpots()) {
    // The legend's own entries are no marks, and a point's circle is wider than its symbol.
    if (spot.query.text().starts_with("dataSet={dataSet}&dataSetName=") || spot.shape == vizire::HotSpot::Shape::Circle)
      continue;
    for (const Ink& ink : inks) {
      const vizire::Rect box = ink.box.grown(-1);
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
inline const vizire::Chart* chartOf(const vizire::Value& handle) {
  return dynamic_cast<const vizire::Chart*>(vizire::Session::current().find(handle).object);
}

}  // namespace layout_check
