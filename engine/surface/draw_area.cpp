/*
 * Collects drawing calls as a list of shapes over an optional bitmap, and turns the two into a
 * picture for output or for other surfaces. The drawing methods pass a callback to draw, which
 * applies the clip and adds to shapes_. Work on single pixels goes through pixels, which first
 * burns the waiting shapes into base_, and become swaps in a whole new bitmap. A dynamic layer
 * sets the finished picture aside in beneathLayer_ and draws on a transparent surface over it;
 * picture joins both, while pixels works on the layer alone.
 */
#include "surface/draw_area.h"

#include "core/files.h"
#include "core/limits.h"
#include "paint/box_style.h"
#include "paint/raster.h"

namespace vizire {

DrawArea::DrawArea(Size size, Color background) { setSize({size.width}, {size.height}, background); }

// Starts the surface afresh: pixels, shapes and clip are dropped, while the theme, the output
// settings and an open dynamic layer stay.
void DrawArea::setSize(Length width, Length height, Color bgColor) {
  // The check comes before the first assignment, so a size that it refuses leaves the members
  // untouched.
  checkPictureSize(std::round(width), std::round(height));
  width_ = roundToInt(width), height_ = roundToInt(height);
  background_ = flat(bgColor);
  base_ = nullptr;
  shapes_ = {};
  clip_.reset();
}

// Replaces the earlier clip rather than narrowing it. It holds for later drawing and flood fills,
// until setSize drops it.
void DrawArea::setClipRect(double left, double top, double right, double bottom) {
  clip_ = Rect::spanning({left, top}, {right, bottom});
}

Picture DrawArea::layerPicture() const {
  const auto scene = std::make_shared<Scene>();
  const Rect whole = Rect::at({}, {double(width_), double(height_)});
  // The picture shares the bitmap instead of copying it. That raises the use count, which pixels
  // looks at before it lets anyone write.
  if (base_) scene->add(item::Image{base_, whole});
  // The background matters only without a bitmap, because rasterizing has already painted it into
  // base_. A fully transparent one adds no shape.
  if (!base_ && background_.alpha) scene->add(item::Fill{Path::rectangle(whole), Paint(background_)});
  scene->append(shapes_);
  return {whole.size(), scene};
}

Picture DrawArea::picture() const {
  if (!beneathLayer_) return layerPicture();
  const auto scene = std::make_shared<Scene>();
  // The order of the groups is the order of painting: what lies beneath goes first, the layer
  // covers it.
  scene->add(item::Group{beneathLayer_->scene, {}, std::nullopt});
  scene->add(item::Group{layerPicture().scene, {}, std::nullopt});
  return {beneathLayer_->size, scene};
}

// The picture becomes a single shape on a transparent surface. As setSize has dropped the clip,
// all of it is shown.
void DrawArea::show(const Picture& picture) {
  setSize({picture.size.width}, {picture.size.height}, colors::transparent);
  draw([&](Painter painter) { painter.picture(picture, {}); });
}

// The one way by which shapes get into shapes_. The clip is wrapped around whatever the callback
// paints, so callers need not think of it.
void DrawArea::draw(const std::function<void(Painter)>& paint) {
  const Painter painter(shapes_, theme_);
  if (clip_) {
    painter.clipped(Path::rectangle(*clip_), paint);
  } else {
    paint(painter);
  }
  // Checked after the callback has ended, so the shapes are not flattened while a painter is still
  // adding to them.
  keepShapesFew();
}

void DrawArea::keepShapesFew() {
  // Called for its side effect: the shapes become pixels and the list starts again from empty.
  if (shapes_.weight() > limits::shapes) pixels();
}

void DrawArea::become(Bitmap bitmap) {
  // The size must be read before the next line moves the bitmap away. The clip is left as it is.
  width_ = bitmap.width(), height_ = bitmap.height();
  base_ = std::make_shared<Bitmap>(std::move(bitmap));
  shapes_ = {};
}

// Afterwards base_ exists, belongs to this surface alone and holds every shape, so callers may
// write to it. The reference lasts until become or setSize replaces the bitmap.
Bitmap& DrawArea::pixels() {
  // Pictures that were handed out share the pixels, and must not see them change.
  if (!base_ || !shapes_.items().empty() || base_.use_count() > 1) become(rasterize(layerPicture()));
  return *base_;
}

void DrawArea::resize(Length newWidth, Length newHeight, Filter f, double blur) {
  // Both comparisons are false for NaN, so that is refused as well. The check runs before pixels
  // flattens anything.
  require(blur > 0 && blur <= limits::filterBlur, "blur is out of range");
  become(resized(pixels(), roundToInt(newWidth), roundToInt(newHeight), {f, blur}));
}

// The function maps backwards: for a point of the result it tells which point of the present
// pixels to take. So each caller passes the inverse of the movement it wants.
void DrawArea::transform(const std::function<Point(Point)>& origin, Color background, Sampling sampling) {
  require(sampling.blur > 0 && sampling.blur <= limits::filterBlur, "blur is out of range");
  become(warped(pixels(), origin, flat(background), sampling));
}

void DrawArea::move(double xOffset, double yOffset, Color bgColor, Filter ft, double blur) {
  // With an xOffset of 10, the result at x = 15 comes from x = 5, hence the minus.
  transform([=](Point p) { return p - Point{xOffset, yOffset}; }, bgColor, {ft, blur});
}

void DrawArea::rotate(double angle, Color bgColor, OrAuto<double> cx, OrAuto<double> cy, Filter ft, double blur) {
  // Without a given center the surface turns about its middle, such as (100, 50) for 200 by 100.
  // Each coordinate falls back on its own.
  const Point center{cx.value_or(width_ / 2.0), cy.value_or(height_ / 2.0)};
  // The angle is negated because the function leads from the result back to the source.
  transform([=](Point p) { return center + turned(p - center, -angle); }, bgColor, {ft, blur});
}

void DrawArea::hFlip() { pixels().flipHorizontally(); }
void DrawArea::vFlip() { pixels().flipVertically(); }

void DrawArea::clone(DrawArea& d, double x, double y, Alignment align, OrAuto<Length> newWidth,
                     OrAuto<Length> newHeight, Filter ft, double blur) const {
  // Built before anything is drawn on d, so d may be this same surface. Unless a new size is asked
  // for, shapes arrive in d as shapes.
  Picture copy = picture();
  if (newWidth || newHeight) {
    require(blur > 0 && blur <= limits::filterBlur, "blur is out of range");
    // A side that is not given keeps the surface's own length, not its proportion: 200 by 100 with
    // a newWidth of 50 gives 50 by 100.
    const int width = roundToInt(newWidth.value_or(Length{double(width_)}));
    const int height = roundToInt(newHeight.value_or(Length{double(height_)}));
    copy = Picture::of(std::make_shared<Bitmap>(resized(rasterize(copy), width, height, {ft, blur})));
  }
  // The alignment says which part of the copy lies on (x, y); the painter needs the top left
  // corner worked out from it.
  const Point corner = Rect::at({x, y}, copy.size, align).topLeft();
  d.draw([&](Painter painter) { painter.picture(copy, corner); });
}

void DrawArea::merge(const DrawArea& d, double x, double y, Alignment align, int transparency) {
  require(transparency >= 0 && transparency <= 255, "transparency is not from 0 to 255");
  const Picture other = d.picture();
  const Point corner = Rect::at({x, y}, other.size, align).topLeft();
  // Transparency runs against opacity: 0 gives 1, 51 gives 0.8 and 255 gives 0.
  draw([&](Painter painter) { painter.picture(other, corner, 1 - transparency / 255.0); });
}

void DrawArea::tile(const DrawArea& d, int transparency) {
  require(transparency >= 0 && transparency <= 255, "transparency is not from 0 to 255");
  const Picture other = d.picture();
  // All tiles go into one draw call, so the limit on shapes is looked at once, after the last
  // tile. They start at the top left, and the last ones may stick out: on a width of 100, tiles of
  // 40 start at 0, 40 and 80.
  draw([&](Painter painter) {
    for (int y = 0; y < height_; y += d.height_) {
      for (int x = 0; x < width_; x += d.width_)
        painter.picture(other, {double(x), double(y)}, 1 - transparency / 255.0);
    }
  });
}

// A pixel is kept as a square of side 1 whose top left corner is (x, y), so it does not force the
// shapes into pixels.
void DrawArea::pixel(int x, int y, Color c) {
  draw([&](Painter painter) { painter.fill(Rect{double(x), double(y), x + 1.0, y + 1.0}, c); });
}

Color DrawArea::getPixel(int x, int y) {
  // Must come before the row is indexed, and spares the flattening for points outside.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return colors::transparent;
  // With a layer open the joined picture is rasterized anew on each call. Otherwise pixels keeps
  // its result, and further reads without drawing in between are cheap.
  return beneathLayer_ ? rasterize(picture()).row(y)[x].color() : pixels().row(y)[x].color();
}

void DrawArea::hline(double x1, double x2, double y, Color c) {
  draw([&](Painter painter) { painter.line({x1, y}, {x2, y}, c); });
}

void DrawArea::vline(double y1, double y2, double x, Color c) {
  draw([&](Painter painter) { painter.line({x, y1}, {x, y2}, c); });
}

void DrawArea::line(double x1, double y1, double x2, double y2, Color c, Length lineWidth) {
  draw([&](Painter painter) { painter.line({x1, y1}, {x2, y2}, c, lineWidth); });
}

void DrawArea::arc(double cx, double cy, Length rx, Length ry, double a1, double a2, Color c) {
  draw([&](Painter painter) { painter.stroke(Path().arc({cx, cy}, {rx, ry}, a1, a2), c); });
}

// Both corners' pixels are inside.
void DrawArea::rect(double x1, double y1, double x2, double y2, Color edgeColor, Color fillColor, Effect raisedEffect) {
  // Coordinates name pixels here, not the lines between them: from 10 to 20 is 11 pixels, so the
  // box needs one more than the difference.
  const Rect box = Rect::spanning({x1, y1}, {x2, y2}).grown(Margins{0, 1, 0, 1});
  draw([&](Painter painter) { paintBox(painter, box, {fillColor, edgeColor, raisedEffect}); });
}

void DrawArea::polygon(Series xs, Series ys, Color edgeColor, Color fillColor) {
  std::vector<Point> points;
  // Points are paired up to the shorter series: 3 xs and 5 ys make 3 points.
  for (std::size_t i = 0; i < std::min(xs.size(), ys.size()); ++i) points.push_back({xs[i], ys[i]});
  draw([&](Painter painter) { painter.shape(Path::polygon(points), fillColor, edgeColor); });
}

void DrawArea::polyShape(Series xy, Color edgeColor, Color fillColor) {
  Series xs, ys;
  // The values alternate x and y, and a last one without a partner is left out: 5 values make 2
  // points. Adding to i, rather than subtracting from the unsigned size, keeps an empty series
  // from wrapping around.
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) xs.push_back(xy[i]), ys.push_back(xy[i + 1]);
  polygon(std::move(xs), std::move(ys), edgeColor, fillColor);
}

// The side of a box in depth: the line from one point to the other, moved by the depth.
void DrawArea::surface(double x1, double y1, double x2, double y2, double depthX, double depthY, Color edgeColor,
                       Color fillColor) {
  const Point a{x1, y1}, b{x2, y2}, depth{depthX, depthY};
  // The corners go round the outline. Swapping the last two would make the sides cross.
  draw([&](Painter painter) { painter.shape(Path::polygon({a, b, b + depth, a + depth}), fillColor, edgeColor); });
}

void DrawArea::sector(double cx, double cy, Length rx, Length ry, double a1, double a2, Color edgeColor,
                      Color fillColor) {
  draw([&](Painter painter) { painter.shape(Path::sector({cx, cy}, {rx, ry}, a1, a2), fillColor, edgeColor); });
}

// The curved side of a sector in depth: its arc, and the same arc moved by the depth.
void DrawArea::cylinder(double cx, double cy, Length rx, Length ry, double a1, double a2, double depthX, double depthY,
                        Color edgeColor, Color fillColor) {
  const Point center{cx, cy}, depth{depthX, depthY};
  Path side = Path().arc(center, {rx, ry}, a1, a2);
  // The moved arc runs from a2 back to a1, so it begins next to where the first one ended and the
  // outline does not cross itself.
  const Path back = Path().arc(center + depth, {rx, ry}, a2, a1);
  for (std::size_t i = 0; i < back.points().size(); ++i) side.lineTo(back.points()[i]);
  side.close();
  draw([&](Painter painter) { painter.shape(side, fillColor, edgeColor); });
}

void DrawArea::circle(double cx, double cy, Length rx, Length ry, Color edgeColor, Color fillColor) {
  draw([&](Painter painter) { painter.shape(Path::ellipse({cx, cy}, {rx, ry}), fillColor, edgeColor); });
}

namespace {

// The colour of a paint at a pixel.
Rgba paintAt(const Palette& palette, Color color, Point point) {
  const Brush::Definition* brush = Brush::of(palette.resolved(color));
  const Paint* paint = brush ? std::get_if<Paint>(brush) : nullptr;
  return paint && paint->shader ? paint->shader->at(point) : palette.flat(color);
}

// The region has one byte per pixel, row by row, with zero for pixels to leave alone. In a bitmap
// 100 wide, pixel (3, 2) is entry 203.
void paintRegion(Bitmap& bitmap, const std::vector<std::uint8_t>& region, const Palette& palette, Color color) {
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      // The cast comes before the product, so the index is worked out in size_t and not in int.
      if (!region[static_cast<std::size_t>(y) * bitmap.width() + x]) continue;
      const Rgba paint = paintAt(palette, color, pixelCenter(x, y));
      // A translucent paint mixes with the pixel that is there instead of replacing it.
      blend(bitmap.row(y)[x], paint, paint.alpha);
    }
  }
}

}  // namespace

// Fills the connected pixels that have exactly the colour of the start, so softened edges with
// slightly other colours stop it. The whole region is found before the first pixel is painted, so
// new paint cannot mislead the search.
void DrawArea::fill(int x, int y, Color color) {
  Bitmap& bitmap = pixels();
  if (!bitmap.contains(x, y)) return;
  const Rgba target = bitmap.row(y)[x];
  const Rect bounds = clip_.value_or(Rect::at({}, bitmap.size()));
  paintRegion(bitmap, connectedRegion(bitmap, x, y, bounds, [&](Rgba pixel) { return pixel == target; }),
              theme_.palette, color);
}

// Here the search spreads over every colour but the border's, which is first made flat so that it
// can be compared with pixels.
void DrawArea::fill2(int x, int y, Color color, Color borderColor) {
  Bitmap& bitmap = pixels();
  if (!bitmap.contains(x, y)) return;
  const Rgba border = flat(borderColor);
  const Rect bounds = clip_.value_or(Rect::at({}, bitmap.size()));
  paintRegion(bitmap, connectedRegion(bitmap, x, y, bounds, [&](Rgba pixel) { return !(pixel == border); }),
              theme_.palette, color);
}

// The block's measured size and the alignment give the top left corner from which it is drawn.
void DrawArea::drawTextAt(const TextBlock& block, Point anchor, Alignment alignment, Color color) {
  draw([&](Painter painter) { block.draw(painter, Rect::at(anchor, block.size(), alignment).topLeft(), color); });
}

void DrawArea::text(std::string str, std::string font, FontSize fontSize, double x, double y, Color color) {
  drawTextAt(TextBlock(theme_, str, {.font = std::move(font), .size = fontSize, .color = color}), {x, y},
             Alignment::TopLeft, color);
}

// A missing or negative font index becomes 0, and a width of 0 stands for none given. The
// alignment serves twice: it places the block at (x, y), and its horizontal share justifies the
// lines within.
void DrawArea::text2(std::string str, std::string font, std::optional<int> fontIndex, FontSize fontHeight,
                     std::optional<FontSize> fontWidth, double angle, bool vertical, double x, double y, Color color,
                     Alignment alignment) {
  const TextStyle style{.font = std::move(font),
                        .faceIndex = std::max(fontIndex.value_or(0), 0),
                        .size = fontHeight,
                        .width = fontWidth.value_or(FontSize{0}),
                        .color = color,
                        .angle = angle,
                        .isVertical = vertical,
                        .justification = shareOf(alignment).x};
  drawTextAt(TextBlock(theme_, str, style), {x, y}, alignment, color);
}

// Nothing is drawn yet. The caller can measure the block first, and gives the colour and place
// when drawing it.
std::unique_ptr<TTFText> DrawArea::text3(std::string str, std::string font, FontSize fontSize) {
  return std::make_unique<TTFText>(*this, TextBlock(theme_, str, {.font = std::move(font), .size = fontSize}));
}

// Takes the same defaults as text2, but no justification, as the alignment is known only when the
// block is drawn.
std::unique_ptr<TTFText> DrawArea::text4(std::string text, std::string font, std::optional<int> fontIndex,
                                         FontSize fontHeight, std::optional<FontSize> fontWidth, double angle,
                                         bool vertical) {
  const TextStyle style{.font = std::move(font),
                        .faceIndex = std::max(fontIndex.value_or(0), 0),
                        .size = fontHeight,
                        .width = fontWidth.value_or(FontSize{0}),
                        .angle = angle,
                        .isVertical = vertical};
  return std::make_unique<TTFText>(*this, TextBlock(theme_, text, style));
}

// Goes through the surface's draw, so the clip in force at this moment applies, not the one from
// when the block was made.
void TTFText::draw(double x, double y, Color color, Alignment alignment) {
  surface_->draw([&](Painter painter) {
    block_.draw(painter, Rect::at({x, y}, block_.size(), alignment).topLeft(), color);
  });
}

bool DrawArea::load(std::string filename) {
  const std::optional<Bytes> file = readFile(filename, theme_.searchPath);
  std::optional<Bitmap> bitmap = file ? decodeImage(*file) : std::nullopt;
  if (!bitmap) return false;
  // An open layer ends without being merged. If it stayed, picture would still put the old content
  // beneath the loaded image.
  beneathLayer_.reset();
  become(std::move(*bitmap));
  return true;
}

// Like load, but the caller names the format instead of leaving it to the decoder.
bool DrawArea::loadAs(std::string filename, ImageFormat format) {
  const std::optional<Bytes> file = readFile(filename, theme_.searchPath);
  std::optional<Bitmap> bitmap = file ? decodeImage(*file, format) : std::nullopt;
  if (!bitmap) return false;
  beneathLayer_.reset();
  become(std::move(*bitmap));
  return true;
}

Bytes DrawArea::bytes(ImageFormat format, std::string_view options) const {
  // Works on a copy, so the options do not stay behind in output_.
  OutputSettings settings = output_;
  if (!options.empty()) settings.setOptions(options);
  return encode(picture(), format, settings);
}

int DrawArea::outAs(std::string filename, ImageFormat format, std::string_view options) const {
  // The bytes are complete before writeFile is called, so a failed encoding does not touch the
  // file.
  return writeFile(filename, bytes(format, options)) ? 1 : 0;
}

int DrawArea::out(std::string filename) const {
  // A name that tells no format is written as PNG.
  return outAs(filename, formatOfFile(filename).value_or(ImageFormat::Png));
}

void DrawArea::setTransparentColor(Color c) {
  // A colour that is not plain clears an earlier choice.
  output_.vector.leftOut = c.isPlain() ? std::optional(Rgba::of(c)) : std::nullopt;
}

void DrawArea::setAntiAlias(bool shapeAntiAlias, TextSmoothing textAntiAlias) {
  theme_.antiAlias = shapeAntiAlias;
  theme_.smoothing = textAntiAlias;
}

void DrawArea::setColorTable(Colors colors, int offset) {
  require(offset >= 0, "offset is negative");
  theme_.palette.set(offset, colors);
}

Color DrawArea::getARGBColor(Color c) const {
  const Rgba color = flat(c);
  // The colour's own top byte is masked off and replaced by the alpha: 128 puts 0x80 there. The
  // cast makes the shift unsigned, as a large alpha would not fit a signed int.
  return {static_cast<std::uint32_t>(color.alpha) << 24 | (color.color().bits & 0xFFFFFF)};
}

Color DrawArea::adjustBrightness(Color c, double brightness) const {
  require(brightness >= 0, "brightness is negative");
  return theme_.palette.brightened(c, brightness);
}

void DrawArea::setDefaultFonts(std::string normal, std::optional<std::string> bold, std::optional<std::string> italic,
                               std::optional<std::string> boldItalic) {
  theme_.setDefaultFonts(std::move(normal), std::move(bold), std::move(italic), std::move(boldItalic));
}

void DrawArea::setFontTable(int index, std::string font) { theme_.setFontTable(index, std::move(font)); }

// Writes the reduced colours back into the surface and returns how many distinct ones it really
// uses. From a palette of 16 with 5 entries unused and 2 of the others alike, that is 10.
int DrawArea::reduceColors(int colorCount, bool blackAndWhite) {
  require(colorCount >= 2 && colorCount <= 256, "colorCount is not from 2 to 256");
  Bitmap& bitmap = pixels();
  const IndexedImage reduced = blackAndWhite ? indexedInGreys(bitmap, colorCount, output_.raster.dither)
                                             : indexed(bitmap, colorCount, output_.raster.dither);
  std::vector<bool> taken(reduced.palette.size());
  for (std::size_t i = 0; i < reduced.indexes.size(); ++i) {
    bitmap.pixels()[i] = reduced.palette[reduced.indexes[i]];
    taken[reduced.indexes[i]] = true;
  }
  // Entries of the palette that no pixel took, or that came out alike, are not colours of the picture.
  std::vector<std::uint32_t> left;
  for (std::size_t i = 0; i < taken.size(); ++i) {
    if (taken[i]) left.push_back(reduced.palette[i].bits());
  }
  // unique removes only neighbours that are equal, hence the sorting.
  std::sort(left.begin(), left.end());
  return static_cast<int>(std::unique(left.begin(), left.end()) - left.begin());
}

void DrawArea::initDynamicLayer() {
  // There is room for one layer, so an open one is first merged into the picture.
  removeDynamicLayer(false);
  // Must be taken before setSize, which throws the shapes and pixels away.
  const Picture beneath = picture();
  const Size size = beneath.size;
  setSize({size.width}, {size.height}, colors::transparent);
  beneathLayer_ = beneath;
}

void DrawArea::removeDynamicLayer(bool keepOriginal) {
  if (!beneathLayer_) return;
  // Either the layer's drawing is dropped or both are joined. This is a copy made before the
  // reset, since picture needs beneathLayer_ to join them.
  const Picture kept = keepOriginal ? *beneathLayer_ : picture();
  beneathLayer_.reset();
  show(kept);
}

}  // namespace vizire
