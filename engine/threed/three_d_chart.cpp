/*
 * Fits a box into the picture, scales three axes along its projected edges, and paints walls,
 * grids, data and axes around it. The layout settles box and view first, then which sides lie away
 * from the viewer, then the axes, as each step reads the one before. A value travels from its axis
 * to a share of that axis's length, to a point of the box centred on the origin, and through the
 * view to a pixel. Whatever reads the view, the box or the lengths needs the layout done first, so
 * the coordinate getters and the axes' drawing callback ask for it themselves.
 */
#include "threed/three_d_chart.h"

namespace vizire {
namespace {

// Room for the labels and titles around the box where the client leaves its place to the chart.
constexpr Margins labelRoom{45, 45, 10, 30};

// A vector too short to have a direction gives (0, 1), so callers can multiply by the result
// without meeting a division by zero.
Point unit(Point a) {
  const double size = length(a);
  return size > 1e-9 ? a * (1 / size) : Point{0, 1};
}

}  // namespace

ThreeDChart::ThreeDChart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect)
    : Chart(size, bgColor, edgeColor, raisedEffect),
      x_(*this, theme_, Alignment::Bottom),
      y_(*this, theme_, Alignment::Bottom),
      z_(*this, theme_, Alignment::Left),
      colorAxis_(*this, theme_, true) {
  // The data reach the walls: a box has no room to spare beyond its round ticks.
  for (Axis* axis : {&x_, &y_, &z_}) axis->setAutoScale(0, 0, 0.8);
  // Its image maps are of the labels where this chart draws them.
  Axis* axes[] = {&x_, &y_, &z_};
  // The callbacks hold `this`, so they hold good only while the chart stays at this address. The
  // index is captured by value, as the loop variable is gone when they run.
  for (int a = 0; a < 3; ++a) axes[a]->setDrawing([this, a] { return drawingOf(a); });
}

// Only the first value decides whether the series is of dates. With `replaces` the flag is set
// afresh, so an empty series clears it; without, it only ever turns on: a group of dates followed
// by a group of plain numbers leaves the axis one of dates.
Series ThreeDChart::valuesOf(int axis, const Argument& values, bool replaces) {
  const bool areDates = values.size() > 0 && values[0].value().kind() == Value::Kind::Time;
  hasDates_[axis] = areDates || (!replaces && hasDates_[axis]);
  return values.series();
}

// Once set, the size turns off the fitting in layOutContent and the centre turns off its centring,
// so labels get only the room the client left for them.
void ThreeDChart::setPlotRegion(double cx, double cy, Length xWidth, Length yDepth, Length zHeight) {
  require(xWidth > 0 && yDepth > 0 && zHeight > 0, "a size of the plot region is not positive");
  center_ = Point{cx, cy};
  size_ = Vec3{xWidth, yDepth, zHeight};
}

// The elevation stops at straight above or below, so 120 becomes 90, while rotation and twist may
// be any finite number. The finite check comes first because a clamp lets a NaN through.
void ThreeDChart::setViewAngle(double elevation, double rotation, double twist) {
  require(std::isfinite(elevation) && std::isfinite(rotation) && std::isfinite(twist), "an angle is not finite");
  elevation_ = std::clamp(elevation, -90.0, 90.0), rotation_ = rotation, twist_ = twist;
}

void ThreeDChart::setPerspective(double perspective) {
  require(perspective >= 0 && perspective <= 1000, "perspective is not from 0 to 1000");
  perspective_ = perspective;
}

// Only the horizontal part of the alignment counts. edgeOf later picks the actual edge, since
// which corner is leftmost or rightmost depends on the view.
void ThreeDChart::setZAxisPos(Alignment pos) {
  const double column = shareOf(pos).x;
  require(column != 0.5, "pos is neither at the left nor at the right");
  zAxisSide_ = column < 0.5 ? Alignment::Left : Alignment::Right;
}

// Asking for a placement is what makes the colour axis visible; the plain accessor leaves it
// hidden. Hidden or not, the layout gives it its range.
ColorAxis& ThreeDChart::setColorAxis(double x, double y, Alignment alignment, Length length, Alignment orientation) {
  colorAxis_.setPlacement(x, y, alignment, length, orientation);
  showsColorAxis_ = true;
  return colorAxis_;
}

void ThreeDChart::setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) {
  walls_[0].visible = xyVisible, walls_[1].visible = yzVisible, walls_[2].visible = zxVisible;
}

// A colour left out for an upright wall takes the floor's, even if that wall was given one of its
// own by an earlier call.
void ThreeDChart::setWallColor(Color xyColor, std::optional<Color> yzColor, std::optional<Color> zxColor,
                               std::optional<Color> borderColor) {
  walls_[0].color = xyColor;
  walls_[1].color = yzColor.value_or(xyColor);
  walls_[2].color = zxColor.value_or(xyColor);
  update(wallBorder_, borderColor);
}

void ThreeDChart::setWallThickness(Length xyThickness, OrAuto<Length> yzThickness, OrAuto<Length> zxThickness) {
  walls_[0].thickness = xyThickness;
  walls_[1].thickness = yzThickness.value_or(xyThickness);
  walls_[2].thickness = zxThickness.value_or(xyThickness);
}

// Missing major colours follow the x axis's major colour, but missing minor ones become
// transparent and do not follow the minor x colour. Giving only the two x colours therefore shows
// minor lines for x alone.
void ThreeDChart::setWallGrid(Color majorXGridColor, std::optional<Color> majorYGridColor,
                              std::optional<Color> majorZGridColor, std::optional<Color> minorXGridColor,
                              std::optional<Color> minorYGridColor, std::optional<Color> minorZGridColor) {
  grids_[0] = {majorXGridColor, minorXGridColor.value_or(colors::transparent)};
  grids_[1] = {majorYGridColor.value_or(majorXGridColor), minorYGridColor.value_or(colors::transparent)};
  grids_[2] = {majorZGridColor.value_or(majorXGridColor), minorZGridColor.value_or(colors::transparent)};
}

// The layout has to run first: worldOf divides by the lengths and projects through the view that
// it sets.
int ThreeDChart::getXCoor(double xValue, double yValue, double zValue) const {
  layOut();
  return roundToInt(view_.project(worldOf(xValue, yValue, zValue)).x);
}

int ThreeDChart::getYCoor(double xValue, double yValue, double zValue) const {
  layOut();
  return roundToInt(view_.project(worldOf(xValue, yValue, zValue)).y);
}

// Each axis is placed from 0 to its length, so the quotient is a share of the box's side. With a
// box 200 wide, a share of 0.75 gives x = 50 and a share of 0 gives -100. Nothing is clamped: a
// value beyond the scale lands outside the box.
Vec3 ThreeDChart::worldOf(double x, double y, double z) const {
  const double shares[3] = {x_.pixelOf(x) / lengths_[0], y_.pixelOf(y) / lengths_[1], z_.pixelOf(z) / lengths_[2]};
  return {(shares[0] - 0.5) * box_.x, (shares[1] - 0.5) * box_.y, (shares[2] - 0.5) * box_.z};
}

void ThreeDChart::layOutContent() const {
  const Rect area = contentArea();
  const auto viewOf = [&](Point center, Vec3 size) {
    return View(center, {size.x, size.y, size.z + floorDrop()}, elevation_, rotation_, twist_, perspective_);
  };
  // The three bits of the counter choose the corner: 5 is 101 in binary, which is high x, low y
  // and high z. The low corners include the floor's drop, so a projection below the box counts in
  // the fit.
  const auto boundsOf = [&](const View& view, Vec3 size) {
    Rect bounds = Rect::none();
    for (int i = 0; i < 8; ++i) {
      bounds.include(view.project({(i & 1 ? 0.5 : -0.5) * size.x, (i & 2 ? 0.5 : -0.5) * size.y,
                                   i & 4 ? size.z / 2 : -size.z / 2 - floorDrop()}));
    }
    return bounds;
  };
  const Rect room = area.shrunk(labelRoom);
  // The first guess has sides of 1 : 1 : 0.8, so a room 400 wide starts with 200 by 200 by 160.
  // The lower limit of 10 keeps a box in a picture too small for its labels.
  box_ = size_.value_or(Vec3{1, 1, 0.8} * std::max(room.width() / 2, 10.0));
  // As large as the picture allows once the labels have room, seen as the client sees it; the floor's drop does not
  // grow with the box, so the fit is found in a few steps.
  for (int step = 0; step < 4 && !size_; ++step) {
    const Rect bounds = boundsOf(viewOf({}, box_), box_);
    // The tighter direction decides. Bounds of 300 by 200 in a room of 400 by 300 allow 1.33 and
    // 1.5, so the box grows by 1.33.
    const double scale = std::min(std::max(room.width(), 10.0) / std::max(bounds.width(), 1e-9),
                                  std::max(room.height(), 10.0) / std::max(bounds.height(), 1e-9));
    box_ = box_ * std::clamp(scale, 1e-3, 1e3);
  }
  Point center = center_.value_or(area.center());
  if (!center_) {
    const Rect bounds = boundsOf(viewOf({}, box_), box_);
    // The box was projected about the origin, so its bounds need not be centred there; subtracting
    // their centre puts the visible outline, not the box's middle, in the middle of the room.
    center = room.center() - bounds.center();
  }
  view_ = viewOf(center, box_);
  box_.z = std::max(box_.z, 1e-3);
  // The side whose middle is deeper is the far one. A tie counts as +1, so the sign is never 0,
  // and the walls and edges that are multiplied by it keep their place.
  farX_ = view_.depthOf({box_.x / 2, 0, 0}) >= view_.depthOf({-box_.x / 2, 0, 0}) ? 1 : -1;
  farY_ = view_.depthOf({0, box_.y / 2, 0}) >= view_.depthOf({0, -box_.y / 2, 0}) ? 1 : -1;

  // The axes come after the view and the far sides, because edgeOf needs both to tell where an
  // axis runs and how long it looks.
  const Ranges ranges = dataRanges();
  const Range* of[3] = {&ranges.x, &ranges.y, &ranges.z};
  for (int a = 0; a < 3; ++a) {
    Axis& axis = const_cast<Axis&>(axisOf(a));
    const Edge edge = edgeOf(a);
    // At least one pixel, even for an edge seen end on, as this length is the divisor wherever a
    // value is turned into a share.
    const double pixels = std::max(length(view_.project(edge.to) - view_.project(edge.from)), 1.0);
    // Labels beside a slanting edge take less of its length than on a level one, and those that would touch are
    // left out when drawn.
    const double tickRoom = a == 2 ? pixels : pixels * 1.6;
    if (hasDates_[a]) axis.preferDates();
    // A scale set by the client and a scale of dates both take precedence over the exact fit, and
    // an empty range goes to the ordinary scaling too.
    if (fitsExactly(a) && !axis.hasOwnScale() && !hasDates_[a] && !of[a]->isEmpty()) {
      // A single value stands in the middle.
      const Range& range = *of[a];
      // A lone value of 5 gets the scale from 4.5 to 5.5, which keeps the range from having no
      // width.
      axis.scaleExactly(range.high > range.low ? range : Range{range.low - 0.5, range.low + 0.5}, tickRoom);
    } else {
      axis.scale(*of[a], tickRoom, false, false);
    }
    // Must use the same length that is stored in lengths_, or pixelOf divided by it would no
    // longer run from 0 to 1.
    axis.place(0, pixels, 0);
    lengths_[a] = pixels;
  }
  colorAxis_.setData(colorRange());
  colorAxis_.layOut(area, area.right);
}

// The `out` vector is a direction in the box, not on the screen; outwardAt turns it into one. The
// z edge ends at -h rather than at the dropped floor, since the z scale covers the box alone.
ThreeDChart::Edge ThreeDChart::edgeOf(int axis) const {
  const double w = box_.x / 2, d = box_.y / 2, h = box_.z / 2, bottom = -h - floorDrop();
  // Along the edges of the floor that bound the picture: the near ones seen from above, under the floor's thickness
  // so that their labels keep off its sides, and the far ones from below.
  const bool isAbove = elevation_ >= 0;
  // Seen from above with the far side at +x, sx is -1, so the y axis runs along the near side at
  // -x. From below the signs swap.
  const double sx = isAbove ? -farX_ : farX_, sy = isAbove ? -farY_ : farY_;
  const double z = isAbove && walls_[0].visible ? bottom - walls_[0].thickness : bottom;
  if (axis == 0) return {{-w, sy * d, z}, {w, sy * d, z}, {0, sy, 0}};
  if (axis == 1) return {{sx * w, -d, z}, {sx * w, d, z}, {sx, 0, 0}};
  // The upright edge furthest to the side asked for.
  Vec3 best;
  double bestX = 0;
  bool first = true;
  for (const double cornerX : {-1.0, 1.0}) {
    for (const double cornerY : {-1.0, 1.0}) {
      const double x = view_.project({cornerX * w, cornerY * d, 0}).x;
      // The comparisons are strict, so of corners at the same x the first one tried stays. The
      // `first` flag is needed because the starting 0 of bestX is no corner's position and could
      // beat them all.
      if (first || (zAxisSide_ == Alignment::Left ? x < bestX : x > bestX)) best = {cornerX, cornerY, 0}, bestX = x;
      first = false;
    }
  }
  return {{best.x * w, best.y * d, -h}, {best.x * w, best.y * d, h}, normalized(best)};
}

// Replaces just the coordinate of the given axis, so callers may leave any number there in `base`.
// For z, a share of 0 is the bottom of the box and not the dropped floor.
Vec3 ThreeDChart::worldAt(int axis, double share, const Vec3& base) const {
  Vec3 point = base;
  if (axis == 0) point.x = (share - 0.5) * box_.x;
  if (axis == 1) point.y = (share - 0.5) * box_.y;
  if (axis == 2) point.z = (share - 0.5) * box_.z;
  return point;
}

void ThreeDChart::paintContent(DepthStack& stack) const {
  paintWalls(Painter(stack, wallDepth, theme_));
  paintWallGrids(Painter(stack, gridDepth, theme_));
  paintData(stack);
  const Painter axes(stack, axisDepth, theme_);
  // All three axes are placed before any is painted, because the labels kept on one depend on
  // those of the axes placed earlier.
  const std::array<AxisPlacement, 3> placements = placeAxes();
  for (const int a : {2, 0, 1}) paintAxis(axes, a, placements[a]);
  if (showsColorAxis_) colorAxis_.paintAxis(axes);
}

// Each visible wall becomes a slab that grows outward from the box, so its thickness never eats
// into the plot. The slabs are painted from far to near and cover each other in that order.
void ThreeDChart::paintWalls(Painter painter) const {
  const double w = box_.x / 2, d = box_.y / 2, h = box_.z / 2, bottom = -h - floorDrop();
  struct Slab {
    Vec3 low, high;
    int inner;  // the face towards the box: 0 to 5 as -x, +x, -y, +y, -z, +z
    const Wall* wall;
  };
  const double tf = walls_[0].thickness, tx = walls_[1].thickness, ty = walls_[2].thickness;
  // The floor stays at the far side too, when the box is seen from below.
  const bool floorBelow = elevation_ >= 0;
  const double floorAt = floorBelow ? bottom : h, floorOut = floorBelow ? -1 : 1;
  const double zLow = floorBelow ? bottom - tf : bottom, zHigh = floorBelow ? h : h + tf;
  std::vector<Slab> slabs;
  if (walls_[0].visible) {
    slabs.push_back({{-w, -d, std::min(floorAt, floorAt + floorOut * tf)},
                     {w, d, std::max(floorAt, floorAt + floorOut * tf)},
                     floorBelow ? 5 : 4,
                     &walls_[0]});
  }
  if (walls_[1].visible) {
    // x0 is the inner plane and x1 the outer one. With w = 100, a thickness of 10 and the far side
    // at -x, the slab reaches from -110 to -100; min and max keep low below high for either sign.
    const double x0 = farX_ * w, x1 = farX_ * (w + tx);
    slabs.push_back({{std::min(x0, x1), std::min(-d, farY_ * (d + ty)), zLow},
                     {std::max(x0, x1), std::max(d, farY_ * (d + ty)), zHigh},
                     farX_ > 0 ? 0 : 1,
                     &walls_[1]});
  }
  if (walls_[2].visible) {
    const double y0 = farY_ * d, y1 = farY_ * (d + ty);
    slabs.push_back({{std::min(-w, farX_ * (w + tx)), std::min(y0, y1), zLow},
                     {std::max(w, farX_ * (w + tx)), std::max(y0, y1), zHigh},
                     farY_ > 0 ? 2 : 3,
                     &walls_[2]});
  }
  const auto centerOf = [](const Slab& s) { return (s.low + s.high) * 0.5; };
  // The depth of the centres stands for that of the whole slab, the deepest first, so nearer slabs
  // paint over farther ones.
  std::sort(slabs.begin(), slabs.end(),
            [&](const Slab& a, const Slab& b) { return view_.depthOf(centerOf(a)) > view_.depthOf(centerOf(b)); });
  for (const Slab& slab : slabs) {
    const Vec3 &l = slab.low, &u = slab.high;
    const Vec3 faces[6][4] = {
        {{l.x, l.y, l.z}, {l.x, u.y, l.z}, {l.x, u.y, u.z}, {l.x, l.y, u.z}},
        {{u.x, l.y, l.z}, {u.x, u.y, l.z}, {u.x, u.y, u.z}, {u.x, l.y, u.z}},
        {{l.x, l.y, l.z}, {u.x, l.y, l.z}, {u.x, l.y, u.z}, {l.x, l.y, u.z}},
        {{l.x, u.y, l.z}, {u.x, u.y, l.z}, {u.x, u.y, u.z}, {l.x, u.y, u.z}},
        {{l.x, l.y, l.z}, {u.x, l.y, l.z}, {u.x, u.y, l.z}, {l.x, u.y, l.z}},
        {{l.x, l.y, u.z}, {u.x, l.y, u.z}, {u.x, u.y, u.z}, {l.x, u.y, u.z}},
    };
    const Vec3 normals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    const bool isFlat = u.x - l.x < 0.5 || u.y - l.y < 0.5 || u.z - l.z < 0.5;
    for (int f = 0; f < 6; ++f) {
      // A slab thinner than half a pixel shows only its inner face, as its two large faces would
      // fall on each other. A thicker one shows the faces turned to the viewer, whose normals have
      // a positive z in eye space; faces seen edge on are skipped.
      if (isFlat ? f != slab.inner : view_.normalToEye(normals[f]).z <= 1e-9) continue;
      std::vector<Point> corners;
      for (const Vec3& corner : faces[f]) corners.push_back(view_.project(corner));
      // The inner face keeps the client's colour. Faces 4 and 5, the horizontal ones, are dimmed
      // to 0.9 and the upright ones to 0.8, which sets the sides of a slab apart.
      const Color color =
          f == slab.inner ? slab.wall->color : painter.palette().brightened(slab.wall->color, f / 2 == 2 ? 0.9 : 0.8);
      painter.shape(Path::polygon(corners), color, wallBorder_);
    }
  }
}

void ThreeDChart::paintWallGrids(Painter painter) const {
  const double w = box_.x / 2, d = box_.y / 2, h = box_.z / 2, bottom = -h - floorDrop();
  // Has to match the choice in paintWalls, or the floor's grid would leave the floor when the box
  // is seen from below.
  const double floorAt = elevation_ >= 0 ? bottom : h;
  // On each wall, the lines of the two axes that run along it, across the other one.
  const auto lines = [&](int axis, const Vec3& from, const Vec3& to) {
    const Axis& scale = axisOf(axis);
    for (const Axis::Tick& tick : scale.ticks()) {
      const Color color = tick.isMajor ? grids_[axis].major : grids_[axis].minor;
      if (painter.palette().isInvisible(color)) continue;
      const double share = scale.pixelOf(tick.value) / lengths_[axis];
      // The small tolerance keeps ticks at the very ends, whose share may miss 0 or 1 by rounding.
      if (share < -1e-6 || share > 1 + 1e-6) continue;
      painter.line(view_.project(worldAt(axis, share, from)), view_.project(worldAt(axis, share, to)), color);
    }
  };
  if (walls_[0].visible) {
    lines(0, {0, -d, floorAt}, {0, d, floorAt});
    lines(1, {-w, 0, floorAt}, {w, 0, floorAt});
  }
  if (walls_[1].visible) {
    // Lines across the height go down to the dropped floor, while those of the z axis stay within
    // its scale.
    lines(1, {farX_ * w, 0, bottom}, {farX_ * w, 0, h});
    lines(2, {farX_ * w, -d, 0}, {farX_ * w, d, 0});
  }
  if (walls_[2].visible) {
    lines(0, {0, farY_ * d, bottom}, {0, farY_ * d, h});
    lines(2, {-w, farY_ * d, 0}, {w, farY_ * d, 0});
  }
}

bool ThreeDChart::isEndOn(const Edge& edge) const {
  return length(view_.project(edge.to) - view_.project(edge.from)) < 1;
}

Point ThreeDChart::outwardAt(const Edge& edge, const Vec3& at) const {
  const Point from = view_.project(edge.from), to = view_.project(edge.to), along = unit(to - from);
  // Steps 20 units outward in the box and sees where that leads on the screen; `side` is how many
  // pixels of it go across the edge.
  const Point way = view_.project(at + edge.out * 20) - view_.project(at);
  const Point across{along.y, -along.x};
  const double side = dot(way, across);
  // Seen nearly end on, as from the front, the way out runs along the edge or vanishes: the labels go straight
  // across it instead, on the side away from the box.
  if (std::abs(side) < 8) {
    // With the edge along (1, 0), a way of (18, 3) has a side of -3, so the labels go straight
    // across along (0, 1). A way of (5, 12) has -12 and is kept as it is. Below half a pixel the
    // sign means little, and the direction from the middle of the box decides.
    const Point center = view_.project({0, 0, -floorDrop() / 2});
    const double away = std::abs(side) >= 0.5 ? side : dot(view_.project(at) - center, across);
    return away < 0 ? across * -1 : across;
  }
  return unit(way);
}

std::array<ThreeDChart::AxisPlacement, 3> ThreeDChart::placeAxes() const {
  std::array<AxisPlacement, 3> placements;
  // The upright axis comes first: a label of the floor's that would lie over one of its labels is left out, so that
  // none stands in the column of the z labels.
  std::vector<Rect> taken;
  for (const int a : {2, 0, 1}) {
    const Axis& axis = axisOf(a);
    const Edge edge = edgeOf(a);
    AxisPlacement& placed = placements[a];
    // The placement stays empty, so such an axis draws no labels.
    if (isEndOn(edge)) continue;
    std::vector<std::pair<Rect, const Axis::Tick*>> labels;
    for (const Axis::Tick& tick : axis.ticks()) {
      const double share = axis.pixelOf(tick.value) / lengths_[a];
      if (share < -1e-6 || share > 1 + 1e-6 || tick.label.empty() || !tick.isMajor) continue;
      const Vec3 at = worldAt(a, share, edge.from);
      const Point out = outwardAt(edge, at);
      const TextBlock block(theme_, tick.label, axis.labelStyle().style);
      // A negative tick length counts as 0 here, as ticks that point inward take no room from the
      // labels.
      const Point anchor = view_.project(at) + out * (std::max(axis.tickLengthOf(true), 0.0) + axis.labelGap() + 1);
      // The pointer is to the axis's own tick, so a placement is good only until the axis is
      // scaled again.
      labels.emplace_back(Rect::at(anchor, block.size(), anchorFor(out)), &tick);
    }
    // Where labels would run into each other, every second one is left out, then every third, and so on.
    std::size_t step = 1;
    // Compares only neighbours among the labels that would stay: with a step of 2, label 2 with 0,
    // 4 with 2 and so on. If all steps fail, the search ends at the number of labels, which leaves
    // the first alone.
    const auto crowded = [&](std::size_t every) {
      for (std::size_t i = every; i < labels.size(); i += every) {
        if (labels[i].first.grown(1).overlaps(labels[i - every].first)) return true;
      }
      return false;
    };
    while (step < labels.size() && crowded(step)) ++step;
    const std::size_t before = taken.size();
    for (std::size_t i = 0; i < labels.size(); i += step) {
      const Rect& place = labels[i].first;
      // Looks only at labels from axes placed before, up to `before`; this axis's own labels were
      // already spaced by the step.
      if (std::any_of(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(before),
                      [&](const Rect& other) { return other.overlaps(place); }))
        continue;
      taken.push_back(place.grown(1));
      placed.labels.push_back(labels[i]);
    }
  }
  return placements;
}

// The edge is copied into the callback, but the view and the lengths are read when it is called,
// so a drawing belongs to the layout it was made in and should be asked for anew after a change.
Axis::Drawing ThreeDChart::drawingOf(int a) const {
  layOut();
  Axis::Drawing drawing;
  drawing.labels = placeAxes()[a].labels;
  const Edge edge = edgeOf(a);
  drawing.out = outwardAt(edge, (edge.from + edge.to) * 0.5);
  drawing.pointOf = [this, a, edge](double value) {
    return view_.project(worldAt(a, axisOf(a).pixelOf(value) / lengths_[a], edge.from));
  };
  return drawing;
}

void ThreeDChart::paintAxis(Painter painter, int a, const AxisPlacement& placed) const {
  const Axis& axis = axisOf(a);
  const Edge edge = edgeOf(a);
  const Point from = view_.project(edge.from), to = view_.project(edge.to);
  const Point along = unit(to - from);
  if (axis.lineWidth() > 0) painter.line(from, to, axis.lineColor(), axis.lineWidth());
  for (const Axis::Tick& tick : axis.ticks()) {
    const double share = axis.pixelOf(tick.value) / lengths_[a];
    if (share < -1e-6 || share > 1 + 1e-6) continue;
    const Vec3 at = worldAt(a, share, edge.from);
    const Point base = view_.project(at);
    const double tickLength = axis.tickLengthOf(tick.isMajor);
    // A negative length is drawn too and points the tick towards the box.
    if (tickLength != 0)
      painter.line(base, base + outwardAt(edge, at) * tickLength, axis.tickColorOf(tick.isMajor),
                   axis.tickWidthOf(tick.isMajor));
  }
  std::vector<Rect> used;
  for (const auto& [place, tick] : placed.labels) {
    const TextBlock block(theme_, tick->label, axis.labelStyle().style);
    block.draw(painter, rounded(place.topLeft()));
    // Grown by the title's gap, so the test for clashes below keeps that distance and not just
    // bare contact.
    used.push_back(place.grown(axis.titleGap()));
  }

  const TextBox& title = axis.titleBox();
  // Seen end on, an axis has no direction for a title to follow, so none is drawn.
  if (title.text.empty() || isEndOn(edge)) return;
  const Vec3 middle = (edge.from + edge.to) * 0.5;
  const Point out = outwardAt(edge, middle);
  TextStyle style = title.style;
  // Along an upright axis the title reads upwards, on either side; across the picture it lies level.
  if (a == 2 && std::abs(along.y) > std::abs(along.x)) style.angle = out.x <= 0 ? 90 : 270;
  const TextBlock block(theme_, title.text, style);
  // Beyond the labels, so that a title across a slanting axis does not read as one of them.
  double reach = std::max(axis.tickLengthOf(true), 0.0) + axis.titleGap() + 1;
  // Measures how far each label's corners reach along the way out from the edge's middle, and
  // starts the title past the furthest. A corner 42 pixels out with a gap of 5 puts it at 47 or
  // more.
  for (const auto& [label, tick] : placed.labels) {
    for (const Point corner : {label.topLeft(), Point{label.right, label.top}, Point{label.left, label.bottom},
                               Point{label.right, label.bottom}})
      reach = std::max(reach, dot(corner - view_.project(middle), out) + axis.titleGap());
  }
  const Point start = view_.project(middle) + out * reach;
  Rect place = Rect::at(start, block.size(), anchorFor(out));
  const auto clashes = [&] {
    return std::any_of(used.begin(), used.end(), [&](const Rect& label) { return place.overlaps(label); });
  };
  // The title's own size can still make it touch a label, so it moves out 2 pixels at a time.
  // After 300 steps, 600 pixels, it is drawn where it is, which bounds the loop.
  for (int step = 0; step < 300 && clashes(); ++step) place = place.moved(out * 2);
  block.draw(painter, rounded(place.topLeft()));
}

}  // namespace vizire
