/*
 * Draws a series as the layers of a pyramid, cone or funnel, each layer as high as its value's
 * share of the total. The setters only store what they are given; `layOutContent` turns it into
 * one slab for each value, with its texts, colours, heights and lit faces, and then has
 * `layOutLabels` place the labels and their join lines. Painting, the hot spots and `reaches` read
 * those slabs, so the layout has to come before them: `forEachHotSpot` asks for it, while
 * `reaches` runs during it and must not. A setting is looked up in the layer first, then in the
 * chart, then in a default.
 */
#include "pyramid/pyramid_chart.h"

#include "chart/label_columns.h"
#include "chart/room.h"
#include "core/limits.h"
#include "paint/box_style.h"

namespace vizire {
namespace {

// These values index the label arrays of the settings and the slabs, as well as `room` and
// `columns` in the layout, so they have to stay 0, 1 and 2.
enum Place { center, right, left };
constexpr double labelGap = 2;
constexpr double defaultMargin = 10, defaultTextGap = 3, defaultPyramidGap = 2;
constexpr double minLabelSize = 6;  // points, the smallest that side labels shrink to for room

// x runs to the right, y up along the body's axis, and z towards a viewer who looks from level
// height.
struct Vector3 {
  double x, y, z;
};
// A vector of no length comes back as it is, which avoids a division by zero.
Vector3 normalized(Vector3 v) {
  const double size = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return size > 0 ? Vector3{v.x / size, v.y / size, v.z / size} : v;
}
double dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Where the light comes from: above, to the left, in front.
const Vector3 light = normalized({-0.5, 0.6, 1});

// Monotone chain: the outline of a convex layer, for the room that it takes.
std::vector<Point> hullOf(std::vector<Point> points) {
  // The chain needs its points from left to right, with equal x settled by y.
  std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  // Both passes together write at most two entries for each point. The test for `<= 0` drops
  // points on a straight edge and repeated ones as well as the inward turns.
  std::vector<Point> hull(2 * points.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The way back starts at the last point but one, since the last already ends the first chain.
  // `lower` keeps this pass from removing corners of that chain.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The second pass ends on the point that the first began with, so the last entry is a repeat.
  // The four corners of a square leave k at 5 and a hull of 4.
  hull.resize(k - 1);
  return hull;
}

// A polygon that each upright line meets in one run, as its two chains from its leftmost corner to its rightmost,
// so that the run at any x is found in a time that grows with the logarithm of its corners.
class Runs {
 public:
  explicit Runs(const std::vector<Point>& polygon) {
    if (polygon.empty()) return;
    const auto byX = [](Point a, Point b) { return a.x < b.x; };
    const std::size_t n = polygon.size();
    const std::size_t first = std::min_element(polygon.begin(), polygon.end(), byX) - polygon.begin();
    const std::size_t last = std::max_element(polygon.begin(), polygon.end(), byX) - polygon.begin();
    // Both walks go round the polygon in its own order and wrap at its end. The first leads from
    // the leftmost corner to the rightmost, the second from there back, and is then reversed so
    // that both chains run left to right.
    for (std::size_t i = first;; i = (i + 1) % n) {
      one_.push_back(polygon[i]);
      if (i == last) break;
    }
    for (std::size_t i = last;; i = (i + 1) % n) {
      other_.push_back(polygon[i]);
      if (i == first) break;
    }
    std::reverse(other_.begin(), other_.end());
    for (std::vector<Point>* chain : {&one_, &other_}) {
      // A corner that falls back a little, as rounding can make it, is held at the x before it:
      // the binary search in `yOf` needs x values that never decrease.
      for (std::size_t k = 1; k < chain->size(); ++k) (*chain)[k].x = std::max((*chain)[k].x, (*chain)[k - 1].x);
    }
    left_ = polygon[first].x, right_ = polygon[last].x;
  }

  std::optional<std::pair<double, double>> at(double x) const {
    if (one_.empty() || x < left_ || x > right_) return std::nullopt;
    const double a = yOf(one_, x), b = yOf(other_, x);
    // Which chain is the upper one depends on the way the polygon winds, so the two heights are
    // put in order here. The first is the smaller y, which is higher in the picture.
    return std::pair{std::min(a, b), std::max(a, b)};
  }

 private:
  static double yOf(const std::vector<Point>& chain, double x) {
    // This finds the first corner beyond x, so the corner before it is at x or left of it. At the
    // right end no corner is beyond, and the last one gives the height.
    const auto next = std::upper_bound(chain.begin(), chain.end(), x, [](double v, Point p) { return v < p.x; });
    if (next == chain.begin()) return chain.front().y;
    if (next == chain.end()) return chain.back().y;
    const Point a = *(next - 1), b = *next;
    return b.x > a.x ? std::lerp(a.y, b.y, (x - a.x) / (b.x - a.x)) : a.y;
  }

  std::vector<Point> one_, other_;
  double left_ = 0, right_ = 0;
};

// The points of a chain that a straight line through its neighbours misses by more than a quarter of a pixel.
void simplify(const std::vector<Point>& chain, std::size_t from, std::size_t to, std::vector<Point>& kept) {
  // Each call adds only the end of its stretch, never `chain[from]`, so the caller puts the very
  // first point into `kept`. That way the two halves of a split share their corner without
  // repeating it.
  double worst = 0;
  std::size_t at = from;
  const Point d = chain[to] - chain[from];
  const double size = length(d);
  for (std::size_t i = from + 1; i < to; ++i) {
    // Where both ends of the stretch coincide there is no line to measure from, and the distance
    // to that point serves instead.
    const double off = size > 0 ? std::abs(cross(d, chain[i] - chain[from])) / size : length(chain[i] - chain[from]);
    if (off > worst) worst = off, at = i;
  }
  // `at` lies strictly between the ends whenever `worst` is above zero, so both halves are shorter
  // and the recursion ends.
  if (worst > 0.25) {
    simplify(chain, from, at, kept);
    simplify(chain, at, to, kept);
  } else {
    kept.push_back(chain[to]);
  }
}

}  // namespace

TextBox& LayerSettings::setLabel(int which, const LaidOut& owner, const Theme& theme, std::optional<std::string> format,
                                 std::optional<std::string> font, OrAuto<FontSize> fontSize,
                                 std::optional<Color> fontColor) {
  // An absent argument leaves what an earlier call set. An empty format is not an absent one: on a
  // layer it blanks the label that the chart's format would give.
  Label& label = labels[which];
  if (format) label.format = std::move(format);
  // The box is made at the first call, even if only a format is given, since the caller gets a
  // reference to it. That it exists also tells the layout that this place has a style of its own.
  if (!label.style) label.style = std::make_unique<TextBox>(owner, theme);
  if (font) label.style->setFontStyle(std::move(*font), {});
  if (fontSize) label.style->setFontSize(*fontSize, {});
  if (fontColor) label.style->setFontColor(*fontColor);
  return *label.style;
}

void LayerSettings::setJoinLine(Color color, OrAuto<Length> width) {
  joinLineColor = color;
  // Without a width the earlier one stays, unlike in `setLayerBorder`, where leaving it out sets
  // the width back to 1.
  if (width) joinLineWidth = *width;
}

void LayerSettings::setJoinLineGap(double spacing, std::optional<double> margin, std::optional<double> text) {
  // The spacing is replaced at each call; the margin and the text gap keep their earlier values
  // when they are left out.
  pyramidGap = spacing;
  if (margin) pyramidMargin = margin;
  if (text) textGap = text;
}

void LayerSettings::setLayerBorder(Color color, OrAuto<Length> width) {
  borderColor = color;
  borderWidth = width.value_or(Length{1});
}

// Below 1 the spacing is a share of the body's height, from 1 on it is in pixels: 0.02 on a body
// 300 high gives 6 pixels, and 1 gives one. `layOutContent` makes this choice.
void LayerSettings::setLayerGap(Length spacing) { layerGap = spacing; }

TextBox& PyramidLayer::setCenterLabel(std::optional<std::string> format, std::optional<std::string> font,
                                      OrAuto<FontSize> size, std::optional<Color> fontColor) {
  // The label goes into the layer's own settings, but its box is tied to the chart and its theme,
  // like the boxes that the chart makes for itself.
  return settings.setLabel(center, *chart_, chart_->theme(), std::move(format), std::move(font), size, fontColor);
}
TextBox& PyramidLayer::setRightLabel(std::optional<std::string> format, std::optional<std::string> font,
                                     OrAuto<FontSize> size, std::optional<Color> fontColor) {
  return settings.setLabel(right, *chart_, chart_->theme(), std::move(format), std::move(font), size, fontColor);
}
TextBox& PyramidLayer::setLeftLabel(std::optional<std::string> format, std::optional<std::string> font,
                                    OrAuto<FontSize> size, std::optional<Color> fontColor) {
  return settings.setLabel(left, *chart_, chart_->theme(), std::move(format), std::move(font), size, fontColor);
}

std::unique_ptr<PyramidChart> PyramidChart::create(Length width, Length height, Color bgColor, Color edgeColor,
                                                   Effect raisedEffect) {
  return std::make_unique<PyramidChart>(Size{width, height}, bgColor, edgeColor, raisedEffect);
}

// The three boxes stand for the center, right and left label in that order. The layout copies them
// into each slab before any settings are applied.
PyramidChart::PyramidChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect)
    : Chart(size, bgColor, edgeColor, raisedEffect),
      labelStyles_{TextBox(*this, theme_), TextBox(*this, theme_), TextBox(*this, theme_)} {}

void PyramidChart::setPyramidSize(double cx, double cy, Length radius, Length height) {
  // Radius and height are set together, which lets the layout test `radius_` alone before it reads
  // both. Until one of the size calls is made, the layout works out the size itself.
  body_ = Body::Pyramid, center_ = Point{cx, cy}, radius_ = radius, height_ = height;
}

void PyramidChart::setConeSize(double cx, double cy, Length radius, Length height) {
  // The call sets the body to a pyramid, so the real shape has to be stored after it.
  // `setFunnelSize` keeps the same order.
  setPyramidSize(cx, cy, radius, height);
  body_ = Body::Cone;
}

void PyramidChart::setFunnelSize(double cx, double cy, Length radius, Length height, double tubeRadius,
                                 double tubeHeight) {
  require(tubeRadius >= 0 && tubeRadius <= 1, "tubeRadius is not between 0 and 1");
  // The height has to stay below 1, since `radiusAt` divides by what the tube leaves of it.
  require(tubeHeight >= 0 && tubeHeight < 1, "tubeHeight is not from 0 to below 1");
  setPyramidSize(cx, cy, radius, height);
  body_ = Body::Funnel, tubeRadius_ = tubeRadius, tubeHeight_ = tubeHeight;
}

void PyramidChart::setData(Series data, Texts labels) {
  // The labels may be fewer than the values: a layer without one gets an empty text in `fieldsOf`
  // and in the legend.
  require(data.size() <= limits::seriesLength, "data is too long");
  data_ = std::move(data), labels_ = std::move(labels);
}

TextBox& PyramidChart::setCenterLabel(std::optional<std::string> format, std::optional<std::string> font,
                                      OrAuto<FontSize> size, std::optional<Color> color) {
  return settings_.setLabel(center, *this, theme_, std::move(format), std::move(font), size, color);
}
TextBox& PyramidChart::setRightLabel(std::optional<std::string> format, std::optional<std::string> font,
                                     OrAuto<FontSize> size, std::optional<Color> color) {
  return settings_.setLabel(right, *this, theme_, std::move(format), std::move(font), size, color);
}
TextBox& PyramidChart::setLeftLabel(std::optional<std::string> format, std::optional<std::string> font,
                                    OrAuto<FontSize> size, std::optional<Color> color) {
  return settings_.setLabel(left, *this, theme_, std::move(format), std::move(font), size, color);
}

void PyramidChart::setPyramidSides(int sides) {
  require(sides >= 3 && sides <= 100, "noOfSides is not from 3 to 100");
  sides_ = sides;
  // A cone has no sides to count, so asking for them makes it a pyramid. A funnel stays a funnel,
  // and its faces stay round.
  if (body_ == Body::Cone) body_ = Body::Pyramid;
}

void PyramidChart::setViewAngle(double elevation, double rotation, double twist) {
  require(elevation >= -90 && elevation <= 90, "elevation is not between -90 and 90");
  elevation_ = elevation, rotation_ = rotation, twist_ = twist;
}

void PyramidChart::setGradientShading(double startBrightness, double endBrightness) {
  require(startBrightness >= 0 && endBrightness >= 0, "a brightness is negative");
  // These are the factors at the left and right edge of the body. With both at 1, `paintContent`
  // leaves the gradient out.
  startBrightness_ = startBrightness, endBrightness_ = endBrightness;
}

void PyramidChart::setLighting(double ambient, double diffuse, double specular, double shininess) {
  require(ambient >= 0 && diffuse >= 0 && specular >= 0 && shininess >= 0, "an intensity is negative");
  lighting_ = {ambient, diffuse, specular, shininess};
}

PyramidLayer& PyramidChart::getLayer(int layerNo) {
  // Asking for a layer makes all those before it too, so number 5 on a new chart makes six; the
  // bound keeps a stray number from making a huge list. Layers beyond the data are kept but get no
  // slab.
  require(layerNo >= 0 && layerNo < 100'000, "layerNo is not the number of a layer");
  while (layers_.size() <= static_cast<std::size_t>(layerNo)) layers_.emplace_back(*this);
  return layers_[layerNo];
}

const LayerSettings* PyramidChart::layerSettings(std::size_t index) const {
  // Null means that the layer was never asked for, and callers then use the chart's settings.
  return index < layers_.size() ? &layers_[index].settings : nullptr;
}

Fields PyramidChart::fieldsOf(std::size_t index) const {
  // Gaps and negative values add nothing to the total: of 30, -5 and 10 the total is 40, and the
  // percentages are 75, 0 and 25. The value field still holds the -5. The sum is made anew at each
  // call.
  double total = 0;
  for (const double value : data_) total += isGap(value) || value < 0 ? 0 : value;
  const double value = index < data_.size() ? data_[index] : gap;
  const std::string label = index < labels_.size() ? labels_[index] : "";
  return vizire::fieldsOf({{"label", Field(label)},
                           {"value", value},
                           {"percent", total > 0 && value > 0 ? value / total * 100 : 0},
                           {"layer", index},
                           {"dataSet", index},
                           {"dataSetName", Field(label)}},
                          [this, index](std::string_view name) { return extraFields().find(name, index); });
}

// How far a corner of the body reaches sideways, as a share of its radius.
double PyramidChart::widest() const {
  if (body_ != Body::Pyramid) return 1;
  // The corners stand half a step to either side of each face's middle, as in `buildFaces`. Four
  // sides without rotation have corners at 45, 135, 225 and 315 degrees and reach 0.71 of the
  // radius; turned by 45 degrees they reach all of it.
  const double step = 360.0 / sides_;
  double reach = 0;
  for (int k = 0; k < sides_; ++k)
    reach = std::max(reach, std::abs(std::sin(radians(rotation_ + step / 2 + k * step))));
  return reach;
}

double PyramidChart::radiusAt(double height) const {
  // The share runs from 0 at the foot to 1 at the top. The clamp matters for `centerLabelHeight`,
  // which may ask a pixel beyond either end.
  const double share = laidHeight_ > 0 ? std::clamp(height / laidHeight_, 0.0, 1.0) : 0;
  if (body_ != Body::Funnel) return laidRadius_ * (1 - share);
  if (share <= tubeHeight_) return laidRadius_ * tubeRadius_;
  // Above the tube the radius grows evenly up to the mouth. With a radius of 100, a tube radius of
  // 0.2 and a tube height of 0.3, a share of 0.65 is halfway between tube and mouth, which gives
  // 0.6 and so 60.
  return laidRadius_ * std::lerp(tubeRadius_, 1.0, (share - tubeHeight_) / (1 - tubeHeight_));
}

Point PyramidChart::project(double angle, double radius, double height) const {
  // Angle 0 is at the front and 90 at the right, and the middle of the axis falls on
  // `laidCenter_`. There is no perspective: depth only shifts a point down or up, by the sine of
  // the elevation. The twist turns the finished flat picture.
  const double e = radians(elevation_), a = radians(angle);
  const double x = radius * std::sin(a), y = height - laidHeight_ / 2, z = radius * std::cos(a);
  const Point flat{x, -y * std::cos(e) + z * std::sin(e)};
  return laidCenter_ + turned(flat, twist_);
}

// The faces that look towards the viewer, each lit by the chart's light.
void PyramidChart::buildFaces(Slab& slab) const {
  const double e = radians(elevation_);
  const Vector3 viewer{0, std::sin(e), std::cos(e)};
  // The direction halfway between light and viewer: the closer a face's normal comes to it, the
  // stronger its highlight.
  const Vector3 half = normalized({light.x + viewer.x, light.y + viewer.y, light.z + viewer.z});
  const auto brightness = [&](Vector3 normal) {
    return brightnessOf(lighting_, dot(normal, light), dot(normal, half));
  };
  // The body's profile bends once, where a funnel's tube begins.
  std::vector<double> cuts{slab.bottom};
  const double bend = laidHeight_ * tubeHeight_;
  // A cut at the very edge of the slab would add a face of no height, so the bend counts only
  // strictly inside.
  if (body_ == Body::Funnel && bend > slab.bottom && bend < slab.top) cuts.push_back(bend);
  cuts.push_back(slab.top);
  for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
    const double h0 = cuts[c], h1 = cuts[c + 1], r0 = radiusAt(h0), r1 = radiusAt(h1);
    // The change of radius for each unit of height: negative where the body narrows upwards, zero
    // along a tube.
    const double slope = h1 > h0 ? (r1 - r0) / (h1 - h0) : 0;
    if (body_ == Body::Pyramid) {
      // The middle of a flat side is nearer to the axis than its corners, by the factor `apothem`,
      // and so it also leans less. Four sides with a slope of -1 get 0.71 as the upward part of
      // the normal before it is scaled.
      const double step = 360.0 / sides_, apothem = std::cos(radians(step / 2));
      for (int k = 0; k < sides_; ++k) {
        const double a = rotation_ + step / 2 + k * step, b = a + step, m = radians((a + b) / 2);
        const Vector3 normal = normalized({std::sin(m), -slope * apothem, std::cos(m)});
        // Sides that are turned away or seen edge on are left out. The faces kept on one ring do
        // not cover each other, so their order does not matter.
        if (dot(normal, viewer) <= 1e-9) continue;
        slab.faces.push_back({{project(a, r0, h0), project(b, r0, h0), project(b, r1, h1), project(a, r1, h1)},
                              brightness(normal),
                              {},
                              {}});
      }
    } else {
      // The part of a round side that faces the viewer, shaded across by the angle of each part.
      const double limit = std::cos(e) > 1e-9 ? slope * std::tan(e) : -2;
      // A part of the side at angle a is seen while cos(a) is above `limit`, so the arc reaches
      // that far to either side of the front. From level height the limit is 0 and the reach 90
      // degrees. At an elevation of 30 with a slope of -1 the limit is -0.58 and the reach about
      // 125.
      const double reach = limit <= -1 ? 180 : limit >= 1 ? 0 : std::acos(limit) * 180 / std::numbers::pi;
      if (reach <= 0) continue;
      Face face;
      constexpr int steps = 48;
      // Along the lower edge from left to right, then back along the upper one, so that the
      // polygon does not cross itself.
      for (int i = 0; i <= steps; ++i) face.points.push_back(project(-reach + 2 * reach * i / steps, r0, h0));
      for (int i = steps; i >= 0; --i) face.points.push_back(project(-reach + 2 * reach * i / steps, r1, h1));
      for (int i = 0; i <= 16; ++i) {
        const double a = -90 + 180.0 * i / 16;
        // The sine turns an angle into its place across the picture: -90 degrees is 0, the front
        // 0.5, and -45 degrees 0.15. The shades therefore crowd towards the edges, as on a real
        // round body.
        face.shades.push_back({(std::sin(radians(a)) + 1) / 2,
                               brightness(normalized({std::sin(radians(a)), -slope, std::cos(radians(a))}))});
      }
      const double widest = std::max(r0, r1);
      // Only left and right are used, as the span that the shade positions refer to; the wider end
      // of the ring sets it.
      face.across = {laidCenter_.x - widest, 0, laidCenter_.x + widest, 0};
      slab.faces.push_back(std::move(face));
    }
  }
  // The top, where one looks down on it.
  if (elevation_ > 0) {
    Face top;
    const double r = radiusAt(slab.top);
    const int corners = body_ == Body::Pyramid ? sides_ : 72;
    // The pyramid's top starts at the same angle as its sides, so that their corners meet. A round
    // top is drawn with 72 corners.
    const double step = 360.0 / corners, first = body_ == Body::Pyramid ? rotation_ + step / 2 : 0;
    for (int k = 0; k < corners; ++k) top.points.push_back(project(first + k * step, r, slab.top));
    top.brightness = brightness({0, 1, 0});
    // At the tip the top shrinks to a point and is left out. Otherwise it comes after the sides,
    // and is painted over them.
    if (r > 0.5) slab.faces.push_back(std::move(top));
  }
  std::vector<Point> all;
  for (const Face& face : slab.faces) all.insert(all.end(), face.points.begin(), face.points.end());
  // The hull of all the faces serves only to tell the room that the layer takes; hot spots get a
  // closer outline from `seenOutlines`.
  slab.outline = hullOf(std::move(all));
}

void PyramidChart::layOutContent() const {
  const Rect area = contentArea();
  slabs_.clear();
  double total = 0;
  for (const double value : data_) total += isGap(value) || value < 0 ? 0 : value;

  // Labels first, for the room that they take beside the body.
  bool anyFormat = false;
  for (const auto& label : settings_.labels) anyFormat |= label.format.has_value();
  for (std::size_t i = 0; i < data_.size(); ++i) {
    // Values that are not shown get a slab too, so that the same index fits the data, the labels,
    // the layers and the slabs.
    Slab& slab = slabs_.emplace_back(Slab{.labels = {labelStyles_[0], labelStyles_[1], labelStyles_[2]}});
    const LayerSettings* own = layerSettings(i);
    slab.value = isGap(data_[i]) || data_[i] < 0 ? 0 : data_[i];
    slab.isShown = slab.value > 0;
    for (int p = 0; p < 3; ++p) {
      // For a layer without settings of its own, `mine` and `chart` are the same label.
      const LayerSettings::Label& mine = own ? own->labels[p] : settings_.labels[p];
      const LayerSettings::Label& chart = settings_.labels[p];
      TextBox& box = slab.labels[p];
      if (mine.style) box = *mine.style;
      if (chart.style) mine.style ? box.inheritFrom(*chart.style) : void(box = *chart.style);
      // The right label shows the layer's name by default, but only while the chart has no format
      // for any of the three places. A format set on a single layer does not switch that default
      // off for the others.
      const std::string format = mine.format    ? *mine.format
                                 : chart.format ? *chart.format
                                                : (!anyFormat && p == right ? "{label}" : "");
      box.text = slab.isShown ? expand(format, fieldsOf(i), theme_.notation) : "";
      // Side labels are aligned on the edge that faces the body, so a longer text grows away from
      // it.
      box.alignment = p == center ? Alignment::Center : p == right ? Alignment::Left : Alignment::Right;
    }
    // `legendEntries` picks its colours by the same rule, and the two have to stay alike for the
    // legend to match the picture.
    slab.color =
        i < layers_.size() && layers_[i].color ? *layers_[i].color : theme_.palette.entry(8 + static_cast<int>(i));
    const auto pick = [&](auto member, auto fallback) {
      return own && (own->*member) ? *(own->*member) : (settings_.*member).value_or(fallback);
    };
    slab.border = orMain(pick(&LayerSettings::borderColor, colors::transparent), slab.color);
    slab.borderWidth = pick(&LayerSettings::borderWidth, 1.0);
    slab.joinColor = orMain(pick(&LayerSettings::joinLineColor, colors::line), slab.color);
    slab.joinWidth = pick(&LayerSettings::joinLineWidth, 1.0);
  }

  // A right column too long for the chart shares its labels, every other one, with an empty left column.
  double rightHeight = 0;
  bool isLeftEmpty = true;
  for (const Slab& slab : slabs_) {
    if (!slab.labels[right].text.empty()) rightHeight += slab.labels[right].size().height + labelGap;
    isLeftEmpty &= slab.labels[left].text.empty();
  }
  if (isLeftEmpty && rightHeight > area.height() - 4) {
    int count = 0;
    // Only labels with a text are counted, and the second, fourth and so on go left: of five, two
    // move. Hidden layers do not upset the alternation.
    for (Slab& slab : slabs_) slab.rightOnLeft = !slab.labels[right].text.empty() && count++ % 2 == 1;
  }

  // The room that the side labels take beside the body.
  const auto sideRoom = [&] {
    double room[3] = {0, 0, 0};
    for (std::size_t i = 0; i < slabs_.size(); ++i) {
      const LayerSettings* own = layerSettings(i);
      const auto pick = [&](auto member, double fallback) {
        return own && (own->*member) ? *(own->*member) : (settings_.*member).value_or(fallback);
      };
      for (int p : {right, left}) {
        const double width = slabs_[i].labels[p].size().width;
        if (width > 0) {
          const int side = p == right && slabs_[i].rightOnLeft ? left : p;
          // The width of the label, the margin to its column, the text gap and 4 pixels to spare.
          // A right label that was sent left counts on the left.
          room[side] = std::max(room[side], width + pick(&LayerSettings::pyramidMargin, defaultMargin) +
                                                pick(&LayerSettings::textGap, defaultTextGap) + 4);
        }
      }
    }
    // The wider side counts for both, since the body stays in the middle. The text sizes are read
    // at each call, so the answer follows the wrapping and shrinking below.
    return std::max(room[right], room[left]);
  };
  laidCenter_ = center_.value_or(area.center());
  const double e = radians(std::abs(elevation_));
  const double height = std::max(area.height() - 16, 10.0);
  // Half the width less the label room, or 0.55 of the height, whichever is smaller. Dividing by
  // `widest` lets a pyramid whose corners do not point sideways fill that room: with 200 less 60
  // and a reach of 0.71, the radius becomes 198.
  const auto radiusFor = [&](double side) { return std::min(area.width() / 2 - side, height * 0.55) / widest(); };
  if (radius_) {
    laidRadius_ = *radius_, laidHeight_ = *height_;
  } else {
    // The body keeps a usable size: side labels that leave it less wrap, then get smaller.
    const double usable = std::max(std::floor(radiusFor(0) * 0.3), 5.0);
    // The width left for a side label beside a body of the smallest usable size, in the same sum
    // as in `sideRoom` with its defaults, and at least 30.
    const double column = std::max(area.width() / 2 - usable * widest() - defaultMargin - defaultTextGap - 4, 30.0);
    // The first round only wraps the texts, the later ones shrink them too. Each starts from the
    // original size, not the last one: 8 stays 8, then becomes 7.2, 6.4 and 6, where the minimum
    // holds it.
    for (const double scale : {1.0, 0.9, 0.8, 0.7}) {
      if (radiusFor(sideRoom()) >= usable) break;
      for (Slab& slab : slabs_) {
        for (int p : {right, left}) {
          TextStyle& style = slab.labels[p].style;
          const TextStyle& original = labelStyles_[p].style;
          if (original.maxWidth <= 0 || original.maxWidth > column) style.maxWidth = column;
          if (original.size > minLabelSize) style.size = std::max(original.size * scale, minLabelSize);
        }
      }
    }
    // If the labels still ask for too much after the last round, the usable radius wins, and
    // `layOutLabels` moves the labels back inside the picture.
    laidRadius_ = std::max(std::floor(std::max(radiusFor(sideRoom()), usable)), 5.0);
    // Seen at an angle, the round of the foot and top takes height as well. With 300 pixels, a
    // radius of 100 and an elevation of 30 degrees, it takes 100 and leaves 200 for the body.
    laidHeight_ = std::max(std::floor(height - 2 * laidRadius_ * std::sin(e)), 5.0);
  }
  laidExtent_ = laidRadius_ * widest();

  // Heights: the values share what the gaps leave of the body. A funnel's first layer is at its mouth, a pyramid's
  // at its foot.
  const bool isFunnel = body_ == Body::Funnel;
  std::vector<std::size_t> fromFoot;
  for (std::size_t n = 0; n < slabs_.size(); ++n) {
    // Heights are added up from the foot, so a funnel, whose first value is at its mouth, is read
    // from the last value back.
    const std::size_t i = isFunnel ? slabs_.size() - 1 - n : n;
    if (slabs_[i].isShown) fromFoot.push_back(i);
  }
  const auto gapBelow = [&](std::size_t i) {
    const LayerSettings* own = layerSettings(i);
    const double spacing = own && own->layerGap ? *own->layerGap : settings_.layerGap.value_or(0);
    // The gap under a layer is that layer's own setting; the lowest shown layer has none, as both
    // loops below skip it.
    return spacing < 1 ? spacing * laidHeight_ : spacing;
  };
  double gapTotal = 0;
  for (std::size_t n = 1; n < fromFoot.size(); ++n) gapTotal += gapBelow(fromFoot[n]);
  // Gaps come off before the values share the rest. With a height of 300, values of 30 and 10 and
  // a gap of 6, 294 is left: the first layer runs from 0 to 220.5, the second from 226.5 to 300.
  const double usable = std::max(laidHeight_ - gapTotal, 0.0);
  double at = 0;
  for (std::size_t n = 0; n < fromFoot.size(); ++n) {
    Slab& slab = slabs_[fromFoot[n]];
    if (n > 0) at += gapBelow(fromFoot[n]);
    slab.bottom = at;
    at += total > 0 ? usable * slab.value / total : 0;
    slab.top = at;
    // The faces need the slab's bottom and top as well as the laid radius, height and center, so
    // they are built only now.
    buildFaces(slab);
  }
  layOutLabels();
}

std::optional<double> PyramidChart::centerLabelHeight(const Slab& slab, Size size) const {
  // A tilted body shows its heights shortened by this cosine, so an upright label covers more of
  // it than its own height: 12 pixels at 60 degrees take 24. The floor of 0.1 keeps the division
  // sound when seen from straight above.
  const double cosine = std::max(std::cos(radians(elevation_)), 0.1);
  const double half = size.height / cosine / 2, slack = 1;
  const double low = slab.bottom + half - slack, high = slab.top - half + slack;
  // The layer is lower than the label, even with a pixel of slack at either end.
  if (low > high) return std::nullopt;
  const auto fits = [&](double at) {
    // The narrower end decides, which is the upper one on a pyramid and the lower one on a funnel.
    const double narrow = std::min(radiusAt(at - half), radiusAt(at + half));
    return size.width <= 2 * narrow * (body_ == Body::Pyramid ? widest() : 1);
  };
  const double middle = std::clamp((slab.bottom + slab.top) / 2, low, high);
  // Tries the middle, then one pixel further each time, below before above, until both directions
  // have left the range. The first height that fits is therefore the nearest to the middle.
  for (double step = 0; middle - step >= low || middle + step <= high; ++step) {
    if (middle - step >= low && fits(middle - step)) return middle - step;
    if (middle + step <= high && fits(middle + step)) return middle + step;
  }
  return std::nullopt;
}

void PyramidChart::layOutLabels() const {
  const Rect area = contentArea();
  // The columns point at rectangles inside `slabs_`, so no slab may be added or removed while they
  // are in use. The one for center labels stays empty.
  std::vector<Rect*> columns[3];
  for (std::size_t i = 0; i < slabs_.size(); ++i) {
    Slab& slab = slabs_[i];
    const LayerSettings* own = layerSettings(i);
    const auto pick = [&](auto member, double fallback) {
      return own && (own->*member) ? *(own->*member) : (settings_.*member).value_or(fallback);
    };
    const double middle = (slab.bottom + slab.top) / 2, r = radiusAt(middle);
    for (int p = 0; p < 3; ++p) {
      slab.labelRects[p] = {}, slab.joinLines[p].clear();
      if (!slab.isShown || slab.labels[p].text.empty()) continue;
      const Size size = slab.labels[p].size();
      if (p == center) {
        // Inside the layer, or not at all: as near its middle as the width of the layer, where the label's top and
        // bottom would stand, lets it.
        const std::optional<double> height = centerLabelHeight(slab, size);
        // The rectangle stays empty, and `paintContent` leaves out a label whose rectangle has no
        // width.
        if (!height) continue;
        // On a pyramid without rotation one side faces the front, and this is how far its middle
        // stands from the axis, so the label sits on the face rather than at corner distance.
        const double reach = radiusAt(*height) * std::cos(radians(180.0 / sides_));
        slab.labelRects[p] = Rect::at(project(0, reach, *height), size, Alignment::Center);
        continue;
      }
      // The edge of the layer on that side, and the column beyond the widest part of the body.
      const int side = p == right && slab.rightOnLeft ? left : p;
      const double sign = side == right ? 1 : -1;
      Point edge = project(90 * sign, r, middle);
      if (body_ == Body::Pyramid) {
        const double step = 360.0 / sides_;
        for (int k = 0; k < sides_; ++k) {
          // The corner that lies furthest to the label's side, as the twisted picture shows it;
          // the first one replaces the round body's edge that `edge` started with.
          const Point corner = project(rotation_ + step / 2 + k * step, r, middle);
          if ((corner.x - edge.x) * sign > 0 || k == 0) edge = corner;
        }
        // The line leaves at the middle height of the layer, not at the corner's own height, which
        // the tilt shifts with its depth.
        edge.y = project(0, 0, middle).y;
      }
      // Measured from the widest part of the body and not from this layer's edge, so that labels
      // with the same margin stand in one column.
      const double column = laidCenter_.x + sign * (laidExtent_ + pick(&LayerSettings::pyramidMargin, defaultMargin));
      const double textGap = pick(&LayerSettings::textGap, defaultTextGap);
      slab.labelRects[p] =
          Rect::at({column + sign * textGap, edge.y}, size, side == right ? Alignment::Left : Alignment::Right);
      const Point start = edge + Point{sign * pick(&LayerSettings::pyramidGap, defaultPyramidGap), 0};
      // The line runs level until 4 pixels before the column, but never bends back behind its
      // start.
      const double bend = sign > 0 ? std::max(start.x, column - 4) : std::min(start.x, column + 4);
      // A line has these three points or none: the loop at the end relies on it when it moves the
      // second and the last.
      slab.joinLines[p] = {start, {bend, edge.y}, {column, edge.y}};
      columns[side].push_back(&slab.labelRects[p]);
    }
  }
  for (int p : {right, left}) spreadApart(columns[p], area.top + 2, area.bottom - 2, labelGap);
  // Last, every label comes back inside the picture.
  for (Slab& slab : slabs_) {
    for (Rect& rect : slab.labelRects) {
      // A width of zero marks a label that has no place, and such a rectangle must not be moved.
      if (rect.width() > 0) rect = movedInside(rect, area.grown(-1));
    }
  }
  // The last piece of a join line meets its label where the column put it, and stops the text gap short of a label
  // that was moved in over it; a label moved in as far as its layer needs no line.
  for (std::size_t i = 0; i < slabs_.size(); ++i) {
    Slab& slab = slabs_[i];
    const LayerSettings* own = layerSettings(i);
    const double textGap = own && own->textGap ? *own->textGap : settings_.textGap.value_or(defaultTextGap);
    for (int p : {right, left}) {
      std::vector<Point>& line = slab.joinLines[p];
      if (line.empty()) continue;
      const Rect& rect = slab.labelRects[p];
      const double sign = (p == right && !slab.rightOnLeft) ? 1 : -1;
      // With a text gap of 3, a line that ended at 300 and a right label moved in to 290, the line
      // now ends at 287.
      const double end =
          sign > 0 ? std::min(line.back().x, rect.left - textGap) : std::max(line.back().x, rect.right + textGap);
      if ((end - line.front().x) * sign <= 0) {
        line.clear();
        continue;
      }
      line.back() = {end, rect.center().y};
      // The bend may not lie beyond the new end, or the line would turn back on itself.
      line[1].x = sign > 0 ? std::min(line[1].x, end) : std::max(line[1].x, end);
    }
  }
}

void PyramidChart::paintContent(DepthStack& stack) const {
  const Painter painter(stack, depth::plotArea, theme_);
  std::vector<const Slab*> order;
  // From the foot up: a layer's faces cover the top of the one below it.
  for (const std::size_t i : drawOrder()) order.push_back(&slabs_[i]);
  if (order.empty()) {
    // Nothing to show: the outline of the body alone.
    Path outline = Path::polygon({project(-90, laidRadius_, 0), project(90, laidRadius_, 0),
                                  project(90, radiusAt(laidHeight_), laidHeight_),
                                  project(-90, radiusAt(laidHeight_), laidHeight_)});
    painter.stroke(outline, colors::line);
    return;
  }
  const bool isGraded = startBrightness_ != 1 || endBrightness_ != 1;
  // The span of the whole body, so that the gradient runs across all the layers together and does
  // not start anew on each face.
  const Rect across{laidCenter_.x - laidRadius_, 0, laidCenter_.x + laidRadius_, 0};
  for (const Slab* slab : order) {
    for (const Face& face : slab->faces) {
      const Path path = Path::polygon(face.points);
      if (!face.shades.empty()) {
        // The light across a round side, and the chart's gradient over that.
        Shades shades = face.shades;
        for (Shade& shade : shades) {
          // The shade's position within its face becomes an x in the picture, and that a share of
          // the whole body. With brightnesses of 0.5 and 1.5, the left edge of a ring at half the
          // radius gets a factor of 0.75.
          const double x = std::lerp(face.across.left, face.across.right, shade.position);
          shade.brightness *= std::lerp(startBrightness_, endBrightness_, (x - across.left) / across.width());
        }
        painter.fillShaded(path, slab->color, Point{face.across.left, 0}, Point{face.across.right, 0}, shades);
      } else if (isGraded) {
        painter.fillShaded(path, slab->color, Point{across.left, 0}, Point{across.right, 0},
                           {{0, face.brightness * startBrightness_}, {1, face.brightness * endBrightness_}});
      } else {
        painter.fill(path, theme_.palette.brightened(slab->color, face.brightness));
      }
      if (slab->borderWidth > 0 && !theme_.palette.isInvisible(slab->border)) {
        painter.stroke(path, slab->border, slab->borderWidth);
      }
    }
  }
  // Labels come in a second pass, once the faces of all the layers are done, and at a depth of
  // their own.
  const Painter labels = painter.at(depth::elements - 1);
  for (const Slab* slab : order) {
    for (int p = 0; p < 3; ++p) {
      if (slab->labels[p].text.empty() || slab->labelRects[p].width() <= 0) continue;
      if (slab->joinLines[p].size() > 1 && slab->joinWidth > 0) {
        labels.strokeRound(Path::polyline(slab->joinLines[p]), slab->joinColor, slab->joinWidth);
      }
      slab->labels[p].paint(labels, slab->labelRects[p]);
      slab->labels[p].setPlace(slab->labelRects[p]);
    }
  }
}

// Called while the chart is laid out, so it asks for no layout of its own.
bool PyramidChart::reaches(const Rect& box) const {
  for (const Slab& slab : slabs_) {
    for (const Rect& rect : slab.labelRects) {
      if (rect.width() > 0 && rect.overlaps(box)) return true;
    }
    if (slab.outline.empty()) continue;
    // The test uses the upright box round the outline, so a corner beside a narrow tip counts as
    // reached too.
    Rect bounds = Rect::spanning(slab.outline.front(), slab.outline.front());
    for (const Point& p : slab.outline) {
      bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
                std::max(bounds.bottom, p.y)};
    }
    if (bounds.overlaps(box)) return true;
  }
  return false;
}

std::vector<LegendEntry> PyramidChart::legendEntries() const {
  std::vector<LegendEntry> entries;
  // Each value gets an entry, even one that is not shown as a layer. The entries come from the
  // data and not from the slabs.
  for (std::size_t i = 0; i < data_.size(); ++i) {
    const Color color =
        i < layers_.size() && layers_[i].color ? *layers_[i].color : theme_.palette.entry(8 + static_cast<int>(i));
    entries.push_back({i < labels_.size() ? labels_[i] : "", color, 0, {}, fieldsOf(i)});
  }
  return entries;
}

// The shown layers in the order they are drawn: from the foot up, or from the top down when seen from below.
std::vector<std::size_t> PyramidChart::drawOrder() const {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < slabs_.size(); ++i) {
    if (slabs_[i].isShown) order.push_back(i);
  }
  // Layers with the same bottom keep the order of the data.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return elevation_ < 0 ? slabs_[a].bottom > slabs_[b].bottom : slabs_[a].bottom < slabs_[b].bottom;
  });
  return order;
}

// Taken without the picture's twist, each face meets an upright line in one run, and so do the faces of a layer
// together: a layer is seen on each column of pixels over the run of its faces, less what the layers drawn after it
// cover at either end, and its outline joins the tops of those runs and then their bottoms. So a layer that a
// funnel's shoulder bends leaves out the background beside its tube, and a top that the layer above stands on is
// left to that one.
std::vector<std::vector<Point>> PyramidChart::seenOutlines(const std::vector<std::size_t>& order) const {
  struct Shape {
    std::vector<Runs> faces;
    Rect bounds = Rect::none();
  };
  std::vector<Shape> shapes(order.size());
  for (std::size_t n = 0; n < order.size(); ++n) {
    for (const Face& face : slabs_[order[n]].faces) {
      std::vector<Point> points;
      for (const Point& p : face.points) {
        // The twist is undone about the same center for the work in upright columns, and put back
        // on the finished outlines.
        points.push_back(laidCenter_ + turned(p - laidCenter_, -twist_));
        shapes[n].bounds.include(points.back());
      }
      shapes[n].faces.emplace_back(points);
    }
  }
  // The span from the highest to the lowest point that the layer's faces have at x, or nothing
  // where none of them is.
  const auto runOf = [&](const Shape& shape, double x) {
    std::optional<std::pair<double, double>> run;
    for (const Runs& face : shape.faces) {
      if (const auto part = face.at(x)) {
        run = run ? std::pair{std::min(run->first, part->first), std::max(run->second, part->second)} : *part;
      }
    }
    return run;
  };
  // Indexed like the data and not like `order`. A layer that is not shown, or is too narrow to
  // measure, keeps an empty outline.
  std::vector<std::vector<Point>> outlines(slabs_.size());
  for (std::size_t n = 0; n < order.size(); ++n) {
    const Rect& box = shapes[n].bounds;
    // The layer drawn next stands on this one's top, and covers it; what others cover, the order of the map settles.
    const Shape* above = nullptr;
    if (n + 1 < order.size()) {
      const Rect& other = shapes[n + 1].bounds;
      if (other.left < box.right && other.right > box.left && other.top < box.bottom && other.bottom > box.top)
        above = &shapes[n + 1];
    }
    std::vector<Point> tops, bottoms;
    // Two columns for each pixel of width, and at least one: a box 100.3 wide has 201 steps, and
    // so 202 places to measure.
    const int columns = std::max(static_cast<int>(std::ceil((box.right - box.left) * 2)), 1);
    for (int c = 0; c <= columns; ++c) {
      const double x = std::lerp(box.left, box.right, static_cast<double>(c) / columns);
      const auto own = runOf(shapes[n], x);
      if (!own) continue;
      // What the layer drawn next leaves of the run, where it leaves it one run. A layer drawn over its middle
      // stays in its area, and is found first in the map.
      double top = own->first, bottom = own->second;
      if (const auto cover = above ? runOf(*above, x) : std::nullopt;
          cover && cover->second > top && cover->first < bottom) {
        // Take a run from 100 to 200. A cover from 50 to 120 leaves 120 to 200, and one from 180
        // to 250 leaves 100 to 180. One from 130 to 150 would split it, and changes nothing. One
        // that hides it all leaves a run of no height.
        if (cover->first <= top)
          top = std::min(cover->second, bottom);
        else if (cover->second >= bottom)
          bottom = cover->first;
      }
      tops.push_back({x, top});
      bottoms.push_back({x, bottom});
    }
    if (tops.size() < 2) continue;
    std::vector<Point> chain = tops;
    // The tops run left to right and the bottoms back again, which makes one closed outline.
    chain.insert(chain.end(), bottoms.rbegin(), bottoms.rend());
    std::vector<Point>& outline = outlines[order[n]];
    const std::size_t corner = tops.size() - 1;
    outline.push_back(chain.front());
    // The chain is split at the last top, so that this corner is kept whatever its distance, and
    // each half is thinned out by itself. The first point goes in beforehand, as `simplify` leaves
    // it out.
    simplify(chain, 0, corner, outline);
    simplify(chain, corner, chain.size() - 1, outline);
    for (Point& p : outline) p = laidCenter_ + turned(p - laidCenter_, twist_);
  }
  return outlines;
}

void PyramidChart::forEachHotSpot(const SpotVisitor& visit) const {
  layOut();
  // The last drawn first, since a browser takes the first area that holds a point: where a layer is drawn over
  // another, its area is found.
  const std::vector<std::size_t> order = drawOrder();
  const std::vector<std::vector<Point>> outlines = seenOutlines(order);
  for (auto at = order.rbegin(); at != order.rend(); ++at) {
    const std::size_t i = *at;
    // Fewer than three corners make no area, so a layer without a usable outline gets no hot spot.
    if (outlines[i].size() >= 3)
      visit({HotSpot::Shape::Polygon, outlines[i], fieldsOf(i), "layer={layer}&label={label}&value={value}"});
  }
  Chart::forEachHotSpot(visit);
}

}  // namespace vizire
