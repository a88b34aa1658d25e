// A free drawing surface: shapes, text, pixels, images and transforms, and its output.
#pragma once

#include "image/resample.h"
#include "output/output.h"
#include "text/text_block.h"

namespace vizire {

class TTFText;

// Shapes are kept as shapes, so that SVG and PDF output stays sharp, until something needs the pixels: a pixel's
// colour, a flood fill, a transform. Then they become pixels, and what follows is kept as shapes again.
class DrawArea : public Root {
 public:
  DrawArea() : DrawArea({100, 100}, colors::white) {}
  DrawArea(Size size, Color background);

  void setSize(Length width, Length height, Color bgColor);
  void resize(Length newWidth, Length newHeight, Filter f, double blur);
  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  void setClipRect(double left, double top, double right, double bottom);
  void setBgColor(Color c) { setSize({double(width_)}, {double(height_)}, c); }

  void move(double xOffset, double yOffset, Color bgColor, Filter ft, double blur);
  void rotate(double angle, Color bgColor, OrAuto<double> cx, OrAuto<double> cy, Filter ft, double blur);
  void hFlip();
  void vFlip();
  void clone(DrawArea& d, double x, double y, Alignment align, OrAuto<Length> newWidth, OrAuto<Length> newHeight,
             Filter ft, double blur) const;
  void merge(const DrawArea& d, double x, double y, Alignment align, int transparency);
  void tile(const DrawArea& d, int transparency);

  void pixel(int x, int y, Color c);
  Color getPixel(int x, int y);
  void hline(double x1, double x2, double y, Color c);
  void vline(double y1, double y2, double x, Color c);
  void line(double x1, double y1, double x2, double y2, Color c, Length lineWidth);
  void arc(double cx, double cy, Length rx, Length ry, double a1, double a2, Color c);
  void rect(double x1, double y1, double x2, double y2, Color edgeColor, Color fillColor, Effect raisedEffect);
  void polygon(Series xs, Series ys, Color edgeColor, Color fillColor);
  void polyShape(Series xy, Color edgeColor, Color fillColor);
  void surface(double x1, double y1, double x2, double y2, double depthX, double depthY, Color edgeColor,
               Color fillColor);
  void sector(double cx, double cy, Length rx, Length ry, double a1, double a2, Color edgeColor, Color fillColor);
  void cylinder(double cx, double cy, Length rx, Length ry, double a1, double a2, double depthX, double depthY,
                Color edgeColor, Color fillColor);
  void circle(double cx, double cy, Length rx, Length ry, Color edgeColor, Color fillColor);
  void fill(int x, int y, Color color);
  void fill2(int x, int y, Color color, Color borderColor);

  void text(std::string str, std::string font, FontSize fontSize, double x, double y, Color color);
  void text2(std::string str, std::string font, std::optional<int> fontIndex, FontSize fontHeight,
             std::optional<FontSize> fontWidth, double angle, bool vertical, double x, double y, Color color,
             Alignment alignment);
  std::unique_ptr<TTFText> text3(std::string str, std::string font, FontSize fontSize);
  std::unique_ptr<TTFText> text4(std::string text, std::string font, std::optional<int> fontIndex, FontSize fontHeight,
                                 std::optional<FontSize> fontWidth, double angle, bool vertical);

  void setSearchPath(std::string path) { theme_.searchPath = std::move(path); }
  // True if the file could be read and decoded; otherwise the surface stays as it was.
  bool load(std::string filename);
  bool loadAs(std::string filename, ImageFormat format);

  void rAffineTransform(double a, double b, double c, double d, double e, double f, Color bgColor, Filter ft,
                        double blur);
  void affineTransform(double a, double b, double c, double d, double e, double f, Color bgColor, Filter ft,
                       double blur);
  void sphereTransform(Length xDiameter, Length yDiameter, Color bgColor, Filter ft, double blur);
  void hCylinderTransform(Length yDiameter, Color bgColor, Filter ft, double blur);
  void vCylinderTransform(Length xDiameter, Color bgColor, Filter ft, double blur);
  void vTriangleTransform(OrAuto<Length> tHeight, Color bgColor, Filter ft, double blur);
  void hTriangleTransform(OrAuto<Length> tWidth, Color bgColor, Filter ft, double blur);
  void shearTransform(double xShear, double yShear, Color bgColor, Filter ft, double blur);
  void waveTransform(double period, double amplitude, double direction, double startAngle, bool longitudinal,
                     Color bgColor, Filter ft, double blur);

  int out(std::string filename) const;
  // Options, when given, apply to this one output, over the surface's own.
  int outAs(std::string filename, ImageFormat format, std::string_view options = {}) const;
  Bytes bytes(ImageFormat format, std::string_view options = {}) const;
  void setPaletteMode(PaletteMode p) { output_.raster.paletteMode = p; }
  void setDitherMethod(Dither m) { output_.raster.dither = m; }
  void setTransparentColor(Color c);
  void setAntiAliasText(TextSmoothing a) { theme_.smoothing = a; }
  void setAntiAlias(bool shapeAntiAlias, TextSmoothing textAntiAlias);
  void setInterlace(bool i) { output_.raster.interlace = i; }
  void setColorTable(Colors colors, int offset);
  Color getARGBColor(Color c) const;
  Color halfColor(Color c) const { return theme_.palette.brightened(c, 0.5); }
  Color adjustBrightness(Color c, double brightness) const;
  void setDefaultFonts(std::string normal, std::optional<std::string> bold, std::optional<std::string> italic,
                       std::optional<std::string> boldItalic);
  void setFontTable(int index, std::string font);
  int reduceColors(int colorCount, bool blackAndWhite);
  void enableVectorOutput() { theme_.keepsAllShapes = true; }
  void setOutputOptions(std::string options) { output_.setOptions(options); }
  void setResource(std::string id, const DrawArea& d) { theme_.resources[id] = d.picture(); }
  void initDynamicLayer();
  void removeDynamicLayer(bool keepOriginal);

  const Theme& theme() const { return theme_; }
  // What the surface shows.
  Picture picture() const;
  Picture layerPicture() const;  // without what lies beneath a dynamic layer
  // Replaces everything with this picture, at its size.
  void show(const Picture& picture);
  void draw(const std::function<void(Painter)>& paint);

 private:
  void become(Bitmap bitmap);
  Bitmap& pixels();  // with every shape drawn into them
  void transform(const std::function<Point(Point)>& origin, Color background, Sampling sampling);
  Rgba flat(Color color) const { return theme_.palette.flat(color); }
  void drawTextAt(const TextBlock& block, Point anchor, Alignment alignment, Color color);
  void keepShapesFew();

  int width_ = 0, height_ = 0;
  std::shared_ptr<Bitmap> base_;  // none: all of it is the background colour
  Rgba background_;
  Scene shapes_;
  std::optional<Rect> clip_;
  // While a dynamic layer is open: what the surface showed before it.
  std::optional<Picture> beneathLayer_;
  Theme theme_;
  OutputSettings output_;
};

// A block of text that is measured, then drawn onto the surface that made it.
class TTFText : public Root {
 public:
  TTFText(DrawArea& surface, TextBlock block) : surface_(&surface), block_(std::move(block)) { use(surface); }

  int getWidth() const { return roundToInt(block_.size().width); }
  int getHeight() const { return roundToInt(block_.size().height); }
  int getLineHeight() const { return roundToInt(block_.lineHeight()); }
  int getLineDistance() const { return roundToInt(block_.lineDistance()); }
  void draw(double x, double y, Color color, Alignment alignment);

 private:
  DrawArea* surface_;
  TextBlock block_;
};

}  // namespace vizire
