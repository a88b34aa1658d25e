/*
 * Builds up a chart from the script's settings and turns it into a picture, hot spots, JSON or an
 * encoded file. The setters and adders only store what they are given; places are worked out in
 * layOut, which each way out of the chart goes through before it reads them. layOut takes the
 * frame, the edge and the titles off the chart's box, places the legend and leaves the rest to the
 * kind of chart through layOutContent. picture then paints all parts onto a stack of depths and
 * joins the layers into one scene, which makeChart2 encodes. Kinds of chart add their own parts by
 * overriding the virtual methods that these steps call.
 */
#include "chart/chart.h"

#include "chart/room.h"

#include "core/files.h"
#include "core/limits.h"
#include "paint/raster.h"
#include "text/format.h"
#include "text/markup.h"

namespace vizire {
namespace {

constexpr double titleMargin = 3;

// The side of the chart at which a title stands.
Alignment sideOf(Alignment alignment) {
  switch (alignment) {
    case Alignment::BottomLeft:
    case Alignment::Bottom:
    case Alignment::BottomRight: return Alignment::Bottom;
    case Alignment::Left: return Alignment::Left;
    case Alignment::Right: return Alignment::Right;
    // Everything that is not at the bottom, left or right counts as top, so layOut always has an
    // edge to take the title's band from.
    default: return Alignment::Top;
  }
}

// Layers of a soft edge, each a little further out and together as opaque as the colour.
void paintSoftly(Painter painter, const Rect& rect, const Corners& corners, Rgba color, double blur) {
  // The cap of 16 bounds the fills for a wide blur. A blur of 0 still gives one layer, which then
  // has the rectangle's own size and the colour's own opacity.
  const int layers = std::clamp(ceilToInt(blur), 1, 16);
  // Layers of opacity p painted over each other let (1 - p)^n through, so p is solved from that.
  // With alpha 128 and four layers, 1 - 0.498^(1/4) is about 0.16 for each.
  const double opacity = 1 - std::pow(1 - color.alpha / 255.0, 1.0 / layers);
  for (int i = 0; i < layers; ++i) {
    // The widest layer comes first and the outline lies in the middle: a blur of 4 grows the
    // rectangle by 1.5, 0.5, -0.5 and -1.5, so the colour thickens inwards across the edge.
    const double grow = blur * (0.5 - (i + 0.5) / layers);
    painter.fill(Path::rectangle(rect.grown(grow), corners.grown(grow)),
                 Paint(color.withAlpha(toChannel(opacity * 255))));
  }
}

// An entry is asked for by its number, or by a reference to it as a colour: 0xFFFF0000 + n names entry n.
int entryNumber(int paletteEntry) {
  // A reference is negative as an int, so it has to be recognised before the sign is checked:
  // 0xFFFF0008 arrives as -65528 and gives entry 8. The automatic colour names no entry and is
  // refused with the other negative numbers. There is no upper limit here.
  const Color reference{static_cast<std::uint32_t>(paletteEntry)};
  if (paletteEntry < 0 && reference.isPaletteEntry() && reference != colors::automatic)
    return static_cast<int>(reference.bits & 0xFFFF);
  require(paletteEntry >= 0, "paletteEntry is negative");
  return paletteEntry;
}

}  // namespace

Chart::Chart(Size size, Color bgColor, Color edgeColor, Effect raisedEffect) {
  setSize({size.width}, {size.height});
  background_ = {bgColor, edgeColor, raisedEffect};
}

void Chart::setSize(Length width, Length height) {
  checkPictureSize(width, height);
  // Whole pixels, so that getWidth and getHeight report exactly the size that is laid out and
  // painted.
  size_ = {std::round(width), std::round(height)};
}

void Chart::setBackground(Color bgColor, std::optional<Color> edgeColor, Effect raisedEffect) {
  background_.fill = bgColor;
  update(background_.edge, edgeColor);
  background_.effect = raisedEffect;
}

// The picture is kept and not its name, so a search path set later does not change which one is
// shown.
void Chart::setWallpaper(std::string image) { wallpaper_ = theme_.loadPicture(image); }

void Chart::setBgImage(std::string image, Alignment align) {
  backgroundImage_ = theme_.loadPicture(image);
  backgroundImageAlignment_ = align;
}

void Chart::setTransparentColor(Color color) {
  // A colour that is not plain takes back an earlier choice, and nothing is left out.
  output_.vector.leftOut = color.isPlain() ? std::optional(Rgba::of(color)) : std::nullopt;
}

void Chart::setAntiAlias(bool shapes, TextSmoothing text) {
  theme_.antiAlias = shapes;
  theme_.smoothing = text;
}

void Chart::setRoundedFrame(Color outside, double r1, OrAuto<double> r2, OrAuto<double> r3, OrAuto<double> r4) {
  // An automatic radius passes as 0 here and is resolved by Corners::of. The check comes first, so
  // a refused call leaves the frame as it was.
  require(r1 >= 0 && r2.value_or(0) >= 0 && r3.value_or(0) >= 0 && r4.value_or(0) >= 0, "a radius is negative");
  frame_.outside = outside;
  frame_.corners = Corners::of(r1, r2, r3, r4);
}

void Chart::setThickFrame(Length thickness, std::optional<Color> frameColor, std::optional<Color> outerEdgeColor,
                          std::optional<Color> innerEdgeColor) {
  frame_.thickness = std::round(thickness);
  // Each call replaces all three colours, and one that is not given becomes unset again.
  // paintFrame then derives it from the background's fill as it is at that time.
  frame_.color = frameColor, frame_.outerEdge = outerEdgeColor, frame_.innerEdge = innerEdgeColor;
}

void Chart::setDropShadow(Color color, double offsetX, double offsetY, Length blurRadius) {
  // This value of offsetY stands for "the same as offsetX". It has to be replaced before the check
  // below, which would refuse it as larger than the chart.
  if (offsetY == 0x7FFFFFFF) offsetY = offsetX;
  // chartBox takes the offset off the chart's size, so a shadow as far away as the chart is wide
  // or high would leave no box to draw in.
  require(std::abs(offsetX) < size_.width && std::abs(offsetY) < size_.height, "the shadow is larger than the chart");
  shadow_ = Shadow{color, {std::round(offsetX), std::round(offsetY)}, blurRadius};
}

TextBox& Chart::addTitle2(Alignment alignment, std::string text, std::string font, FontSize fontSize, Color fontColor,
                          Color bgColor, Color edgeColor) {
  // The deque never moves its elements when it grows, so the reference returned here stays good
  // while more titles are added. The texts, lines and tables rely on the same.
  TextBox& title = titles_.emplace_back(*this, theme_);
  title.text = std::move(text);
  title.style.font = std::move(font);
  title.style.size = fontSize;
  title.style.color = fontColor;
  title.alignment = alignment;
  title.margins = {titleMargin, titleMargin, titleMargin, titleMargin};
  title.setBackground(bgColor, edgeColor, {});
  title.z = depth::elements;
  const Alignment side = sideOf(alignment);
  // Titles at the sides are turned to run along their edge, in opposite directions on the left and
  // the right. The caller can still change the angle through the returned box.
  if (side == Alignment::Left || side == Alignment::Right) title.style.angle = side == Alignment::Left ? 90 : 270;
  return title;
}

TextBox& Chart::addTitle(std::string text, std::string font, FontSize fontSize, Color fontColor, Color bgColor,
                         Color edgeColor) {
  return addTitle2(Alignment::Top, std::move(text), std::move(font), fontSize, fontColor, bgColor, edgeColor);
}

TextBox& Chart::addText(double x, double y, std::string text, std::string font, FontSize fontSize, Color fontColor,
                        Alignment alignment, double angle, bool vertical) {
  TextBox& box = texts_.emplace_back(*this, theme_);
  box.text = std::move(text);
  box.style = {.font = std::move(font), .size = fontSize, .color = fontColor, .angle = angle, .isVertical = vertical};
  box.alignment = alignment;
  box.position = Point{x, y};
  box.z = depth::elements;
  return box;
}

Line& Chart::addLine(double x1, double y1, double x2, double y2, Color color, Length lineWidth) {
  Line& line = lines_.emplace_back();
  line.setPos(x1, y1, x2, y2);
  line.color = color;
  line.width = lineWidth;
  line.z = depth::elements;
  return line;
}

LegendBox& Chart::addLegend(double x, double y, bool vertical, std::string font, FontSize fontSize) {
  LegendBox& legend = addLegend2(x, y, vertical ? 1 : 0, std::move(font), fontSize);
  return legend;
}

LegendBox& Chart::addLegend2(double x, double y, int noOfCols, std::string font, FontSize fontHeight) {
  // Made once and kept, so a second call changes only the position, columns and font set below,
  // and other settings made through the earlier reference stay. The entries are asked for through
  // the callback when the legend needs them, so data sets added after this call are included. The
  // callback holds this chart's address.
  if (!legend_) {
    legend_ = std::make_unique<LegendBox>(*this, theme_, [this] { return legendEntries(); });
    legend_->z = depth::legend;
    legend_->extraFields = &extraFields_;
  }
  legend_->position = Point{x, y};
  legend_->columns = std::max(noOfCols, 0);
  legend_->style.font = std::move(font);
  legend_->style.size = fontHeight;
  return *legend_;
}

LegendBox& Chart::getLegend() {
  if (legend_) return *legend_;
  // The content area is known only after a layout, here one without a legend. With a title that
  // takes the top 30 pixels and no frame or edge, the new legend stands at (5, 35).
  layOut();
  return addLegend(contentArea_.left + 5, contentArea_.top + 5, true, "", {10});
}

LegendBox& Chart::layoutLegend() {
  LegendBox& legend = getLegend();
  // getLegend may have only just made the legend, after its own layout, so it needs another one
  // before the caller can read its place.
  layOut();
  return legend;
}

ZtmlTable& Chart::addTable(double x, double y, Alignment alignment, int col, int row) {
  ZtmlTable& table = tables_.emplace_back(*this, theme_, Point{x, y}, alignment, col, row);
  table.z = depth::elements;
  return table;
}

void Chart::setColor(int paletteEntry, Color color) { theme_.palette.set(entryNumber(paletteEntry), {color}); }

void Chart::setColors2(int paletteEntry, Colors colors) { theme_.palette.set(entryNumber(paletteEntry), colors); }

Color Chart::getColor(int paletteEntry) const {
  const int entry = entryNumber(paletteEntry);
  // The setters leave the range to the palette, but here the entry is read directly, so its upper
  // limit is checked first.
  require(entry < limits::paletteEntries, "paletteEntry is out of range");
  return theme_.palette.entry(entry);
}

Color Chart::halfColor(std::optional<Color> color) const {
  // Without a colour this starts from the palette's background colour, not from the fill given to
  // setBackground.
  return theme_.palette.brightened(color.value_or(colors::background), 0.5);
}

Color Chart::autoColor() {
  // The result is a reference to a palette entry and not its present colour, so a later setColor
  // for that entry still takes effect. After the last entry the count starts again at the first
  // data entry.
  const Color color = Color::paletteEntry(colors::firstDataEntry + nextAutoColor_);
  nextAutoColor_ = (nextAutoColor_ + 1) % (limits::paletteEntries - colors::firstDataEntry);
  return color;
}

Color Chart::adjustBrightness(Color color, double brightness) const {
  require(brightness >= 0, "brightness is negative");
  return theme_.palette.brightened(color, brightness);
}

void Chart::setDefaultFonts(std::string normal, std::optional<std::string> bold, std::optional<std::string> italic,
                            std::optional<std::string> boldItalic) {
  theme_.setDefaultFonts(std::move(normal), std::move(bold), std::move(italic), std::move(boldItalic));
}

void Chart::setFontTable(int index, std::string font) { theme_.setFontTable(index, std::move(font)); }

void Chart::setNumberFormat(std::string thousandSeparator, std::string decimalPointChar, std::string signChar) {
  // "~" asks for no mark at all, so setNumberFormat("~", ".", "-") leaves the thousands
  // unseparated.
  const auto orNone = [](std::string mark) { return mark == "~" ? std::string() : mark; };
  own_.thousands = orNone(thousandSeparator);
  own_.decimalPoint = orNone(decimalPointChar);
  own_.minus = orNone(signChar);
  ownNotation_ |= numberMarks;
  takeNotation(theme_.notation);
}

void Chart::setMonthNames(Texts names) {
  require(names.size() >= 12, "names has fewer than twelve months");
  // Names beyond the twelfth are dropped, while too few are refused above before anything has
  // changed.
  names.resize(12);
  own_.months = std::move(names);
  ownNotation_ |= monthNames;
  takeNotation(theme_.notation);
}

void Chart::setWeekDayNames(Texts names) {
  require(names.size() >= 7, "names has fewer than seven days");
  names.resize(7);
  own_.weekDays = std::move(names);
  ownNotation_ |= weekDayNames;
  takeNotation(theme_.notation);
}

void Chart::setAMPM(std::string am, std::string pm) {
  own_.am = std::move(am);
  own_.pm = std::move(pm);
  ownNotation_ |= amAndPm;
  takeNotation(theme_.notation);
}

void Chart::takeNotation(const Notation& holders) {
  // The setters pass this chart's own notation as the holder's, so the work is done on a copy.
  // Only the parts flagged in ownNotation_ are put back over it: after setNumberFormat and setAMPM
  // the flags are 1 | 8 = 9, and just the month and weekday names come from the holder.
  Notation taken = holders;
  if (ownNotation_ & numberMarks) {
    taken.thousands = own_.thousands;
    taken.decimalPoint = own_.decimalPoint;
    taken.minus = own_.minus;
  }
  if (ownNotation_ & monthNames) taken.months = own_.months;
  if (ownNotation_ & weekDayNames) taken.weekDays = own_.weekDays;
  if (ownNotation_ & amAndPm) taken.am = own_.am, taken.pm = own_.pm;
  // A holder may pass the same notation on again and again. Returning here keeps that from
  // advancing the revision and so making layouts out of date for nothing.
  if (taken == theme_.notation) return;
  theme_.notation = std::move(taken);
  // What was laid out with the notation before is out of date, though no request has changed it.
  Session::current().advanceRevision();
}

std::string Chart::formatValue(Datum value, std::string format) const {
  return vizire::formatValue(Field(value.value), format, theme_.notation);
}

Rect Chart::chartBox() const {
  const Rect whole = Rect::at({}, size_);
  if (!shadow_) return whole;
  const Point offset = shadow_->offset;
  // Room is taken on the side the shadow falls to. An 800 x 500 chart with the offset (6, -4) gets
  // a box from (0, 4) to (794, 500). The blur takes no room of its own.
  return whole.shrunk(
      {std::max(-offset.x, 0.0), std::max(offset.x, 0.0), std::max(-offset.y, 0.0), std::max(offset.y, 0.0)});
}

void Chart::layOut() const {
  // The work is done again only when something has changed since the last time, so callers may ask
  // for a layout freely. The results go to mutable members and into the parts themselves, which is
  // why this can be const.
  laidOut_.get([this] {
    Rect area = chartBox().grown(-frame_.thickness);
    if (!theme_.palette.isInvisible(background_.edge)) area = area.grown(-1);
    // Titles take their bands in the order they were added, each from what the earlier ones left.
    // A left title added after a top one starts below it; added before, it has the full height and
    // the top one starts beside it.
    for (const TextBox& title : titles_) {
      const Alignment side = sideOf(title.alignment);
      const bool isAcross = side == Alignment::Top || side == Alignment::Bottom;
      const Size own = title.size();
      const Size band = isAcross ? Size{title.width.value_or(area.width()), own.height}
                                 : Size{own.width, title.height.value_or(area.height())};
      Rect place = Rect::at(area.point(side), title.fixedSize.value_or(band), side);
      if (title.position) place = Rect::at(*title.position, place.size());
      title.setPlace(place);
      // A title that was given a position, or that has no text, gets a place but takes nothing
      // from the area.
      if (title.position || title.text.empty()) continue;
      if (side == Alignment::Top) area.top = place.bottom;
      if (side == Alignment::Bottom) area.bottom = place.top;
      if (side == Alignment::Left) area.left = place.right;
      if (side == Alignment::Right) area.right = place.left;
    }
    for (const TextBox& text : texts_) text.setPlace(text.placeAt(text.position.value_or(Point{})));
    if (legend_) placeLegend(area);
    for (const ZtmlTable& table : tables_) table.layOut();
    // The content is first laid out in the whole area, because reaches can answer only for content
    // that has been placed. It is laid out again only if it does run into the legend.
    contentArea_ = area;
    layOutContent();
    // The legend keeps its room, as a title does, where the content would otherwise reach under it.
    if (legend_) {
      const Rect room = beside(area, legend_->place(), [this](Size size) { return plotFit(size); });
      // Where beside gives back the whole area there is nothing to gain, and the second layout is
      // saved.
      const bool isSmaller =
          room.left != area.left || room.top != area.top || room.right != area.right || room.bottom != area.bottom;
      if (isSmaller && reaches(legend_->place())) {
        contentArea_ = room;
        layOutContent();
      }
    }
    return true;
  });
}

// The legend stays within the picture, and within what the titles leave where it stands there. Where it does not
// fit from its place, a row wraps and a column flows into the next before the legend moves, and only what cannot
// fit at all gets smaller. Beside a plot that the script placed, a legend that would reach over the plot keeps to
// the part of the picture that the plot leaves on its side, where it has room there or none where it stands.
void Chart::placeLegend(const Rect& area) const {
  const Point at = legend_->position.value_or(Point{});
  const Point share = shareOf(legend_->alignment);
  // The room from its place to the edge it grows towards, or the whole width or height where that is too little.
  const auto roomAlong = [](double part, double from, double low, double high) {
    // For bounds from 0 to 800 and a place at 100, a legend that grows to the right has 700, one
    // that grows to the left has 100, and a centred one has 200, twice the shorter way.
    const double room = part <= 0 ? high - from : part >= 1 ? from - low : 2 * std::min(from - low, high - from);
    // Less than a quarter counts as too little: of 800, the 100 above gives way to the full 800,
    // while 200 is just enough and stays.
    return room < (high - low) / 4 ? high - low : std::min(room, high - low);
  };
  const auto placeWithin = [&](const Rect& bounds) {
    // The room is state of the legend and decides how its entries are laid out, so it must be set
    // before placeAt. Each call overwrites what the last one set.
    legend_->room = {roomAlong(share.x, at.x, bounds.left, bounds.right),
                     roomAlong(share.y, at.y, bounds.top, bounds.bottom)};
    legend_->movedRoom = bounds.size();
    return legend_->placeAt(at);
  };
  const Rect whole = chartBox();
  // A legend placed outside what the titles leave, for instance over a title, may use the whole
  // box.
  Rect bounds = area.contains(at) ? area : whole;
  const Rect wanted = placeWithin(bounds);
  // Half a pixel of tolerance keeps rounding from counting as not fitting.
  const bool fits = wanted.left >= bounds.left - 0.5 && wanted.top >= bounds.top - 0.5 &&
                    wanted.right <= bounds.right + 0.5 && wanted.bottom <= bounds.bottom + 0.5;
  const std::optional<Rect> plot = placedPlot();
  if (plot && !plot->contains(at) && (!fits || reachesPlacedPlot(wanted))) {
    // The parts above, below, left and right of the plot, each across the full bounds, so they
    // overlap at the corners. A place above and to the left of the plot lies in two of them, and
    // the one that holds more of the wanted box wins.
    const Rect sides[] = {
        {bounds.left, bounds.top, bounds.right, std::min(plot->top, bounds.bottom)},
        {bounds.left, std::max(plot->bottom, bounds.top), bounds.right, bounds.bottom},
        {bounds.left, bounds.top, std::min(plot->left, bounds.right), bounds.bottom},
        {std::max(plot->right, bounds.left), bounds.top, bounds.right, bounds.bottom},
    };
    const Rect* best = nullptr;
    // Below zero, so that a side which holds the place but none of the wanted box can still be
    // chosen.
    double bestShare = -1;
    for (const Rect& side : sides) {
      if (side.isEmpty() || !side.contains(at)) continue;
      const Rect shared = side.intersection(wanted);
      const double held = shared.isEmpty() ? 0 : shared.width() * shared.height();
      if (held > bestShare) best = &side, bestShare = held;
    }
    // A legend that fits where the script put it stays there, over the plot, unless the side holds it as well.
    if (best) {
      // Tries the side's room. If the entries would have to shrink there although the legend
      // fitted before, the old room is put back below, since this call has already replaced it.
      placeWithin(*best);
      if (!fits || !legend_->layOutEntries().isSmaller)
        bounds = *best;
      else
        placeWithin(bounds);
    }
  }
  // Placed afresh, because the room may have changed since the wanted box was computed.
  legend_->setPlace(movedInside(legend_->placeAt(at), bounds));
}

Point Chart::absoluteOffset() const {
  Point offset;
  int depth = 0;
  // Sums the offsets from this chart outwards: one at (10, 20) in a holder at (100, 50) is at
  // (110, 70), and a chart that nothing holds is at (0, 0). The walk ends where a holder has gone,
  // and the depth limit ends it in any case.
  for (std::shared_ptr<const Chart> chart = lifeline_; chart && chart->placement && depth < limits::nestedCharts;
       ++depth) {
    offset = offset + chart->placement->offset;
    chart = chart->placement->holder.lock();
  }
  return offset;
}

void Chart::paintBackground(Painter painter) const {
  const Rect box = chartBox();
  const Corners corners = frame_.corners;
  if (shadow_) {
    paintSoftly(painter, box.moved(shadow_->offset), corners, theme_.palette.flat(shadow_->color), shadow_->blur);
  }
  BoxStyle style = background_;
  style.corners = corners;
  style.edge = colors::transparent;  // drawn with the frame, over titles that reach into a rounded corner
  paintBox(painter, box, style);
  if (wallpaper_) {
    // The wallpaper is turned into pixels once and repeated from the box's corner, so the tiles
    // move with the box when a shadow shifts it.
    const auto tile = std::make_shared<Bitmap>(rasterize(wallpaper_));
    painter.fill(Path::rectangle(box, corners), Pattern::of(tile, box.topLeft()));
  }
  if (backgroundImage_) {
    // The image keeps its own size and is not scaled to the box. What reaches beyond the rounded
    // outline is clipped.
    const Rect place = Rect::at(box.point(backgroundImageAlignment_), backgroundImage_.size, backgroundImageAlignment_);
    painter.clipped(Path::rectangle(box, corners),
                    [&](Painter inside) { inside.picture(backgroundImage_, place.topLeft()); });
  }
}

void Chart::paintFrame(Painter painter) const {
  const Rect box = chartBox();
  if (frame_.thickness > 0) {
    const Color color = frame_.color.value_or(background_.fill);
    const Rect inner = box.grown(-frame_.thickness);
    // With the even-odd rule the inner rectangle is a hole in the outer one, so only the ring
    // between them is filled. A thickness of 5 turns a corner radius of 10 into 5 on the inside.
    painter.fill(
        Path::rectangle(box, frame_.corners).append(Path::rectangle(inner, frame_.corners.grown(-frame_.thickness))),
        color, FillRule::EvenOdd);
    const Color shade = theme_.palette.brightened(color, 0.75);
    // Half a pixel inwards, so that a line one pixel wide covers the box's outermost pixels
    // instead of straddling its border. The inner edge is moved half a pixel the other way, onto
    // the ring.
    painter.stroke(Path::rectangle(box.grown(-0.5), frame_.corners.grown(-0.5)), frame_.outerEdge.value_or(shade));
    painter.stroke(Path::rectangle(inner.grown(0.5), frame_.corners.grown(0.5 - frame_.thickness)),
                   frame_.innerEdge.value_or(shade));
  }
  if (!frame_.corners.areSquare()) {
    // Fills what lies between the square and the rounded outline. This covers whatever was painted
    // into the corners, so it has to come after the content.
    painter.fill(Path::rectangle(box).append(Path::rectangle(box, frame_.corners)), frame_.outside, FillRule::EvenOdd);
  }
  // A thick frame has edges of its own, which cover this one.
  if (frame_.thickness <= 0 && !theme_.palette.isInvisible(background_.edge))
    painter.stroke(Path::rectangle(box.grown(-0.5), frame_.corners.grown(-0.5)), background_.edge);
}

DrawArea& Chart::getDrawArea() {
  // The session owns the surface and the chart keeps a plain pointer to it. It is made on the
  // first call, at the size the chart has then, and later calls return the same one.
  if (!canvas_) canvas_ = &Session::current().adoptFor(*this, std::make_unique<DrawArea>(size_, colors::transparent));
  return *canvas_;
}

DrawArea& Chart::makeChart3() {
  if (!snapshot_) snapshot_ = &Session::current().adoptFor(*this, std::make_unique<DrawArea>());
  // Every call renews the picture in the same surface, so a reference from an earlier call shows
  // the newest state too.
  snapshot_->show(picture());
  return *snapshot_;
}

DrawArea& Chart::initDynamicLayer() {
  if (!dynamicLayer_) dynamicLayer_ = &Session::current().adoptFor(*this, std::make_unique<DrawArea>());
  // Each call starts with an empty layer of the chart's present size; what was drawn on it before
  // is gone.
  dynamicLayer_->setSize({size_.width}, {size_.height}, colors::transparent);
  showsDynamicLayer_ = true;
  return *dynamicLayer_;
}

void Chart::removeDynamicLayer() {
  showsDynamicLayer_ = false;
  // The surface is emptied rather than given up, since the script may still hold it and
  // initDynamicLayer uses it again.
  if (dynamicLayer_) dynamicLayer_->setSize({1}, {1}, colors::transparent);
}

Picture Chart::picture() const {
  layOut();
  DepthStack stack;
  paintBackground(Painter(stack, depth::background, theme_));
  paintContent(stack);
  // A title in a corner keeps clear of the rounding there.
  const Corners& round = frame_.corners;
  // Left and right each take the larger radius of their two corners: with 20 at the top left and
  // 10 at the bottom left, titles keep 20 clear on the left.
  const Margins clearOfCorners{std::max(round.topLeft, round.bottomLeft), std::max(round.topRight, round.bottomRight)};
  for (const TextBox& title : titles_) title.paint(Painter(stack, title.z, theme_), title.place(), clearOfCorners);
  for (const TextBox& text : texts_) text.paint(Painter(stack, text.z, theme_), text.place());
  for (const Line& line : lines_) line.paint(Painter(stack, line.z, theme_));
  if (legend_) legend_->paint(Painter(stack, legend_->z, theme_), legend_->place());
  for (const ZtmlTable& table : tables_) table.paint(Painter(stack, table.z, theme_));
  const Painter front(stack, depth::chartFront, theme_);
  // Both surfaces share one depth, where the later one covers the earlier, so the dynamic layer
  // has to come second.
  if (canvas_) front.picture(canvas_->picture(), {});
  if (showsDynamicLayer_) front.picture(dynamicLayer_->picture(), {});
  paintFrame(Painter(stack, depth::frame, theme_));

  auto scene = std::make_shared<Scene>();
  for (auto& [z, layer] : stack) scene->append(std::move(layer));
  return {size_, std::move(scene)};
}

std::vector<HotSpot> Chart::hotSpots() const {
  std::vector<HotSpot> spots;
  forEachHotSpot([&](const HotSpot& spot) { spots.push_back(spot); });
  return spots;
}

void Chart::forEachHotSpot(const SpotVisitor& visit) const {
  layOut();
  // This base version knows only the legend's spots, which exist once it has been laid out.
  // Without a legend there are none.
  if (!legend_) return;
  for (const HotSpot& spot : legend_->laidSpots().spots()) visit(spot);
}

std::string Chart::getHTMLImageMap(std::string url, std::optional<std::string> queryFormat,
                                   std::optional<std::string> extraAttr, std::optional<double> offsetX,
                                   std::optional<double> offsetY) const {
  return htmlImageMap([&](const SpotVisitor& visit) { forEachHotSpot(visit); }, std::move(url), std::move(queryFormat),
                      std::move(extraAttr), offsetX, offsetY, theme_.notation);
}

Json Chart::metrics() const {
  layOut();
  const Rect& area = contentArea_;
  // The content area is written as left, top, width and height, not as two corners.
  return Json::object()
      .set("width", getWidth())
      .set("height", getHeight())
      .set("offsetX", getAbsOffsetX())
      .set("offsetY", getAbsOffsetY())
      .set("contentArea", Json::array().append(area.left).append(area.top).append(area.width()).append(area.height()));
}

Json Chart::model(bool withHotSpots) const {
  layOut();
  Json titles = Json::array(), legend = Json::array();
  for (const TextBox& title : titles_) titles.append(plainText(title.text));
  if (legend_) {
    for (const HotSpot& spot : legend_->laidSpots().spots()) {
      const std::optional<Field> name = spot.fields("dataSetName");
      // An entry without a name adds an empty string instead of being skipped, so the list keeps
      // step with the legend's spots.
      legend.append(name && name->text ? *name->text : "");
    }
  }
  Json model = Json::object().set("width", getWidth()).set("height", getHeight()).set("titles", titles);
  model.set("legend", legend);
  if (withHotSpots) {
    Json spots = Json::array();
    forEachHotSpot([&](const HotSpot& spot) {
      spots.append(Json::object()
                       .set("area", spot.area({}))
                       .set("query", expand(spot.query.text(), spot.fields, theme_.notation, escapedForUrl)));
    });
    model.set("hotSpots", spots);
  }
  return model;
}

std::string Chart::getChartMetrics() const { return metrics().text(); }

std::string Chart::getJsChartModel(std::string options) const {
  bool withHotSpots = false;
  for (const std::string_view option : split(options, ';')) {
    // An unknown option fails instead of being passed over. Case does not matter, so "hotspots"
    // works as well.
    if (lowerCase(option) != "hotspots") fail("\"" + std::string(option) + "\" is not an option; there is hotSpots");
    withHotSpots = true;
  }
  return model(withHotSpots).text();
}

Bytes Chart::makeChart2(ImageFormat format) const { return encode(picture(), format, output_); }

int Chart::makeChart(std::string filename) const {
  // A name whose ending tells no format gives PNG. The chart is drawn and encoded before writeFile
  // is called, so a chart that fails to draw leaves an existing file alone.
  const ImageFormat format = formatOfFile(filename).value_or(ImageFormat::Png);
  return writeFile(filename, makeChart2(format)) ? 1 : 0;
}

}  // namespace vizire
