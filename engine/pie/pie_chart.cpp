#include "pie/pie_chart.h"

#include <numeric>

#include "chart/label_columns.h"
#include "chart/room.h"
#include "core/limits.h"
#include "paint/box_style.h"

namespace vizire {
namespace {

constexpr double labelGap = 3;  // between labels of one column
constexpr double elbow = 10;    // of a join line, beyond the rim
constexpr double defaultExplode = 12;
constexpr double circleLabelPos = 15, sideLabelPos = 25;
constexpr double minLabelSize = 6;  // points, the smallest that labels shrink to for room
constexpr double lineGap = 2;       // between a join line's end and its label

// The line cut where it first comes within `box`: a line that starts inside it is cut to nothing.
std::vector<Point> cutAt(const std::vector<Point>& line, const Rect& box) {
  std::vector<Point> kept;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Point a = line[i];
    if (a.x >= box.left && a.x <= box.right && a.y >= box.top && a.y <= box.bottom) break;
    kept.push_back(a);
    if (i + 1 == line.size()) break;
    // Where the segment to the next point enters the box, if it does.
    const Point d = line[i + 1] - a;
    double enter = 0, leave = 1;
    const double ps[] = {-d.x, d.x, -d.y, d.y},
                 qs[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (int k = 0; k < 4 && enter <= leave; ++k) {
      if (std::abs(ps[k]) < 1e-12) {
        if (qs[k] < 0) enter = 2;
      } else if (ps[k] < 0) {
        enter = std::max(enter, qs[k] / ps[k]);
      } else {
        leave = std::min(leave, qs[k] / ps[k]);
      }
    }
    if (enter <= leave && enter <= 1) {
      kept.push_back(a + d * enter);
      break;
    }
  }
  return kept.size() >= 2 ? kept : std::vector<Point>{};
}

// The parts of [start, end] that lie in [from, to], with the angles taken round the circle as often as it takes.
std::vector<std::pair<double, double>> overlaps(double start, double end, double from, double to) {
  std::vector<std::pair<double, double>> parts;
  for (double turn = -360; turn <= 720; turn += 360) {
    const double a = std::max(start, from + turn), b = std::min(end, to + turn);
    if (b > a + 1e-9) parts.push_back({a, b});
  }
  return parts;
}

Shades topShades(Shading shading, double inner) {
  switch (shading) {
    case Shading::LocalGradient: return {{0, 1.2}, {1, 0.8}};
    case Shading::GlobalGradient: return {{0, 1.3}, {1, 0.7}};
    case Shading::Concave: return {{0, 0.7}, {1, 1.2}};
    case Shading::RoundedEdgeNoGlare: return {{0, 1}, {0.75, 1}, {1, 0.55}};
    case Shading::RoundedEdge: return {{0, 1}, {0.65, 1}, {0.82, 1.35}, {1, 0.6}};
    case Shading::Radial: return {{0, 1.4}, {1, 0.9}};
    case Shading::Ring: return {{inner, 0.65}, {(inner + 1) / 2, 1.25}, {1, 0.65}};
    default: return {};
  }
}

}  // namespace

void Sector::setExplode(OrAuto<Length> distance) { settings.explode = distance.value_or(Length{defaultExplode}); }

TextBox& Sector::setLabelStyle(std::string font, FontSize fontSize, Color fontColor) {
  if (!labelStyle) labelStyle = std::make_unique<TextBox>(*chart_, chart_->theme());
  labelStyle->setFontStyle(std::move(font), {});
  labelStyle->setFontSize(fontSize, {});
  labelStyle->setFontColor(fontColor);
  return *labelStyle;
}

void Sector::setLabelPos(double pos, std::optional<Color> joinLineColor) {
  settings.labelPos = pos;
  if (joinLineColor) settings.joinLineColor = joinLineColor;
}

void Sector::setLabelLayout(LabelLayout layout, OrAuto<double> pos) {
  settings.layout = layout;
  if (pos) settings.layoutPos = pos;
}

void Sector::setJoinLine(Color color, Length width) { settings.joinLineColor = color, settings.joinLineWidth = width; }

void Sector::setColor(Color color, std::optional<Color> edgeColor, std::optional<Color> joinLineColor) {
  settings.color = color;
  if (edgeColor) settings.edgeColor = edgeColor;
  if (joinLineColor) settings.joinLineColor = joinLineColor;
}

void Sector::setStyle(Shading shading, std::optional<Color> edgeColor, OrAuto<Length> edgeWidth) {
  settings.shading = shading;
  if (edgeColor) settings.edgeColor = edgeColor;
  if (edgeWidth) settings.edgeWidth = *edgeWidth;
}

std::string Sector::getImageCoor(std::optional<double> offsetX, std::optional<double> offsetY) const {
  return chart_->sectorArea(index_, {offsetX.value_or(0), offsetY.value_or(0)});
}

std::string Sector::getLabelCoor(std::optional<double> offsetX, std::optional<double> offsetY) const {
  return chart_->labelArea(index_, {offsetX.value_or(0), offsetY.value_or(0)});
}

std::unique_ptr<PieChart> PieChart::create(Length width, Length height, Color bgColor, Color edgeColor,
                                           Effect raisedEffect) {
  return std::make_unique<PieChart>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

PieChart::PieChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect)
    : Chart(size, bgColor, edgeColor, raisedEffect), labelStyle_(*this, theme_) {}

void PieChart::setPieSize(double x, double y, Length r) {
  center_ = Point{x, y}, radius_ = r;
  innerRadius_.reset();
}

void PieChart::setDonutSize(double x, double y, Length r, Length r2) {
  require(r2 < r, "r2 is not less than r");
  center_ = Point{x, y}, radius_ = r, innerRadius_ = r2;
}

void PieChart::set3D(OrAuto<Depth> depth, OrAuto<double> angle, bool shadowMode) {
  if (angle) require(*angle >= 0 && *angle <= 90, "angle is not between 0 and 90");
  is3D_ = !depth || *depth > 0;
  depth_ = depth ? std::optional<double>(*depth) : std::nullopt;
  depths_.clear();
  viewAngle_ = angle ? std::optional<double>(*angle) : std::nullopt;
  shadowMode_ = shadowMode;
}

void PieChart::set3D2(Series depths, OrAuto<double> angle, bool shadowMode) {
  for (const double depth : depths) {
    if (!isGap(depth) && depth > limits::depth) fail("depths holds a depth of more than 1000 pixels");
  }
  set3D({}, angle, shadowMode);
  for (double& depth : depths) depth = isGap(depth) ? 0 : std::max(depth, 0.0);
  depths_ = std::move(depths);
}

void PieChart::setStartAngle(double startAngle, bool clockwise) { startAngle_ = startAngle, clockwise_ = clockwise; }

void PieChart::setExplode(int sectorNo, OrAuto<Length> distance) {
  if (sectorNo < 0) explode_.clear();
  explode_[std::max(sectorNo, -1)] = distance ? std::optional<double>(*distance) : std::nullopt;
}

void PieChart::setExplodeGroup(int startSector, int endSector, OrAuto<Length> distance) {
  require(startSector >= 0 && endSector >= startSector, "the sectors are not a run");
  groups_.push_back({startSector, endSector, distance ? std::optional<double>(*distance) : std::nullopt});
}

TextBox& PieChart::setLabelStyle(std::string font, FontSize fontSize, Color fontColor) {
  labelStyle_.setFontStyle(std::move(font), {});
  labelStyle_.setFontSize(fontSize, {});
  labelStyle_.setFontColor(fontColor);
  return labelStyle_;
}

void PieChart::setLabelPos(double pos, std::optional<Color> joinLineColor) {
  labelPos_ = pos;
  update(joinLineColor_, joinLineColor);
}

void PieChart::setLabelLayout(LabelLayout layout, OrAuto<double> pos, OrAuto<double> topBound,
                              OrAuto<double> bottomBound) {
  layout_ = layout;
  layoutPos_ = pos, topBound_ = topBound, bottomBound_ = bottomBound;
}

void PieChart::setJoinLine(Color color, Length width) { joinLineColor_ = color, joinLineWidth_ = width; }

void PieChart::setLineColor(Color edgeColor, std::optional<Color> joinLineColor) {
  edgeColor_ = edgeColor;
  update(joinLineColor_, joinLineColor);
}

void PieChart::setData(Series data, Texts labels) {
  require(data.size() <= limits::seriesLength, "data is too long");
  data_ = std::move(data), labels_ = std::move(labels);
}

Sector& PieChart::sector(int sectorNo) {
  require(sectorNo >= 0 && sectorNo < 100'000, "sectorNo is not the number of a sector");
  while (sectors_.size() <= static_cast<std::size_t>(sectorNo)) sectors_.emplace_back(*this, sectors_.size());
  return sectors_[sectorNo];
}

void PieChart::setSectorStyle(Shading shading, std::optional<Color> edgeColor, OrAuto<Length> edgeWidth) {
  shading_ = shading;
  if (edgeColor) edgeColor_ = edgeColor;
  if (edgeWidth) edgeWidth_ = *edgeWidth;
}

const SectorSettings* PieChart::settingsOf(std::size_t index) const {
  return index < sectors_.size() ? &sectors_[index].settings : nullptr;
}

Fields PieChart::fieldsOf(std::size_t index) const {
  const double value = index < data_.size() && !isGap(data_[index]) ? data_[index] : gap;
  double total = 0;
  for (const double v : data_) total += isGap(v) || v < 0 ? 0 : v;
  const double percent = total > 0 && value > 0 ? value / total * 100 : 0;
  std::string label = index < labels_.size() ? labels_[index] : "";
  return vizire::fieldsOf({{"label", Field(std::move(label))},
                           {"value", value},
                           {"percent", percent},
                           {"sector", index},
                           {"dataSet", index},
                           {"dataSetName", Field(index < labels_.size() ? labels_[index] : "")}},
                          [this, index](std::string_view name) { return extraFields().find(name, index); });
}

Point PieChart::onRim(const Slice& slice, double angle, double radius, double lift) const {
  const Point direction = heading(angle);
  return laidCenter_ + slice.offset + Point{direction.x * radius, direction.y * radius * yScale_ + lift};
}

double PieChart::frontDrop(const Slice& slice) const { return slice.depth * std::max(heading(slice.mid).y, 0.0); }

Path PieChart::topOf(const Slice& slice) const {
  const Point center = onRim(slice, 0, 0, laidDepth_ / 2 - slice.depth);
  return Path::sector(center, {laidRadius_, laidRadius_ * yScale_}, slice.start, slice.end,
                      {laidInner_, laidInner_ * yScale_});
}

// A sector's top and, in 3-D, the sides below it that face the viewer: the outer wall in front, the inside of a
// donut's hole at the back, and a cut face where no neighbour in the same place and of the same depth stands
// against it. The outline runs round the top and follows a side down where it faces the viewer, so that it is the
// top swept down over the depth of the sides that are seen.
std::vector<Point> PieChart::seenOutline(std::size_t index) const {
  const Slice& slice = slices_[index];
  const bool sides = is3D_ && !shadowMode_ && slice.depth > 0;
  const double upper = laidDepth_ / 2 - slice.depth, lower = sides ? laidDepth_ / 2 : upper;
  std::vector<Point> points;
  // An arc from angle a to b, low where `isLow` holds, which changes only where the arc turns to or from the viewer.
  const auto arc = [&](double radius, double a, double b, auto isLow) {
    std::vector<double> stops{a};
    for (double turn = std::ceil((std::min(a, b) - 90) / 180) * 180 + 90; turn < std::max(a, b); turn += 180) {
      if (turn > std::min(a, b)) stops.push_back(turn);
    }
    if (a > b) std::reverse(stops.begin() + 1, stops.end());
    stops.push_back(b);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
      const double from = stops[i], to = stops[i + 1];
      const double lift = isLow(std::cos(radians((from + to) / 2))) ? lower : upper;
      const int steps = std::max(static_cast<int>(std::ceil(std::abs(to - from) / 3)), 1);
      for (int k = 0; k <= steps; ++k)
        points.push_back(onRim(slice, std::lerp(from, to, double(k) / steps), radius, lift));
    }
  };
  // The neighbours across the start and the end, and whether they hide the cut faces there.
  const auto shown = [&](std::size_t i, int step) -> const Slice* {
    for (std::size_t n = 1; n < slices_.size(); ++n) {
      const std::size_t at = (i + slices_.size() + step * n) % slices_.size();
      if (slices_[at].isShown) return &slices_[at];
    }
    return nullptr;
  };
  const auto hides = [&](const Slice* other) {
    return other && other != &slice && length(other->offset - slice.offset) < 0.5 && other->depth == slice.depth;
  };
  const Slice* before = shown(index, clockwise_ ? -1 : 1);
  const Slice* after = shown(index, clockwise_ ? 1 : -1);
  const bool whole = slice.share >= 1;
  const bool startLow = sides && !whole && std::sin(radians(slice.start)) < 0 && !hides(before);
  const bool endLow = sides && !whole && std::sin(radians(slice.end)) > 0 && !hides(after);
  // Each cut edge runs at the top, or at the foot where its face is seen; the arcs meet it at their own levels.
  const double startLift = startLow ? lower : upper, endLift = endLow ? lower : upper;
  points.push_back(onRim(slice, slice.start, laidRadius_, startLift));
  arc(laidRadius_, slice.start, slice.end, [](double cosine) { return cosine < 0; });
  points.push_back(onRim(slice, slice.end, laidRadius_, endLift));
  if (laidInner_ > 0) {
    points.push_back(onRim(slice, slice.end, laidInner_, endLift));
    const std::size_t first = points.size();
    arc(laidInner_, slice.end, slice.start, [](double cosine) { return cosine > 0; });
    // Where the hole is shallower than the sides are deep, the inside at the back shows down to its front edge.
    const Point middle = onRim(slice, 0, 0, upper);
    for (std::size_t i = first; i < points.size(); ++i) {
      const double dx = std::clamp((points[i].x - middle.x) / laidInner_, -1.0, 1.0);
      points[i].y = std::min(points[i].y, middle.y + laidInner_ * yScale_ * std::sqrt(1 - dx * dx));
    }
    points.push_back(onRim(slice, slice.start, laidInner_, startLift));
  } else {
    points.push_back(onRim(slice, 0, 0, endLift));
    points.push_back(onRim(slice, 0, 0, startLift));
  }
  // Points that a straight run passes through add nothing.
  std::vector<Point> kept;
  for (const Point& p : points) {
    if (!kept.empty() && length(p - kept.back()) < 0.01) continue;
    kept.push_back(p);
  }
  return kept;
}

void PieChart::layOutContent() const {
  const Rect area = contentArea();
  slices_.clear();
  double total = 0;
  for (const double value : data_) total += isGap(value) || value < 0 ? 0 : value;

  // The label of each sector, measured before the pie is sized to leave them room.
  const Notation& notation = theme_.notation;
  for (std::size_t i = 0; i < data_.size(); ++i) {
    Slice& slice = slices_.emplace_back(Slice{.label = labelStyle_});
    const SectorSettings* own = settingsOf(i);
    const double value = isGap(data_[i]) || data_[i] < 0 ? 0 : data_[i];
    slice.value = value;
    slice.share = total > 0 ? value / total : 0;
    slice.isShown = slice.share > 0;
    if (own && i < sectors_.size() && sectors_[i].labelStyle) {
      slice.label = *sectors_[i].labelStyle;
      slice.label.inheritFrom(labelStyle_);
    }
    slice.label.text = expand(own && own->labelFormat ? *own->labelFormat : labelFormat_, fieldsOf(i), notation);
    slice.layout = own && own->layout ? *own->layout : layout_;
    const std::optional<double> pos = own && own->labelPos ? own->labelPos : labelPos_;
    const std::optional<double> columnPos = own && own->layoutPos ? own->layoutPos : layoutPos_;
    if (pos && *pos < 0) {
      slice.labelPos = *pos;
    } else if (slice.layout == LabelLayout::Side) {
      slice.labelPos = columnPos.value_or(pos.value_or(sideLabelPos));
    } else {
      slice.labelPos = pos.value_or(columnPos.value_or(circleLabelPos));
    }
    slice.color = own && own->color ? *own->color : theme_.palette.entry(8 + static_cast<int>(i));
    slice.shading = own && own->shading ? *own->shading : shading_;
    slice.joinColor =
        orMain(own && own->joinLineColor ? *own->joinLineColor : joinLineColor_.value_or(colors::line), slice.color);
    slice.joinWidth = own && own->joinLineWidth ? *own->joinLineWidth : joinLineWidth_;
    slice.edgeWidth = own && own->edgeWidth ? *own->edgeWidth : edgeWidth_.value_or(1);
    const std::optional<Color> edge = own && own->edgeColor ? own->edgeColor : edgeColor_;
    slice.edge = edge ? orMain(*edge, slice.color) : theme_.palette.brightened(slice.color, 0.75);
    // A label's box of the main colour takes its sector's, as its join line does.
    slice.label.background.fill = orMain(slice.label.background.fill, slice.color);
    slice.label.background.edge = orMain(slice.label.background.edge, slice.color);
  }

  // Angles: clockwise from the start, or the other way.
  double cumulative = 0;
  for (Slice& slice : slices_) {
    const double from = cumulative * 360, to = (cumulative + slice.share) * 360;
    cumulative += slice.share;
    slice.start = clockwise_ ? startAngle_ + from : startAngle_ - to;
    slice.end = clockwise_ ? startAngle_ + to : startAngle_ - from;
    slice.mid = (slice.start + slice.end) / 2;
  }

  // Explosion, by sector, for every sector, or by group.
  std::vector<double> explode(slices_.size(), 0);
  for (std::size_t i = 0; i < slices_.size(); ++i) {
    const auto every = explode_.find(-1), one = explode_.find(static_cast<int>(i));
    if (every != explode_.end()) explode[i] = every->second.value_or(defaultExplode);
    if (one != explode_.end()) explode[i] = one->second.value_or(defaultExplode);
    if (const SectorSettings* own = settingsOf(i); own && own->explode) explode[i] = *own->explode;
  }
  std::vector<std::optional<double>> groupMid(slices_.size());
  for (const Group& group : groups_) {
    if (static_cast<std::size_t>(group.first) >= slices_.size()) continue;
    const std::size_t last = std::min<std::size_t>(group.last, slices_.size() - 1);
    const double a = std::min(slices_[group.first].start, slices_[last].start);
    const double b = std::max(slices_[group.first].end, slices_[last].end);
    for (std::size_t i = group.first; i <= last; ++i) {
      explode[i] = group.distance.value_or(defaultExplode);
      groupMid[i] = (a + b) / 2;
    }
  }
  const double maxExplode = slices_.empty() ? 0 : *std::max_element(explode.begin(), explode.end());

  // The pie's size: the client's, or what leaves room for the labels and the depth.
  const double viewAngle = viewAngle_.value_or(45);
  yScale_ = is3D_ ? std::max(std::sin(radians(viewAngle)), 0.1) : 1;
  double depthWanted = 0;
  if (is3D_ && depths_.empty()) depthWanted = depth_.value_or(std::clamp(std::round(area.height() * 0.07), 4.0, 40.0));
  for (const double depth : depths_) depthWanted = std::max(depthWanted, depth);
  laidDepth_ = depthWanted;
  laidCenter_ = center_.value_or(area.center());
  fitLabels(area, maxExplode);
  if (!center_) laidCenter_.y = std::round(laidCenter_.y);
  laidInner_ = innerRadius_.value_or(0);

  for (std::size_t i = 0; i < slices_.size(); ++i) {
    Slice& slice = slices_[i];
    if (is3D_) slice.depth = depths_.empty() ? depthWanted : (i < depths_.size() ? depths_[i] : 0);
    const Point direction = heading(groupMid[i].value_or(slice.mid));
    slice.offset = {direction.x * explode[i], direction.y * explode[i] * yScale_};
  }
  layOutLabels(slices_);
}

// The largest radius that keeps every label outside the pie within the area, at the labels' present sizes.
double PieChart::labelFit(const Rect& area, double maxExplode) const {
  const double halfWidth = area.width() / 2 - 4, halfHeight = area.height() / 2 - 4 - laidDepth_ / 2;
  double fit = std::min(halfWidth, halfHeight / yScale_) - maxExplode;
  for (const Slice& slice : slices_) {
    if (!slice.isShown || slice.labelPos < 0 || slice.label.text.empty()) continue;
    const Size size = slice.label.size();
    const Point d = heading(slice.mid);
    if (slice.layout == LabelLayout::Side) {
      fit = std::min(fit, halfWidth - size.width - slice.labelPos - elbow - maxExplode);
      continue;
    }
    const Point share = shareOf(anchorFor({d.x, d.y * yScale_}));
    const double outX = d.x >= 0 ? (1 - share.x) * size.width : share.x * size.width;
    const double outY = d.y < 0 ? share.y * size.height : (1 - share.y) * size.height;
    if (std::abs(d.x) > 0.05) fit = std::min(fit, (halfWidth - outX) / std::abs(d.x) - slice.labelPos - maxExplode);
    if (std::abs(d.y) > 0.05) {
      fit = std::min(fit, (halfHeight - outY) / (std::abs(d.y) * yScale_) - slice.labelPos - maxExplode);
    }
  }
  return fit;
}

// The height of the taller column of labels on either side of the pie, where the columns may share their labels.
// `heights` holds each label's height with its gap, 0 for none.
double PieChart::columnHeight(LabelLayout layout, const std::vector<double>& heights) const {
  double sides[2] = {0, 0}, tallest = 0;
  for (std::size_t i = 0; i < slices_.size(); ++i) {
    const Slice& slice = slices_[i];
    if (slice.labelPos < 0 || slice.layout != layout) continue;
    sides[heading(slice.mid).x >= 0] += heights[i];
    tallest = std::max(tallest, heights[i]);
  }
  const double most = std::max(sides[0], sides[1]);
  return layout == LabelLayout::Circle ? most : std::min(most, (sides[0] + sides[1] + tallest) / 2);
}

// Sizes the pie and its labels so that the pie keeps a usable size and the labels stay within the area: labels
// around the circle go into side columns, then wrap, then get smaller, until they fit. What is still too many for
// the height gives up the labels of the smallest sectors. A pie that the client sized keeps its size.
void PieChart::fitLabels(const Rect& area, double maxExplode) const {
  const double halfWidth = area.width() / 2 - 4, halfHeight = area.height() / 2 - 4 - laidDepth_ / 2;
  const double whole = std::min(halfWidth, halfHeight / yScale_) - maxExplode;
  const double usable = radius_ ? *radius_ : std::max({std::floor(whole * 0.3), std::min(whole, 30.0), 10.0});
  const double room = bottomBound_.value_or(area.bottom - 2) - topBound_.value_or(area.top + 2);
  struct Original {
    LabelLayout layout;
    double size, maxWidth;
  };
  std::vector<Original> originals;
  for (const Slice& slice : slices_)
    originals.push_back({slice.layout, slice.label.style.size, slice.label.style.maxWidth});
  const auto labelHeights = [&] {
    std::vector<double> heights;
    for (const Slice& slice : slices_) {
      const bool isLabelled = slice.isShown && slice.labelPos >= 0 && !slice.label.text.empty();
      heights.push_back(isLabelled ? slice.label.size().height + labelGap : 0);
    }
    return heights;
  };
  const auto fitsHeight = [&](const std::vector<double>& heights) {
    return columnHeight(LabelLayout::Side, heights) <= room && columnHeight(LabelLayout::Circle, heights) <= room;
  };
  const auto fits = [&](double fit) { return fit >= usable && fitsHeight(labelHeights()); };
  const auto tryWith = [&](bool sides, bool wraps, double scale, double radius) {
    for (std::size_t i = 0; i < slices_.size(); ++i) {
      Slice& slice = slices_[i];
      slice.layout = sides ? LabelLayout::Side : originals[i].layout;
      TextStyle& style = slice.label.style;
      style.size =
          originals[i].size > minLabelSize ? std::max(originals[i].size * scale, minLabelSize) : originals[i].size;
      style.maxWidth = originals[i].maxWidth;
      if (wraps) {
        const double beyond = slice.labelPos + maxExplode + (slice.layout == LabelLayout::Side ? elbow : 0);
        const double column = std::max(halfWidth - radius - beyond, 30.0);
        if (style.maxWidth <= 0 || style.maxWidth > column) style.maxWidth = column;
      }
    }
    return labelFit(area, maxExplode);
  };
  // Circle labels too many for the height go into columns at once, as they would at any size.
  const bool circleFits = columnHeight(LabelLayout::Circle, labelHeights()) <= room;
  double fit = tryWith(!circleFits, false, 1, usable);
  const struct {
    bool wraps;
    double scale;
  } steps[] = {{false, 1}, {true, 1}, {true, 0.9}, {true, 0.8}, {true, 0.7}};
  bool sides = !circleFits, wraps = false;
  double scale = 1;
  for (const auto& step : steps) {
    if (fits(fit)) break;
    sides = true, wraps = step.wraps, scale = step.scale;
    fit = tryWith(sides, wraps, scale, usable);
  }
  // Labels so wide that they leave the pie at less than two thirds of its room wrap in columns of at least 100
  // pixels, where that makes the pie larger and the columns still fit.
  // Where the room beside the pie is narrower and the labels had to wrap to leave the pie its least size, the columns
  // are as wide as the widest word, so that no word breaks.
  const double comfortable = std::floor(whole * 2 / 3);
  if (!radius_ && fit < comfortable) {
    double target = halfWidth - comfortable > 100 ? comfortable : 0;
    if (halfWidth - comfortable <= 100 && wraps) {
      double widest = 60, beyond = 0;
      for (const Slice& slice : slices_) {
        if (!slice.isShown || slice.labelPos < 0) continue;
        beyond = std::max(beyond, slice.labelPos + maxExplode + elbow);
        const std::string& text = slice.label.text;
        for (std::size_t start = 0; start < text.size();) {
          const std::size_t end = std::min(text.find(' ', start), text.size());
          if (end > start)
            widest =
                std::max(widest, TextBlock(theme_, text.substr(start, end - start), slice.label.style).size().width);
          start = end + 1;
        }
      }
      target = std::min(comfortable, std::floor(halfWidth - widest - beyond - 2));
    }
    if (target > fit + 4) {
      const double wrapped = tryWith(true, true, scale, target);
      if (!(wrapped > fit + 4 && fits(wrapped))) tryWith(sides, wraps, scale, usable);
    }
  }
  // The smallest sectors give up their labels while the columns are still too tall.
  std::vector<Slice*> bySize;
  for (Slice& slice : slices_) {
    if (slice.isShown && slice.labelPos >= 0 && !slice.label.text.empty()) bySize.push_back(&slice);
  }
  std::stable_sort(bySize.begin(), bySize.end(), [](const Slice* a, const Slice* b) { return a->share < b->share; });
  std::vector<double> heights = labelHeights();
  for (Slice* slice : bySize) {
    if (fitsHeight(heights)) break;
    slice->label.text.clear();
    heights[slice - slices_.data()] = 0;
  }
  laidRadius_ = radius_ ? *radius_ : std::max(std::floor(std::max(labelFit(area, maxExplode), usable)), 10.0);
}

void PieChart::layOutLabels(std::vector<Slice>& slices) const {
  const Rect area = contentArea();
  const double top = topBound_.value_or(area.top + 2), bottom = bottomBound_.value_or(area.bottom - 2);
  std::vector<Slice*> sides[2], circles[2];  // left, right
  for (Slice& slice : slices) {
    slice.joinLine.clear();
    slice.labelRect = {};
    if (!slice.isShown || slice.label.text.empty()) continue;
    const Size size = slice.label.size();
    const Point direction = heading(slice.mid);
    const double lift = laidDepth_ / 2 - slice.depth;
    slice.onRight = direction.x >= 0;
    if (slice.labelPos < 0) {
      const double radius = laidRadius_ + slice.labelPos;
      slice.labelRect = Rect::at(onRim(slice, slice.mid, std::max(radius, 0.0), lift), size, Alignment::Center);
    } else if (slice.layout == LabelLayout::Side) {
      sides[slice.onRight].push_back(&slice);
    } else {
      const Point anchor = onRim(slice, slice.mid, laidRadius_ + slice.labelPos, lift + frontDrop(slice));
      slice.labelRect = Rect::at(anchor, size, anchorFor({direction.x, direction.y * yScale_}));
      circles[slice.onRight].push_back(&slice);
    }
  }
  const auto heightOf = [](const std::vector<Slice*>& column) {
    double height = 0;
    for (const Slice* slice : column) height += slice->label.size().height + labelGap;
    return height;
  };
  // A side column that is too long for the bounds hands the labels nearest twelve o'clock to the other.
  for (int from : {0, 1}) {
    std::vector<Slice*>&full = sides[from], &other = sides[1 - from];
    const auto nearTop = [&](const Slice* a, const Slice* b) { return -heading(a->mid).y > -heading(b->mid).y; };
    while (full.size() > 1 && heightOf(full) > bottom - top) {
      const auto moved = std::min_element(full.begin(), full.end(), [&](auto* a, auto* b) { return nearTop(a, b); });
      if (heightOf(other) + (*moved)->label.size().height + labelGap > bottom - top) break;
      (*moved)->onRight = !(*moved)->onRight;
      other.push_back(*moved);
      full.erase(moved);
    }
  }
  for (auto& column : sides) {
    std::vector<Rect*> rects;
    for (Slice* slice : column) {
      const double sign = slice->onRight ? 1 : -1;
      const double x = laidCenter_.x + sign * (laidRadius_ + slice->labelPos + elbow);
      const double y = onRim(*slice, slice->mid, laidRadius_, laidDepth_ / 2 - slice->depth).y;
      slice->labelRect = Rect::at({x, y}, slice->label.size(), slice->onRight ? Alignment::Left : Alignment::Right);
      rects.push_back(&slice->labelRect);
    }
    spreadApart(rects, top, bottom, labelGap);
  }
  for (auto& column : circles) {
    std::vector<Rect*> rects;
    for (Slice* slice : column) rects.push_back(&slice->labelRect);
    spreadApart(rects, top, bottom, labelGap);
    // A label that the spreading moved onto the pie steps sideways off it.
    for (Slice* slice : column) {
      Rect& rect = slice->labelRect;
      const double reach = laidRadius_ + std::hypot(slice->offset.x, slice->offset.y) + labelGap;
      const double middle = laidCenter_.y, halfHeight = reach * yScale_ + laidDepth_ / 2;
      const double dy = rect.top > middle ? rect.top - middle : rect.bottom < middle ? middle - rect.bottom : 0;
      if (dy >= halfHeight) continue;
      const double halfWidth = reach * std::sqrt(1 - (dy / halfHeight) * (dy / halfHeight));
      if (slice->onRight && rect.left < laidCenter_.x + halfWidth)
        rect = rect.moved({laidCenter_.x + halfWidth - rect.left, 0});
      if (!slice->onRight && rect.right > laidCenter_.x - halfWidth)
        rect = rect.moved({laidCenter_.x - halfWidth - rect.right, 0});
    }
  }
  // Last, every label comes back inside the picture.
  for (Slice& slice : slices) {
    if (slice.labelRect.width() > 0) slice.labelRect = movedInside(slice.labelRect, area.grown(-1));
  }

  for (Slice& slice : slices) {
    if (!slice.isShown || slice.label.text.empty() || slice.labelPos <= 0 || !(slice.joinWidth > 0)) continue;
    const double lift = laidDepth_ / 2 - slice.depth;
    const Point rim =
        onRim(slice, slice.mid, laidRadius_, lift + (slice.layout == LabelLayout::Circle ? frontDrop(slice) : 0));
    const Rect& rect = slice.labelRect;
    const bool isRight = slice.onRight;
    const Point end{isRight ? rect.left : rect.right, rect.center().y};
    if (slice.layout == LabelLayout::Side) {
      // Out from the rim, across to an elbow's length before the label, then level into it. The runs across go in
      // the order of the labels, so that lines of one column do not cross.
      const Point bend = onRim(slice, slice.mid, laidRadius_ + std::min(elbow, slice.labelPos), lift);
      const double sign = isRight ? 1 : -1;
      slice.joinLine = {rim, bend, {bend.x + sign * std::max(sign * (end.x - bend.x) - elbow, 0.0), end.y}, end};
    } else {
      const Point nearest{std::clamp(rim.x, rect.left, rect.right), std::clamp(rim.y, rect.top, rect.bottom)};
      slice.joinLine = {rim, nearest};
    }
    // A line stops short of its label, even of one moved back inside the picture over where the line would run.
    slice.joinLine = cutAt(slice.joinLine, rect.grown(lineGap));
  }
}

void PieChart::paintTop(Painter painter, const Slice& slice) const {
  const Path top = topOf(slice);
  const double lift = laidDepth_ / 2 - slice.depth;
  const Point center = onRim(slice, 0, 0, lift);
  const Size radii{laidRadius_, laidRadius_ * yScale_};
  const Shades shades = topShades(slice.shading, laidRadius_ > 0 ? laidInner_ / laidRadius_ : 0);
  if (shades.empty()) {
    painter.fill(top, slice.color);
  } else if (slice.shading == Shading::LocalGradient) {
    painter.fillShaded(top, slice.color, center, onRim(slice, slice.mid, laidRadius_, lift), shades);
  } else if (slice.shading == Shading::GlobalGradient) {
    const Point pie = laidCenter_ + Point{0, lift};
    painter.fillShaded(top, slice.color, pie - Point{radii.width, radii.height}, pie + Point{radii.width, radii.height},
                       shades);
  } else {
    painter.fillShaded(top, slice.color, center, radii, shades);
  }
  if (slice.edgeWidth > 0) painter.stroke(top, slice.edge, slice.edgeWidth);
}

// The sides of a sector in 3-D, nearest last: the inside of a donut's hole, the cut faces, the outer wall.
void PieChart::paintSector(Painter painter, const Slice& slice) const {
  const double upper = laidDepth_ / 2 - slice.depth, lower = laidDepth_ / 2;
  const Size outer{laidRadius_, laidRadius_ * yScale_}, inner{laidInner_, laidInner_ * yScale_};
  const Point topCenter = onRim(slice, 0, 0, upper), bottomCenter = onRim(slice, 0, 0, lower);
  const bool isFlat = slice.shading == Shading::Flat;
  const Color side = isFlat ? slice.color : theme_.palette.brightened(slice.color, 0.8);
  const auto wall = [&](Size radii, double a, double b) {
    Path path;
    path.arc(topCenter, radii, a, b).arc(bottomCenter, radii, b, a).close();
    return path;
  };
  const auto paint = [&](const Path& path, Color color) {
    painter.fill(path, color);
    if (slice.edgeWidth > 0) painter.stroke(path, slice.edge, slice.edgeWidth);
  };
  if (laidInner_ > 0) {
    for (const auto& [a, b] : overlaps(slice.start, slice.end, -90, 90)) paint(wall(inner, a, b), side);
  }
  const auto face = [&](double angle) {
    paint(Path::polygon({onRim(slice, angle, laidInner_, upper), onRim(slice, angle, laidRadius_, upper),
                         onRim(slice, angle, laidRadius_, lower), onRim(slice, angle, laidInner_, lower)}),
          isFlat ? side : theme_.palette.brightened(slice.color, 0.7));
  };
  if (slice.share < 1) {
    if (std::sin(radians(slice.start)) < 0) face(slice.start);
    if (std::sin(radians(slice.end)) > 0) face(slice.end);
  }
  const Shades shades{{0, 0.55}, {0.4, 0.9}, {1, 0.6}};
  for (const auto& [a, b] : overlaps(slice.start, slice.end, 90, 270)) {
    const Path path = wall(outer, a, b);
    if (isFlat) {
      painter.fill(path, side);
    } else {
      painter.fillShaded(path, slice.color, bottomCenter - Point{outer.width, 0}, bottomCenter + Point{outer.width, 0},
                         shades);
    }
    if (slice.edgeWidth > 0) painter.stroke(path, slice.edge, slice.edgeWidth);
  }
}

void PieChart::paintContent(DepthStack& stack) const {
  const Painter painter(stack, depth::plotArea, theme_);
  if (slices_.empty() || std::none_of(slices_.begin(), slices_.end(), [](const Slice& s) { return s.isShown; })) {
    // Nothing to share: the place of the pie, outlined.
    painter.stroke(Path::ellipse(laidCenter_, {laidRadius_, laidRadius_ * yScale_}), colors::line);
    return;
  }
  std::vector<const Slice*> order;
  for (const Slice& slice : slices_) {
    if (slice.isShown) order.push_back(&slice);
  }
  if (is3D_ && !shadowMode_) {
    order.clear();
    for (const std::size_t i : drawOrder()) order.push_back(&slices_[i]);
  }
  if (is3D_ && shadowMode_) {
    for (const Slice* slice : order) {
      const Path top = topOf(*slice).moved({0, slice->depth});
      painter.fill(top, Color{0x80000000u | (theme_.palette.brightened(slice->color, 0.3).bits & 0xFFFFFFu)});
    }
  } else if (is3D_) {
    for (const Slice* slice : order) {
      if (slice->depth > 0) paintSector(painter, *slice);
      // A taller sector behind a lower one shows over it, so each top follows its own sides.
      paintTop(painter, *slice);
    }
  }
  if (!is3D_ || shadowMode_) {
    for (const Slice* slice : order) paintTop(painter, *slice);
  }
  const Painter labels = painter.at(depth::elements - 1);
  for (const Slice* slice : order) {
    if (slice->joinLine.size() > 1 && !theme_.palette.isInvisible(slice->joinColor)) {
      labels.strokeRound(Path::polyline(slice->joinLine), slice->joinColor, slice->joinWidth);
    }
    if (!slice->label.text.empty()) {
      slice->label.paint(labels, slice->labelRect);
      slice->label.setPlace(slice->labelRect);
    }
  }
}

bool PieChart::reaches(const Rect& box) const {
  const Size radii{laidRadius_, laidRadius_ * yScale_};
  if (slices_.empty()) return reachesInto(box, laidCenter_, radii);
  for (const Slice& slice : slices_) {
    if (slice.labelRect.width() > 0 && slice.labelRect.overlaps(box)) return true;
    if (!slice.isShown) continue;
    for (const double lift : {laidDepth_ / 2 - slice.depth, laidDepth_ / 2}) {
      if (reachesInto(box, laidCenter_ + slice.offset + Point{0, lift}, radii)) return true;
    }
  }
  return false;
}

// Called while the chart is laid out, so it asks for no layout of its own.
std::vector<LegendEntry> PieChart::legendEntries() const {
  std::vector<LegendEntry> entries;
  for (std::size_t i = 0; i < data_.size(); ++i) {
    const SectorSettings* own = settingsOf(i);
    const Color color = own && own->color ? *own->color : theme_.palette.entry(8 + static_cast<int>(i));
    entries.push_back({i < labels_.size() ? labels_[i] : "", color, 0, {}, fieldsOf(i)});
  }
  return entries;
}

const SpotIndex& PieChart::sectorSpots() const {
  return sectorSpots_.get([&] {
    layOut();
    std::vector<HotSpot> spots;
    // In the map the last drawn comes first, since a browser takes the first area that holds a point: where a sector
    // is drawn over another, its area is found.
    const std::vector<std::size_t> order = drawOrder();
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
      const std::size_t i = *at;
      spots.push_back(
          {HotSpot::Shape::Polygon, seenOutline(i), fieldsOf(i), "sector={sector}&label={label}&value={value}"});
    }
    return SpotIndex(std::move(spots));
  });
}

// The shown sectors in the order they are drawn: in 3-D the far ones first, those whose middle lies higher up the
// picture.
std::vector<std::size_t> PieChart::drawOrder() const {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < slices_.size(); ++i) {
    if (slices_[i].isShown) order.push_back(i);
  }
  if (is3D_ && !shadowMode_) {
    const auto depthOf = [&](std::size_t i) { return onRim(slices_[i], slices_[i].mid, laidRadius_ * 0.6, 0).y; };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return depthOf(a) < depthOf(b); });
  }
  return order;
}

void PieChart::forEachHotSpot(const SpotVisitor& visit) const {
  for (const HotSpot& spot : sectorSpots().spots()) visit(spot);
  Chart::forEachHotSpot(visit);
}

// A sector's fields name it as the data set.
std::string PieChart::sectorArea(std::size_t index, Point offset) const {
  const SpotIndex& spots = sectorSpots();
  const HotSpot* spot = index < slices_.size() ? spots.findSet(static_cast<int>(index)) : nullptr;
  return spot ? spot->area(offset) : "";
}

std::string PieChart::labelArea(std::size_t index, Point offset) const {
  layOut();
  if (index >= slices_.size() || slices_[index].labelRect.width() <= 0) return "";
  return HotSpot::rectangle(slices_[index].labelRect, {}, "").area(offset);
}

}  // namespace vizire
