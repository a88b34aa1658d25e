/*
 * Writes a page as an SVG document. SvgWriter visits the items of the scene and appends their
 * markup to a body, while gradients, patterns, clips and stamped pictures become definitions that
 * the body refers to by id. The visible rectangle follows the walk into groups and stamps, in the
 * coordinates in force there, and is put back afterwards. Ids hold a placeholder until everything
 * is drawn; then a hash of the whole gives them their prefix, so the document is assembled last.
 */
#include <utility>

#include "image/codecs.h"
#include "output/vector_formats.h"

namespace vizire {
namespace {

std::string number(double value) { return decimalText(value, 2); }
std::string attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}
std::string attribute(const char* name, double value) { return attribute(name, number(value)); }

std::string placeAttributes(const Rect& rect) {
  return attribute("x", rect.left) + attribute("y", rect.top) + attribute("width", rect.width()) +
         attribute("height", rect.height());
}

std::string colorAttributes(const char* name, const char* opacityName, Rgba color) {
  std::string hex = "#";
  // Six digits from the low 24 bits, highest first. Alpha is written as an attribute of its own,
  // and left out when full, which is the default.
  for (int shift = 20; shift >= 0; shift -= 4) hex += "0123456789abcdef"[color.bits() >> shift & 15];
  return attribute(name, hex) + (color.alpha < 255 ? attribute(opacityName, decimalText(color.alpha / 255.0, 3)) : "");
}

std::string imageElement(const Bitmap& bitmap, const Rect& place) {
  // Without preserveAspectRatio the reader would fit the bitmap inside a place of other
  // proportions instead of filling it.
  return "<image" + placeAttributes(place) + " preserveAspectRatio=\"none\"" +
         attribute("xlink:href", "data:image/png;base64," + base64(encodePng(bitmap))) + "/>\n";
}

// The font itself, one of the same measures that the reader may have, and the kind.
std::string familiesFor(const Font& font) {
  std::string own = font.family;
  // The name is set between single quotes, which a quote or a backslash in it would break.
  std::erase_if(own, [](char letter) { return letter == '\'' || letter == '\\'; });
  const auto has = [&](const char* word) { return own.find(word) != std::string::npos; };
  // The order of the tests matters: a monospaced name is settled first, and one that holds "Sans
  // Serif" must not count as a serif.
  const char* others = has("Mono") || has("Courier") || has("Consolas") ? "'Courier New',monospace"
                       : (has("Serif") && !has("Sans")) || has("Times") || has("Georgia")
                           ? "'Times New Roman',serif"
                           : "Arial,Helvetica,sans-serif";
  return "'" + escapedForMarkup(own) + "'," + others;
}

class SvgWriter {
 public:
  explicit SvgWriter(const Page& page) : page_(page), visible_(Rect::at({}, page.picture.size)) {}

  // Meant to be called once for a writer, as drawing adds to the members and a second call would
  // repeat the picture.
  std::string write() {
    const Size own = page_.picture.size, shown = page_.options.shownSize(own);
    draw(*page_.picture.scene);
    // Several pictures may be set into one page, where their ids must not meet.
    std::uint32_t hash = 2166136261;
    for (const std::string* part : {&definitions_, &body_}) {
      // The FNV-1a hash, which wraps at 32 bits. It depends on the markup alone, so the same
      // picture gets the same ids each time.
      for (const unsigned char byte : *part) hash = (hash ^ byte) * 16777619;
    }
    const std::string prefix = "z" + std::to_string(hash % 1'000'000) + "-";
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\"" +
        attribute("width", shown.width) + attribute("height", shown.height) +
        attribute("viewBox", "0 0 " + number(own.width) + " " + number(own.height)) + ">\n";
    // Definitions and references carry the same placeholder and are replaced in one pass, so they
    // keep matching. The hash was taken with the placeholders still in.
    for (const char letter : "<defs>\n" + definitions_ + "</defs>\n" + body_)
      letter == idPrefix ? text += prefix : text += letter;
    return text + "</svg>\n";
  }

  void operator()(const item::Fill& fill) {
    if (!fill.paint.shader && fill.paint.color == page_.options.leftOut) return;
    const std::optional<Rect> rect = fill.path.asRectangle();
    // The rectangle is cut one pixel outside what is visible, which limits its size without
    // bringing a cut edge into view.
    const Rect shown = rect ? rect->intersection(visible_.grown(1)) : Rect{};
    if (rect && shown.isEmpty()) return;
    const std::string paint = paintAttributes("fill", "fill-opacity", fill.paint, fill.path, 0);
    // A rectangle that keeps its size when brought to whole pixels has nothing to smooth, so it
    // gets crisp edges even where smoothing is asked for.
    const bool isOnPixels =
        rect && wholePixels(shown).width() == shown.width() && wholePixels(shown).height() == shown.height();
    body_ += (rect ? "<rect" + placeAttributes(shown) : "<path" + pathData(fill.path)) + paint +
             (fill.rule == FillRule::EvenOdd ? " fill-rule=\"evenodd\"" : "") + edges(fill.antiAlias && !isOnPixels) +
             "/>\n";
  }

  void operator()(const item::Stroke& stroke) {
    const Pen& pen = stroke.pen;
    std::string dashes;
    for (const double length : dashLengths(pen)) dashes += (dashes.empty() ? "" : " ") + number(length);
    // The margin matters to a shader that has to be sampled, since the line reaches beyond its
    // path. Under the default mitre limit of 4 a sharp corner extends up to 2 pen widths from it.
    const std::string paint = paintAttributes("stroke", "stroke-opacity", stroke.paint, stroke.path, 2 * pen.width);
    body_ += "<path" + pathData(stroke.path) + " fill=\"none\"" + paint +
             (pen.width != 1 ? attribute("stroke-width", pen.width) : "") +
             (pen.isRound ? " stroke-linejoin=\"round\"" : "") +
             (pen.isRound && dashes.empty() ? " stroke-linecap=\"round\"" : "") +
             (dashes.empty() ? "" : attribute("stroke-dasharray", dashes)) + edges(stroke.antiAlias) + "/>\n";
  }

  void operator()(const item::Text& text) {
    std::string characters;
    if (text.characters.empty()) {
      for (const item::Text::Glyph& glyph : text.glyphs) appendCharacter(characters, glyph.character);
    } else {
      for (const char32_t character : text.characters) appendCharacter(characters, character);
    }
    // Blank text draws nothing. For an unshaped text this also ensures that there is a glyph for
    // front() and back() below.
    if (trimmed(characters).empty()) return;
    // The font size is the em's height, so a differing width needs a horizontal scale: an em 12
    // wide and 10 high gives 1.2.
    const double stretch = text.em.width / text.em.height;
    const item::Text::Glyph &first = text.glyphs.front(), &last = text.glyphs.back();
    // A shaped run is left to the reader to shape, about its middle, so that its joins and direction are its own.
    const bool isShaped = !text.characters.empty();
    // For unshaped text, from the start of the first glyph to the end of the last one's advance;
    // the advance is in ems.
    const double width =
        isShaped ? text.width : last.offset - first.offset + text.font->advance(last.index) * text.em.width;
    const Point start = text.placeOf({first.index, first.character, isShaped ? text.start : first.offset});
    body_ += "<text";
    if (text.angle == 0 && stretch == 1) {
      // Shaped text is anchored at its middle, hence half the width; other text starts at its
      // first glyph.
      body_ += attribute("x", start.x + (isShaped ? width / 2 : 0)) + attribute("y", start.y);
    } else {
      // The angle changes sign because SVG turns clockwise. Lengths inside the transform are
      // stretched by it, so they are divided beforehand: a width of 120 at a stretch of 1.2 is
      // written as 100.
      body_ += attribute("transform", "translate(" + number(start.x) + " " + number(start.y) + ") rotate(" +
                                          number(-text.angle) + ") scale(" + decimalText(stretch, 4) + " 1)");
      if (isShaped) body_ += attribute("x", width / 2 / stretch);
    }
    body_ += attribute("font-family", familiesFor(*text.font)) + attribute("font-size", text.em.height) +
             (text.font->isBold ? " font-weight=\"bold\"" : "") +
             (text.font->isItalic ? " font-style=\"italic\"" : "") +
             colorAttributes("fill", "fill-opacity", text.color) +
             (!isShaped            ? attribute("textLength", width / stretch)
              : text.isRightToLeft ? " text-anchor=\"middle\" direction=\"rtl\" unicode-bidi=\"embed\""
                                   : " text-anchor=\"middle\"") +
             " xml:space=\"preserve\">" + escapedForMarkup(characters) + "</text>\n";
  }

  void operator()(const item::Image& image) { body_ += imageElement(*image.bitmap, image.place); }

  void operator()(const item::Group& group) {
    const Rect outer = visible_;
    // The clip is in the outer coordinates. It is therefore defined while `visible_` still is too,
    // as pathData cuts to that, and it sits on an outer element so that the inner one's
    // translation does not move it.
    const Rect inner = group.clip ? outer.intersection(group.clip->bounds()) : outer;
    if (inner.isEmpty()) return;
    body_ += "<g";
    if (group.clip)
      body_ +=
          attribute("clip-path",
                    "url(#" + define("clipPath", "><path" + pathData(*group.clip) + " clip-rule=\"evenodd\"/>") + ")");
    if (group.opacity < 1) body_ += attribute("opacity", group.opacity);
    const bool isMoved = group.offset != Point{};
    if (isMoved)
      body_ +=
          "><g" + attribute("transform", "translate(" + number(group.offset.x) + " " + number(group.offset.y) + ")");
    body_ += ">\n";
    // What is visible is carried into the group's coordinates and restored after its items: 0 to
    // 100 under an offset of 30 becomes -30 to 70.
    visible_ = inner.moved(-group.offset);
    draw(*group.scene);
    visible_ = outer;
    body_ += isMoved ? "</g></g>\n" : "</g>\n";
  }

  void operator()(const item::Stamps& stamps) {
    if (stamps.asPixels) {
      if (const auto image = stampsAsImage(stamps, visible_)) (*this)(*image);
      return;
    }
    // The picture is drawn by the same visitors into a borrowed body, with its own bounds as the
    // visible area. The leading ">" ends the tag that define leaves open, and the swap puts the
    // real body back and leaves the drawing in `symbol`.
    const Rect outer = std::exchange(visible_, Rect::at({}, stamps.picture.size));
    std::string symbol = std::exchange(body_, ">\n");
    draw(*stamps.picture.scene);
    symbol.swap(body_);
    visible_ = outer;
    const std::string use = "<use" + attribute("xlink:href", "#" + define("g", symbol));
    for (const Point corner : stamps.corners) {
      // Stamps that lie wholly out of sight are left out; the others refer to the one definition.
      if (visible_.overlaps(Rect::at(corner, stamps.picture.size)))
        body_ += use + attribute("x", corner.x) + attribute("y", corner.y) + "/>\n";
    }
  }

 private:
  // Stands for the ids' prefix until that is known; no text can hold it.
  static constexpr char idPrefix = '\1';

  void draw(const Scene& scene) {
    for (const Scene::Item& item : scene.items()) std::visit(*this, item);
  }

  static const char* edges(bool areSmooth) { return areSmooth ? "" : " shape-rendering=\"crispEdges\""; }

  // `rest` is what follows the id, up to the closing tag. Returns the id; the same for the same definition.
  std::string define(const std::string& element, const std::string& rest) {
    // The whole definition is the key, so equal ones share an id. Nested definitions share theirs
    // in the same way, which lets the ones that refer to them be equal as well. Numbers start at
    // 0, as the size is read before the insertion.
    const auto [entry, isNew] = ids_.try_emplace(element + rest, idPrefix + std::to_string(ids_.size()));
    if (isNew) definitions_ += "<" + element + attribute("id", entry->second) + rest + "</" + element + ">\n";
    return entry->second;
  }

  std::string pathData(const Path& whole) const {
    const Path path = withinReach(whole, visible_);
    std::string data;
    const Point* next = path.points().data();
    for (const Path::Step step : path.steps()) {
      // The letters are in the order of Path::Step, which indexes them. As the steps take three,
      // one or no points from the shared `next`, the count below must agree with the path.
      data += "MLCZ"[static_cast<int>(step)];
      const int count = step == Path::Step::Curve ? 3 : step != Path::Step::Close;
      for (int i = 0; i < count; ++i, ++next) data += (i ? " " : "") + number(next->x) + " " + number(next->y);
    }
    return attribute("d", data);
  }

  std::string defineGradient(const Gradient& gradient) {
    const Point origin = gradient.origin, extent = gradient.extent;
    const bool isLinear = gradient.kind == Gradient::Kind::Linear;
    std::string rest = " gradientUnits=\"userSpaceOnUse\"";
    // A linear gradient runs between two points. A radial one is the unit circle, stretched by the
    // matrix to the two extents and moved to the origin.
    rest += isLinear ? attribute("x1", origin.x) + attribute("y1", origin.y) + attribute("x2", origin.x + extent.x) +
                           attribute("y2", origin.y + extent.y)
                     : " cx=\"0\" cy=\"0\" r=\"1\"" +
                           attribute("gradientTransform", "matrix(" + number(extent.x) + " 0 0 " + number(extent.y) +
                                                              " " + number(origin.x) + " " + number(origin.y) + ")");
    rest += gradient.repeats ? " spreadMethod=\"repeat\">" : ">";
    const GradientStops& stops = gradient.stops;
    for (std::size_t i = 0; i < stops.size(); ++i) {
      const auto stop = [&](Rgba color) {
        rest += "<stop" + attribute("offset", decimalText(stops[i].position, 5)) +
                colorAttributes("stop-color", "stop-opacity", color) + "/>";
      };
      // A transparent stop takes the colour of each neighbour in turn, or the way to it would lead through grey.
      if (stops[i].color.alpha) stop(stops[i].color);
      // Between red and blue, a transparent stop is written twice at one offset, first as clear
      // red and then as clear blue. At either end of the gradient it has one neighbour and is
      // written once.
      if (!stops[i].color.alpha && i > 0) stop(stops[i - 1].color.withAlpha(0));
      if (!stops[i].color.alpha && i + 1 < stops.size()) stop(stops[i + 1].color.withAlpha(0));
    }
    return define(isLinear ? "linearGradient" : "radialGradient", rest);
  }

  std::string definePattern(const Bitmap& tile, Point origin) {
    return define("pattern", " patternUnits=\"userSpaceOnUse\"" + placeAttributes(Rect::at(origin, tile.size())) + ">" +
                                 imageElement(tile, Rect::at({}, tile.size())));
  }

  std::string paintAttributes(const char* name, const char* opacityName, const Paint& paint, const Path& path,
                              double margin) {
    if (!paint.shader) return colorAttributes(name, opacityName, paint.color);
    std::string id;
    // Gradients and patterns have counterparts in SVG. Any other shader is sampled over the part
    // of the shape that shows, into a tile as large as that area, so it does not repeat within it.
    if (const auto* gradient = dynamic_cast<const Gradient*>(paint.shader.get())) {
      id = defineGradient(*gradient);
    } else if (const auto* pattern = dynamic_cast<const Pattern*>(paint.shader.get())) {
      id = definePattern(*pattern->tile, pattern->origin);
    } else {
      const Rect area = wholePixels(path.bounds().grown(margin).intersection(visible_));
      // With nothing in sight there are no pixels to sample, and the shape is left unpainted.
      if (area.isEmpty()) return attribute(name, "none");
      id = definePattern(sampled(*paint.shader, area), area.topLeft());
    }
    return attribute(name, "url(#" + id + ")");
  }

  const Page& page_;
  // In the coordinates of the scene being drawn, so whoever changes it for an inner scene must put
  // it back.
  Rect visible_;
  std::string definitions_, body_;
  // From the text of a definition to its id, placeholder included.
  std::unordered_map<std::string, std::string> ids_;
};

}  // namespace

std::string writeSvg(const Page& page) { return SvgWriter(page).write(); }

}  // namespace vizire
