// The requests of the drawing surface and its text blocks.
#include "core/request_table.h"
#include "paint/color_requests.h"
#include "surface/draw_area.h"

namespace vizire {
namespace {

// Makes the default surface, 100 by 100 and white; a client picks its own size afterwards with
// setSize.
std::unique_ptr<DrawArea> create() { return std::make_unique<DrawArea>(); }

// The format is a template argument because the table takes the function itself as one. Each
// format thus gives a separate function that needs nothing but the filename.
template <ImageFormat format>
bool loadAs(DrawArea& surface, std::string filename) {
  return surface.loadAs(std::move(filename), format);
}

// Passes no options, so the surface's own output settings apply. The result is 1 if the file was
// written and 0 if not.
template <ImageFormat format>
int outAs(const DrawArea& surface, std::string filename) {
  return surface.outAs(std::move(filename), format);
}

// The same output as outAs, handed back in memory instead of written to a file.
template <ImageFormat format>
Bytes bytesAs(const DrawArea& surface) {
  return surface.bytes(format);
}

// The quality travels as an option text, such as "quality=80" for 80. It holds for this output
// only and goes over what setOutputOptions has set.
int outJpeg(const DrawArea& surface, std::string filename, int quality) {
  return surface.outAs(std::move(filename), ImageFormat::Jpeg, "quality=" + std::to_string(quality));
}

Bytes jpegBytes(const DrawArea& surface, int quality) {
  return surface.bytes(ImageFormat::Jpeg, "quality=" + std::to_string(quality));
}

// An empty options text leaves the surface's own settings in force.
int outSvg(const DrawArea& surface, std::string filename, std::string options) {
  return surface.outAs(std::move(filename), ImageFormat::Svg, options);
}

Bytes svgBytes(const DrawArea& surface, std::string options) { return surface.bytes(ImageFormat::Svg, options); }

// Makes a gradient and returns it as a colour, which can then be used where the drawing requests
// take one. The array alternates between a position and a colour.
Color angleGradientColor(DrawArea& surface, double cx, double cy, double a1, double a2, Length r1, Length r2,
                         Series colorArray) {
  GradientStops stops;
  // A last position without a colour is left out: 5 values give 2 stops.
  for (std::size_t i = 0; i + 1 < colorArray.size(); i += 2) {
    // Positions count in 256ths and are held between 0 and 1: 128 becomes 0.5 and 300 becomes 1.
    // The colour arrives as a floating-point number and goes through a signed 64-bit integer,
    // because converting a negative one straight to unsigned is undefined. This way -1 becomes
    // 0xFFFFFFFF.
    stops.push_back(
        {std::clamp(colorArray[i] / 256, 0.0, 1.0),
         surface.theme().palette.flat({static_cast<std::uint32_t>(static_cast<std::int64_t>(colorArray[i + 1]))})});
  }
  // An array with fewer than two values ends here, as it gives no stop.
  require(!stops.empty(), "colorArray has no colour");
  // The six numbers of the shape come first and the raw array follows, so the key tells apart
  // gradients that differ in any of these.
  Series key{cx, cy, a1, a2, r1, r2};
  key.insert(key.end(), colorArray.begin(), colorArray.end());
  return Brush::add(surface, key, angleGradient({cx, cy}, a1, a2, r1, r2, std::move(stops)));
}

}  // namespace

// Each text gives a request its public name and lists its parameters in the order in which the
// function takes them. For the free functions above, the surface comes before these and is not
// listed. When a signature changes, its text has to change with it. Public names may differ from
// the C++ ones, as with loadGIF or outPDF2.
void addSurfaceRequests(RequestTable& table) {
  auto surface = table.of("DrawArea");
  surface.action<create>("create()");
  surface.destructor<DrawArea>();
  surface.action<&DrawArea::setSize>("setSize(width, height, bgColor)");
  surface.action<&DrawArea::resize>("resize(newWidth, newHeight, f, blur)");
  surface.action<&DrawArea::getWidth>("getWidth()");
  surface.action<&DrawArea::getHeight>("getHeight()");
  surface.action<&DrawArea::setClipRect>("setClipRect(Left, Top, Right, Bottom)");
  surface.action<&DrawArea::setBgColor>("setBgColor(c)");
  surface.action<&DrawArea::move>("move(xOffset, yOffset, bgColor, ft, blur)");
  surface.action<&DrawArea::rotate>("rotate(angle, bgColor, cx, cy, ft, blur)");
  surface.action<&DrawArea::hFlip>("hFlip()");
  surface.action<&DrawArea::vFlip>("vFlip()");
  surface.action<&DrawArea::clone>("clone(d, x, y, align, newWidth, newHeight, ft, blur)");
  // Reading a pixel can turn the waiting shapes into pixels, so getPixel is not a plain query and
  // its method is not const.
  surface.action<&DrawArea::pixel>("pixel(x, y, c)");
  surface.action<&DrawArea::getPixel>("getPixel(x, y)");
  surface.action<&DrawArea::hline>("hline(x1, x2, y, c)");
  surface.action<&DrawArea::vline>("vline(y1, y2, x, c)");
  surface.action<&DrawArea::line>("line(x1, y1, x2, y2, c, lineWidth)");
  surface.action<&DrawArea::arc>("arc(cx, cy, rx, ry, a1, a2, c)");
  surface.action<&DrawArea::rect>("rect(x1, y1, x2, y2, edgeColor, fillColor, raisedEffect)");
  surface.action<&DrawArea::polygon>("polygon(x, y, edgeColor, fillColor)");
  surface.action<&DrawArea::surface>("surface(x1, y1, x2, y2, depthX, depthY, edgeColor, fillColor)");
  surface.action<&DrawArea::sector>("sector(cx, cy, rx, ry, a1, a2, edgeColor, fillColor)");
  surface.action<&DrawArea::cylinder>("cylinder(cx, cy, rx, ry, a1, a2, depthX, depthY, edgeColor, fillColor)");
  surface.action<&DrawArea::circle>("circle(cx, cy, rx, ry, edgeColor, fillColor)");
  surface.action<&DrawArea::fill>("fill(x, y, color)");
  surface.action<&DrawArea::fill2>("fill2(x, y, color, borderColor)");
  surface.action<&DrawArea::text>("text(str, font, fontSize, x, y, color)");
  surface.action<&DrawArea::text2>(
      "text2(str, font, fontIndex, fontHeight, fontWidth, angle, vertical, x, y, color, alignment)");
  // These two return a new object of type TTFText, whose own requests are registered at the end.
  surface.action<&DrawArea::text3>("text3(str, font, fontSize)");
  surface.action<&DrawArea::text4>("text4(text, font, fontIndex, fontHeight, fontWidth, angle, vertical)");
  surface.action<&DrawArea::merge>("merge(d, x, y, align, transparency)");
  surface.action<&DrawArea::tile>("tile(d, transparency)");
  surface.action<&DrawArea::setSearchPath>("setSearchPath(path)");
  // The format is fixed by the request's name, whatever the filename ends in; load leaves it to
  // the decoder.
  surface.action<loadAs<ImageFormat::Gif>>("loadGIF(filename)");
  surface.action<loadAs<ImageFormat::Png>>("loadPNG(filename)");
  surface.action<loadAs<ImageFormat::Jpeg>>("loadJPG(filename)");
  surface.action<loadAs<ImageFormat::WirelessBitmap>>("loadWMP(filename)");
  surface.action<&DrawArea::load>("load(filename)");
  surface.action<&DrawArea::rAffineTransform>("rAffineTransform(a, b, c, d, e, f, bgColor, ft, blur)");
  surface.action<&DrawArea::affineTransform>("affineTransform(a, b, c, d, e, f, bgColor, ft, blur)");
  surface.action<&DrawArea::sphereTransform>("sphereTransform(xDiameter, yDiameter, bgColor, ft, blur)");
  surface.action<&DrawArea::hCylinderTransform>("hCylinderTransform(yDiameter, bgColor, ft, blur)");
  surface.action<&DrawArea::vCylinderTransform>("vCylinderTransform(xDiameter, bgColor, ft, blur)");
  surface.action<&DrawArea::vTriangleTransform>("vTriangleTransform(tHeight, bgColor, ft, blur)");
  surface.action<&DrawArea::hTriangleTransform>("hTriangleTransform(tWidth, bgColor, ft, blur)");
  surface.action<&DrawArea::shearTransform>("shearTransform(xShear, yShear, bgColor, ft, blur)");
  surface.action<&DrawArea::waveTransform>(
      "waveTransform(period, amplitude, direction, startAngle, longitudinal, bgColor, ft, blur)");
  // The only output request that picks the format from the filename.
  surface.action<&DrawArea::out>("out(filename)");
  surface.action<outAs<ImageFormat::Gif>>("outGIF(filename)");
  surface.action<outAs<ImageFormat::Png>>("outPNG(filename)");
  surface.action<outJpeg>("outJPG(filename, quality)");
  surface.action<outAs<ImageFormat::WirelessBitmap>>("outWMP(filename)");
  surface.action<outAs<ImageFormat::Bmp>>("outBMP(filename)");
  // Output requests ending in 2 return the bytes and take no filename.
  surface.action<bytesAs<ImageFormat::Gif>>("outGIF2()");
  surface.action<bytesAs<ImageFormat::Png>>("outPNG2()");
  surface.action<jpegBytes>("outJPG2(quality)");
  surface.action<bytesAs<ImageFormat::WirelessBitmap>>("outWMP2()");
  surface.action<bytesAs<ImageFormat::Bmp>>("outBMP2()");
  // The palette mode, the dithering and the interlacing are kept in the surface's output settings,
  // from which later outputs start. They have to be set before the output is asked for.
  surface.action<&DrawArea::setPaletteMode>("setPaletteMode(p)");
  surface.action<&DrawArea::setDitherMethod>("setDitherMethod(m)");
  surface.action<&DrawArea::setTransparentColor>("setTransparentColor(c)");
  surface.action<&DrawArea::setAntiAliasText>("setAntiAliasText(a)");
  surface.action<&DrawArea::setAntiAlias>("setAntiAlias(shapeAntiAlias, textAntiAlias)");
  surface.action<&DrawArea::setInterlace>("setInterlace(i)");
  surface.action<&DrawArea::setColorTable>("setColorTable(colors, offset)");
  surface.action<&DrawArea::getARGBColor>("getARGBColor(c)");
  // Adds further requests to the same type, from a list that is a template over the surface.
  ColorRequests<DrawArea>::add(surface);
  surface.action<&DrawArea::halfColor>("halfColor(c)");
  surface.action<&DrawArea::setDefaultFonts>("setDefaultFonts(normal, bold, italic, boldItalic)");
  surface.action<&DrawArea::setFontTable>("setFontTable(index, font)");
  // Besides changing the picture, this returns the number of colours left. It uses the method last
  // given to setDitherMethod.
  surface.action<&DrawArea::reduceColors>("reduceColors(colorCount, blackAndWhite)");
  surface.action<&DrawArea::enableVectorOutput>("enableVectorOutput()");
  surface.action<outSvg>("outSVG(filename, options)");
  surface.action<svgBytes>("outSVG2(options)");
  surface.action<&DrawArea::adjustBrightness>("adjustBrightness(c, brightness)");
  // Drawing between these two goes onto the layer. Removing it with keepOriginal brings back the
  // earlier picture, otherwise the two are merged; without an open layer removal does nothing.
  surface.action<&DrawArea::initDynamicLayer>("initDynamicLayer()");
  surface.action<&DrawArea::removeDynamicLayer>("removeDynamicLayer(keepOriginal)");
  surface.action<outAs<ImageFormat::Pdf>>("outPDF(filename)");
  surface.action<bytesAs<ImageFormat::Pdf>>("outPDF2()");
  surface.action<&DrawArea::setOutputOptions>("setOutputOptions(options)");
  // Stores the other surface's picture as it is now. Later drawing there does not show in the
  // resource, because pixels makes its own copy of a shared bitmap before changing it.
  surface.action<&DrawArea::setResource>("setResource(id, drawareaObj)");
  surface.action<angleGradientColor>("angleGradientColor(cx, cy, a1, a2, r1, r2, colorArray)");
  surface.action<&DrawArea::polyShape>("polyShape(xy, edgeColor, fillColor)");

  // There is no create request here, since text blocks come from text3 and text4.
  auto text = table.of("TTFText");
  text.destructor<TTFText>();
  // The measures are rounded to whole numbers, while draw places the block by its exact size. They
  // can be asked for before anything is drawn.
  text.action<&TTFText::getWidth>("getWidth()");
  text.action<&TTFText::getHeight>("getHeight()");
  text.action<&TTFText::getLineHeight>("getLineHeight()");
  text.action<&TTFText::getLineDistance>("getLineDistance()");
  // Can be called repeatedly with other places and colours, as drawing leaves the block unchanged.
  text.action<&TTFText::draw>("draw(x, y, color, alignment)");
}

}  // namespace vizire
