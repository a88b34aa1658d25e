#pragma once

#include "paint/theme.h"

namespace vizire {

// Scenes by z-order, the lowest at the bottom.
using DepthStack = std::map<int, Scene>;

// How bright a shaded fill is along its way; see `brightened`.
struct Shade {
  double position, brightness;
};
using Shades = std::vector<Shade>;

// Puts shapes into a scene, in colours as clients know them. Cheap to copy.
class Painter {
 public:
  Painter(Scene& scene, const Theme& theme) : scene_(&scene), theme_(&theme) {}
  Painter(DepthStack& stack, int z, const Theme& theme) : scene_(&stack[z]), theme_(&theme), stack_(&stack) {}

  const Theme& theme() const { return *theme_; }
  const Palette& palette() const { return theme_->palette; }

  // Paints at another z-order of the same chart, where no clip applies. Outside a chart it is this painter again.
  Painter at(int z) const { return stack_ ? Painter(*stack_, z, *theme_) : *this; }
  void clipped(Path clip, const std::function<void(Painter)>& paint) const;

  void fill(Path path, Color color, FillRule rule = FillRule::NonZero) const;
  void fill(Path path, Paint paint, FillRule rule = FillRule::NonZero) const;
  void fill(const Rect& rect, Color color) const;
  // With the colour's brightness changing from `start` to `end`, or from the centre outwards.
  void fillShaded(const Path& path, Color color, Point start, Point end, const Shades& shades) const;
  void fillShaded(const Path& path, Color color, Point center, Size radii, const Shades& shades) const;

  // Centred on the path, with mitred corners.
  void stroke(Path path, Color color, double width = 1) const;
  // With round joins and ends, for data.
  void strokeRound(Path path, Color color, double width = 1) const;
  void shape(const Path& path, Color fillColor, Color edgeColor, double edgeWidth = 1,
             FillRule rule = FillRule::NonZero) const;
  // From the pixel that holds `a` to the one that holds `b`, both included; crisp when horizontal or vertical.
  void line(Point a, Point b, Color color, double width = 1) const;

  void text(item::Text text, Color color) const;
  void picture(const Picture& picture, Point corner, double opacity = 1) const;
  void stamp(const Picture& picture, std::vector<Point> centers) const;
  void add(Scene::Item item) const { scene_->add(std::move(item)); }

 private:
  using Emit = std::function<void(Scene&, const Paint&, std::uint32_t dashCode)>;
  void withPaint(Scene& scene, Color color, const std::function<Rect()>& bounds, std::uint32_t dashCode, int& budget,
                 const Emit& emit) const;
  void stroke(Path path, Color color, Pen pen) const;
  void fillShaded(const Path& path, Color color, const Shades& shades,
                  const std::function<Paint(GradientStops)>& gradient) const;

  Scene* scene_;
  const Theme* theme_;
  DepthStack* stack_ = nullptr;
};

// What `paint` draws, as a picture of this size.
Picture makePicture(Size size, const Theme& theme, const std::function<void(Painter)>& paint);

// The picture at another size: as shapes if that is its own, otherwise in pixels.
Picture scaled(const Picture& picture, Size size);

}  // namespace vizire
