/*
 * Writes pages as a PDF by turning the items of their scenes into content operators. A
 * ContentWriter visits the items and appends to one string, while fonts, images, forms and
 * shadings go to the pdf::File, which hands back names for the operators to use. Groups and
 * repeated pictures are written by further ContentWriters with a visible rectangle of their own.
 * The pages share one set of resources, so the file is finished after the last page is written.
 */
#include "image/deflate.h"
#include "output/pdf_file.h"
#include "output/vector_formats.h"

namespace vizire {
namespace {

using pdf::numbers;

// A PDF counts 72 points to the inch and pixels are taken as 96, so 800 pixels become 600 points.
constexpr double pointsPerPixel = 72.0 / 96;

std::string channels(Rgba color) { return numbers({color.red / 255.0, color.green / 255.0, color.blue / 255.0}, 4); }

// One interpolation between each two stops, stitched together.
std::string gradientFunction(const GradientStops& stops) {
  std::string pieces, bounds, encodings;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    // Bounds must rise, and they are written with 6 decimals, so stops closer than this could come
    // out equal. Stops at 0, 0.5, 0.5 and 1 give two pieces and the single bound 0.5, which makes
    // a hard edge.
    if (stops[i].position - stops[i - 1].position < 2e-6) continue;
    if (!pieces.empty()) bounds += numbers({stops[i - 1].position}, 6);
    pieces += "<</FunctionType 2/Domain[0 1]/N 1/C0[" + channels(stops[i - 1].color) + "]/C1[" +
              channels(stops[i].color) + "]>>";
    encodings += "0 1 ";
  }
  return "<</FunctionType 3/Domain[0 1]/Functions[" + pieces + "]/Bounds[" + bounds + "]/Encode[" + encodings + "]>>";
}

// The operators that draw a scene, in its own coordinates.
class ContentWriter {
 public:
  ContentWriter(pdf::File& file, const VectorOptions& options, const Rect& visible)
      : file_(file), options_(options), visible_(visible) {}

  std::string write(const Scene& scene) {
    for (const Scene::Item& item : scene.items()) {
      // Saving and restoring the state around an item ends its clip, colour, opacity and matrix
      // with it, so the visitors below need not undo anything.
      content_ += "q\n";
      std::visit(*this, item);
      content_ += "Q\n";
    }
    return std::move(content_);
  }

  void operator()(const item::Fill& fill) {
    if (fill.paint.shader) return shade(fill.path, fill.rule, *fill.paint.shader);
    if (fill.paint.color == options_.leftOut) return;
    content_ += opacity(fill.paint.color.alpha / 255.0) + channels(fill.paint.color) + "rg\n" + operators(fill.path) +
                (fill.rule == FillRule::EvenOdd ? "f*\n" : "f\n");
  }

  void operator()(const item::Stroke& stroke) {
    if (stroke.paint.shader) {
      // Shading works by clipping to an area, so the line is first turned into the polygons that
      // cover it. The nonzero rule keeps places where they overlap filled.
      Path outline;
      strokeOutline(stroke.path, stroke.pen, visible_,
                    [&](std::span<const Point> points) { outline.append(Path::polygon(points)); });
      return shade(outline, FillRule::NonZero, *stroke.paint.shader);
    }
    std::string dashes;
    for (const double length : dashLengths(stroke.pen)) dashes += numbers({length});
    // Joins are round or mitred with a limit of 4, which is what SVG uses by default, so both
    // formats cut sharp corners alike. Round caps are set for undashed lines only, as they would
    // lengthen the dashes.
    content_ += opacity(stroke.paint.color.alpha / 255.0) + channels(stroke.paint.color) + "RG " +
                numbers({stroke.pen.width}) + "w " + (stroke.pen.isRound ? "1 j " : "4 M ") +
                (!dashes.empty()      ? "[" + dashes + "] 0 d\n"
                 : stroke.pen.isRound ? "1 J\n"
                                      : "") +
                operators(stroke.path) + "S\n";
  }

  void operator()(const item::Text& text) {
    // The matrix carries the em's size and the angle, so fonts are set at size 1 and positions
    // below count in ems. The upward axis is negative because y grows downwards in a scene.
    const Point along = turned({text.em.width, 0}, text.angle), up = turned({0, -text.em.height}, text.angle);
    content_ += opacity(text.color.alpha / 255.0) + channels(text.color) + "rg BT " +
                numbers({along.x, along.y, up.x, up.y, text.origin.x, text.origin.y}, 4) + "Tm\n";
    std::string currentFont;
    double pen = 0, rise = 0;  // in ems
    for (const item::Text::Glyph& glyph : text.glyphs) {
      // A shaped glyph is read as the characters that it stands for; a part of a glyph, as nothing.
      const std::u32string characters = text.characters.empty() ? std::u32string(1, glyph.character)
                                        : glyph.count           ? text.characters.substr(glyph.first, glyph.count)
                                                                : std::u32string();
      const auto [font, code] = file_.glyph(text.font, glyph.index, characters);
      const double glyphRise = glyph.rise / text.em.height;
      // An array of glyphs has one font and one rise, so a change of either closes it and opens
      // another. The first glyph always gets here, as no font is current yet.
      if (font != currentFont || std::abs(glyphRise - rise) > 1e-4) {
        content_ += (currentFont.empty() ? "" : "] TJ ") +
                    (std::abs(glyphRise - rise) > 1e-4 ? numbers({-glyphRise}, 4) + "Ts " : "") + font + "1 Tf [";
        rise = glyphRise;
      }
      const double place = glyph.offset / text.em.width;
      // Adjustments are in thousandths of an em and are subtracted from the position: with the pen
      // at 0.5 and the glyph due at 0.52, -20 moves it right by 0.02.
      if (std::abs(place - pen) > 1e-4) content_ += numbers({(pen - place) * 1000});
      content_ += {'<', "0123456789ABCDEF"[code >> 4], "0123456789ABCDEF"[code & 15], '>'};
      currentFont = font;
      pen = place + text.font->advance(glyph.index);
    }
    content_ += currentFont.empty() ? "" : "] TJ ";
    content_ += "ET\n";
  }

  void operator()(const item::Image& image) {
    const Bitmap& bitmap = *image.bitmap;
    Bytes colors, opacities;
    for (const Rgba pixel : bitmap.pixels()) {
      colors.insert(colors.end(), {pixel.red, pixel.green, pixel.blue});
      opacities.push_back(pixel.alpha);
    }
    const std::string head = "/Subtype/Image/BitsPerComponent 8/Width " + std::to_string(bitmap.width()) + "/Height " +
                             std::to_string(bitmap.height());
    // The colour space has no alpha, so opacities go into a grey image of the same size that
    // serves as a soft mask.
    const std::string mask =
        bitmap.isOpaque() ? "" : "/SMask " + file_.addStream(head + "/ColorSpace/DeviceGray", opacities);
    const std::string name =
        file_.resourceName("XObject", file_.addStream(head + "/ColorSpace/DeviceRGB" + mask, colors));
    // A PDF image fills the unit square with its first row at the top, where y is 1. The negative
    // height, counted from the bottom edge, sets it upright in coordinates that grow downwards.
    content_ += numbers({image.place.width(), 0, 0, -image.place.height(), image.place.left, image.place.bottom}) +
                "cm " + name + "Do\n";
  }

  void operator()(const item::Group& group) {
    // The clip is in outer coordinates, so it is applied before the move, both here and in the
    // operators. The result is in the group's own: 0 to 100 seen through an offset of 30 becomes
    // -30 to 70.
    const Rect inner = (group.clip ? visible_.intersection(group.clip->bounds()) : visible_).moved(-group.offset);
    if (inner.isEmpty()) return;
    if (group.clip) content_ += operators(*group.clip) + "W* n\n";
    content_ += translation(group.offset);
    if (group.opacity < 1) {
      // As a transparency group the scene is put together first and faded as a whole; faded one by
      // one, overlapping items would show through each other.
      content_ += opacity(group.opacity) + form(*group.scene, inner, "/Group<</S/Transparency>>") + "Do\n";
    } else {
      content_ += ContentWriter(file_, options_, inner).write(*group.scene);
    }
  }

  void operator()(const item::Stamps& stamps) {
    if (stamps.asPixels) {
      if (const auto image = stampsAsImage(stamps, visible_)) (*this)(*image);
      return;
    }
    // The picture is stored once as a form and drawn by name at each corner where it can be seen,
    // so more stamps add little to the file.
    const std::string name = form(*stamps.picture.scene, Rect::at({}, stamps.picture.size), "");
    for (const Point corner : stamps.corners) {
      if (visible_.overlaps(Rect::at(corner, stamps.picture.size)))
        content_ += "q " + translation(corner) + name + "Do Q\n";
    }
  }

 private:
  static std::string translation(Point by) { return by == Point{} ? "" : "1 0 0 1 " + numbers({by.x, by.y}) + "cm "; }
  std::string operators(const Path& path) const { return pdf::pathOperators(withinReach(path, visible_)); }

  std::string opacity(double share) {
    const std::string value = numbers({share}, 3);
    return share < 1 ? file_.resourceName("ExtGState", "<</ca " + value + "/CA " + value + ">>") + "gs " : "";
  }

  // The inner content is written first, which registers what it uses in the shared resources.
  // Those are referred to by number here, so names added later are covered as well.
  std::string form(const Scene& scene, const Rect& bounds, const std::string& entries) {
    const std::string content = ContentWriter(file_, options_, bounds).write(scene);
    return file_.resourceName(
        "XObject",
        file_.addStream("/Subtype/Form/BBox[" + numbers({bounds.left, bounds.top, bounds.right, bounds.bottom}) +
                            "]/Resources " + file_.resources() + entries,
                        bytesOf(content)));
  }

  // A gradient that is evenly opaque and does not repeat is a shading; anything else is pixels, cut to the shape.
  void shade(const Path& path, FillRule rule, const Shader& shader) {
    // Whole pixels, so that a sampled shader gets one bitmap pixel for each unit of the scene. The
    // clip set below stays in force until the item's closing Q.
    const Rect area = wholePixels(path.bounds().intersection(visible_));
    if (area.isEmpty()) return;
    content_ += operators(path) + (rule == FillRule::EvenOdd ? "W* n\n" : "W n\n");
    const auto* gradient = dynamic_cast<const Gradient*>(&shader);
    const auto differs = [&](const GradientStop& stop) { return stop.color.alpha != gradient->stops[0].color.alpha; };
    // The null test must stay first, as the later ones, `differs` included, read the gradient.
    if (!gradient || gradient->repeats || std::any_of(gradient->stops.begin(), gradient->stops.end(), differs)) {
      return (*this)(item::Image{std::make_shared<Bitmap>(sampled(shader, area)), area});
    }
    const Point origin = gradient->origin, extent = gradient->extent;
    const bool isLinear = gradient->kind == Gradient::Kind::Linear;
    // A radial gradient is described on the unit circle, and this matrix stretches it into place.
    // It has to follow the clip, whose points are in scene coordinates.
    if (!isLinear) content_ += numbers({extent.x, 0, 0, extent.y, origin.x, origin.y}, 6) + "cm ";
    const std::string geometry =
        isLinear ? "2/Coords[" + numbers({origin.x, origin.y, origin.x + extent.x, origin.y + extent.y}) + "]"
                 : "3/Coords[0 0 0 0 0 1]";
    content_ += opacity(gradient->stops[0].color.alpha / 255.0) +
                file_.resourceName("Shading", "<</ShadingType " + geometry +
                                                  "/ColorSpace/DeviceRGB/Extend[true true]/Function" +
                                                  gradientFunction(gradient->stops) + ">>") +
                "sh\n";
  }

  pdf::File& file_;
  const VectorOptions& options_;
  Rect visible_;
  std::string content_;
};

}  // namespace

Bytes writePdf(std::span<const Page> pages) {
  pdf::File file;
  // Pages name their parent and the parent lists its pages, so its number is taken now and its
  // content defined after the loop.
  const std::string tree = file.reserve();
  std::string children;
  for (const Page& page : pages) {
    const Size own = page.picture.size, shown = page.options.shownSize(own);
    const double width = shown.width * pointsPerPixel, height = shown.height * pointsPerPixel;
    // The smaller ratio keeps the proportions, and the matrix centres the picture and turns y
    // over. A 400 by 300 picture on a page of 600 by 600 points gets a scale of 1.5 and a height
    // of 450; its top lies at (600 + 450) / 2 = 525, which leaves 75 above and below.
    const double scale = std::min(width / own.width, height / own.height);
    const std::string content =
        numbers({scale, 0, 0, -scale, (width - own.width * scale) / 2, (height + own.height * scale) / 2}, 6) + "cm\n" +
        numbers({0, 0, own.width, own.height}) + "re W n\n" +
        ContentWriter(file, page.options, Rect::at({}, own)).write(*page.picture.scene);
    const std::string stream = file.addStream("", bytesOf(content));
    children += file.add("<</Type/Page/Parent " + tree + "/MediaBox[0 0 " + numbers({width, height}) + "]/Resources " +
                         file.resources() + "/Contents " + stream + ">>") +
                " ";
  }
  file.define(tree, "<</Type/Pages/Count " + std::to_string(pages.size()) + "/Kids[" + children + "]>>");
  return file.finish(file.add("<</Type/Catalog/Pages " + tree + ">>"));
}

}  // namespace vizire
